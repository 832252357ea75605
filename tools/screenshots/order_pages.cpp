// The pages from search to order with the demonstration server's data: the stock list of a
// search on a wide and on a narrow window, a vehicle's parts narrowed by a word, and the
// basket with its totals and warning.
#include <algorithm>
#include <string>

#include "mainwindow/main_form.h"
#include "tools/screenshots/main_window_scene.h"
#include "tools/screenshots/scene.h"

namespace zorvat::display {
namespace {

void SearchBrakes(TForm1& form) { form.araedit.Type("FREN\r"); }

// The first make's first model, its brake group, narrowed by "ön".
void SearchAVehicle(TForm1& form) {
  VehicleChoice& arac = form.stockList.vehicle;
  form.stockList.LoadVehicles();
  WaitUntil([&] { return !arac.aracmarka.Items().empty(); });
  arac.aracmarka.ChosenByUser(0);
  arac.aracmodel.ChosenByUser(0);
  WaitUntil([&] { return form.araedit.Enabled(); });
  const auto& groups = arac.aracgrup.Items();
  const auto brakes = std::find_if(groups.begin(), groups.end(), [](const std::string& g) { return g.starts_with("FREN"); });
  if (brakes != groups.end()) arac.aracgrup.ChosenByUser(static_cast<int>(brakes - groups.begin()));
  WaitUntil([&] { return form.araedit.Enabled(); });
  form.araedit.Type("ÖN\r");
}

void ShowBasket(TForm1& form) { form.sPageControl1.SetActivePage("ssepet"); }

const SceneRecord kWide("stok_listesi_genis", [] {
  return MainWindowScene("DEMO-AHMET", 0, {1350, 652}, SearchBrakes);
});
const SceneRecord kNarrow("stok_listesi_dar", [] {
  return MainWindowScene("DEMO-AHMET", 0, {1100, 652}, SearchBrakes);
});
const SceneRecord kVehicle("stok_listesi_arac", [] {
  return MainWindowScene("DEMO-AHMET", 0, {1366, 738}, SearchAVehicle);
});
const SceneRecord kBasket("sepet", [] { return MainWindowScene("DEMO-AHMET", 0, {1350, 652}, ShowBasket); });

}  // namespace
}  // namespace zorvat::display
