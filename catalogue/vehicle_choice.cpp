/*
 * Lets the user pick a vehicle through three linked lists (make, model, group) built from the
 * catalogue's vehicles. It keeps two vehicles: wanted_, which is what the user or the settings
 * file asked for, and chosen_, which is what the lists could show of it. Every entry point changes
 * wanted_ and then calls ShowChoice, which refills each list from the selection in the list before
 * it and derives chosen_. The choice handlers then write wanted_ to the settings file.
 */
#include "catalogue/vehicle_choice.h"

#include <algorithm>
#include <utility>

#include "base/unicode.h"
#include "platform/settings_file.h"
#include "protocol/memtable.h"

namespace zorvat {

namespace {

// Where ayar.ini keeps the chosen vehicle.
constexpr const char* kSection = "arac";

// The distinct values of one part of the vehicles that match the others, in Turkish order.
template <class Matches>
std::vector<std::string> Values(const std::vector<Vehicle>& vehicles, std::string Vehicle::*part, Matches matches) {
  std::vector<std::string> values;
  for (const Vehicle& vehicle : vehicles) {
    // Empty values are skipped, so an empty part never becomes an item, and sorting puts equal
    // strings side by side for unique. Example: vehicles A/X, A/Y and B/X, matched on make A, give
    // the models X and Y.
    if (matches(vehicle) && !(vehicle.*part).empty()) values.push_back(vehicle.*part);
  }
  std::sort(values.begin(), values.end(),
            [](const std::string& a, const std::string& b) { return CompareTurkish(a, b) < 0; });
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

int IndexOf(const std::vector<std::string>& items, const std::string& value) {
  const auto found = std::find(items.begin(), items.end(), value);
  // An empty value never counts as found, so an empty wanted part leaves the list with no
  // selection (-1).
  return found == items.end() || value.empty() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

std::vector<Vehicle> VehiclesOf(const MemTable& table) {
  std::vector<Vehicle> vehicles;
  const Field* marka = table.Active() ? table.FindField("MARKA") : nullptr;
  const Field* model = table.Active() ? table.FindField("MODEL") : nullptr;
  const Field* anagrup = table.Active() ? table.FindField("ANAGRUP") : nullptr;
  // A table that is not active, or that lacks any of the three columns, yields no vehicles.
  if (marka == nullptr || model == nullptr || anagrup == nullptr) return vehicles;
  for (std::size_t row = 0; row < table.RecordCount(); ++row) {
    vehicles.push_back({marka->StringAt(row), model->StringAt(row), anagrup->StringAt(row)});
  }
  return vehicles;
}

VehicleChoice::VehicleChoice() {
  aracmarka.OnChange = [this] { MakeChosen(); };
  aracmodel.OnChange = [this] { ModelChosen(); };
  aracgrup.OnChange = [this] { GroupChosen(); };
  aractemizle.SetCaption("Temizle");
  aractemizle.OnClick = [this] { aractemizleClick(); };
  ShowChoice();
}

// A remembered vehicle the catalogue no longer has is forgotten.
void VehicleChoice::SetVehicles(std::vector<Vehicle> vehicles) {
  vehicles_ = std::move(vehicles);
  ShowChoice();
  // Taking back what the lists show drops the parts the new catalogue lacks: a remembered A/X/G,
  // where make A has no model X, becomes A with no model. Before vehicles arrive, ShowChoice
  // leaves wanted_ alone, so a vehicle read by RememberIn waits for this call.
  wanted_ = chosen_;
}

void VehicleChoice::RememberIn(std::filesystem::path settingsFile) {
  settingsFile_ = std::move(settingsFile);
  wanted_ = {ReadSetting(kSection, "marka", settingsFile_).value_or(""),
             ReadSetting(kSection, "model", settingsFile_).value_or(""),
             ReadSetting(kSection, "anagrup", settingsFile_).value_or("")};
  ShowChoice();
}

void VehicleChoice::aractemizleClick() {
  wanted_ = {};
  ShowChoice();
  Remember();
  if (OnVehicleChanged) OnVehicleChanged();
}

void VehicleChoice::MakeChosen() {
  // A new make discards the model and the group; unlike the model and group handlers, this one
  // does not call OnVehicleChanged.
  wanted_ = {aracmarka.SelectedText(), "", ""};
  ShowChoice();
  Remember();
}

void VehicleChoice::ModelChosen() {
  wanted_.model = aracmodel.SelectedText();
  wanted_.anagrup.clear();
  ShowChoice();
  Remember();
  if (OnVehicleChanged) OnVehicleChanged();
}

void VehicleChoice::GroupChosen() {
  // Index 0 is kEveryGroup, which is stored as an empty group.
  wanted_.anagrup = aracgrup.ItemIndex() > 0 ? aracgrup.SelectedText() : std::string();
  ShowChoice();
  Remember();
  if (OnVehicleChanged) OnVehicleChanged();
}

void VehicleChoice::ShowChoice() {
  const std::vector<std::string> makes = Values(vehicles_, &Vehicle::marka, [](const Vehicle&) { return true; });
  aracmarka.SetItems(makes);
  aracmarka.SetItemIndex(IndexOf(makes, wanted_.marka));
  const std::string marka = aracmarka.SelectedText();
  const std::vector<std::string> models =
      Values(vehicles_, &Vehicle::model, [&](const Vehicle& v) { return !marka.empty() && v.marka == marka; });
  aracmodel.SetItems(models);
  aracmodel.SetItemIndex(IndexOf(models, wanted_.model));
  const std::string model = aracmodel.SelectedText();
  std::vector<std::string> groups = Values(
      vehicles_, &Vehicle::anagrup, [&](const Vehicle& v) { return !model.empty() && v.marka == marka && v.model == model; });
  if (!model.empty()) groups.insert(groups.begin(), kEveryGroup);
  aracgrup.SetItems(groups);
  // Falling back to index 0 selects kEveryGroup when the wanted group is empty or absent. Example:
  // wanted A/X/Z with groups G1 and G2 gives index 0 and an empty chosen group.
  aracgrup.SetItemIndex(model.empty() ? -1 : std::max(0, IndexOf(groups, wanted_.anagrup)));
  aracmodel.SetEnabled(!marka.empty());
  aracgrup.SetEnabled(!model.empty());
  chosen_ = {marka, model, aracgrup.ItemIndex() > 0 ? aracgrup.SelectedText() : std::string()};
}

// A choice that cannot be written still holds until the program ends: nothing to tell.
void VehicleChoice::Remember() const {
  WriteSettings(kSection, {{"marka", wanted_.marka}, {"model", wanted_.model}, {"anagrup", wanted_.anagrup}},
                settingsFile_);
}

}  // namespace zorvat
