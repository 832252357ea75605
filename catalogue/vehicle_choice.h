// "Araç ile Ara": the vehicle a stock search is narrowed to. A make, one of its models and
// optionally one of that model's groups, chosen from the catalogue's lists (AracListesiVer);
// each list holds what the choice before it allows. The choice stays while the user works
// and is remembered in ayar.ini for the next start. Without a make and a model chosen the
// search is the word search alone.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "controls/controls.h"

namespace zorvat {

class MemTable;

struct Vehicle {
  std::string marka;
  std::string model;
  std::string anagrup;  // empty: every group of the model

  // A search can be narrowed to it: a make and a model are chosen.
  bool Chosen() const { return !marka.empty() && !model.empty(); }
  bool operator==(const Vehicle&) const = default;
};

// The vehicles of an AracListesiVer answer (MARKA, MODEL, ANAGRUP), in its order; none from
// a table without those columns.
std::vector<Vehicle> VehiclesOf(const MemTable& table);

// The first item of the group list: the model's every group.
inline constexpr const char* kEveryGroup = "Tüm Gruplar";

class VehicleChoice {
 public:
  VehicleChoice();

  // The catalogue's vehicles arrived: the lists fill, and the chosen (or remembered) vehicle
  // is shown again when the catalogue still has it.
  void SetVehicles(std::vector<Vehicle> vehicles);
  // What the lists show as chosen (the make alone while no model is); nothing while the
  // catalogue's vehicles have not arrived.
  const Vehicle& Chosen() const { return chosen_; }
  // Reads the vehicle remembered there; later choices are written there.
  void RememberIn(std::filesystem::path settingsFile);
  // "Temizle": no vehicle.
  void aractemizleClick();

  ChoiceState aracmarka{"aracmarka"};
  ChoiceState aracmodel{"aracmodel"};
  ChoiceState aracgrup{"aracgrup"};
  ButtonState aractemizle{"aractemizle"};

  // A model or a group was chosen, or the vehicle cleared: the search it narrows runs again.
  std::function<void()> OnVehicleChanged;

 private:
  void MakeChosen();
  void ModelChosen();
  void GroupChosen();
  // The lists as the wanted vehicle allows, each showing the part of it the catalogue has.
  void ShowChoice();
  void Remember() const;

  std::vector<Vehicle> vehicles_;
  Vehicle wanted_;  // the user's choice, or the remembered one
  Vehicle chosen_;  // what the lists show of it
  std::filesystem::path settingsFile_;
};

}  // namespace zorvat
