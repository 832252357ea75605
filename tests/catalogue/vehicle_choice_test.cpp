// The vehicle lists of the stock search: each list holds what the choice before it allows,
// in Turkish order; a model or group chosen, or the vehicle cleared, searches again; the
// choice is remembered for the next start and forgotten when the catalogue lost it.
#include "catalogue/vehicle_choice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/memtable.h"
#include "tests/support/temp_folder.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<Vehicle> kCatalogue = {
    {"TOVARA", "KORA 1.4", "FREN"},   {"TOVARA", "KORA 1.4", "AYDINLATMA"}, {"TOVARA", "AVENZA 1.6", "FREN"},
    {"İSUZA", "D-MAKS", "MOTOR"},     {"IVEKA", "DEYLİ", "FREN"},           {"OPELİKS", "ASTERA", ""},
};

// `searches` counts every `OnVehicleChanged`, which is the signal that the stock list should
// search again.
class VehicleChoiceTest : public testing::Test {
 protected:
  VehicleChoiceTest() {
    choice.OnVehicleChanged = [this] { ++searches; };
  }

  // The user picks the entry of the list by its text.
  static void Pick(ChoiceState& list, const std::string& text) {
    const auto& items = list.Items();
    const auto found = std::find(items.begin(), items.end(), text);
    ASSERT_NE(found, items.end()) << text;
    list.ChosenByUser(static_cast<int>(found - items.begin()));
  }

  // The folder gives each test its own settings file for remembering a choice.
  test::TemporaryFolder folder;
  VehicleChoice choice;
  int searches = 0;
};

TEST_F(VehicleChoiceTest, EachListHoldsWhatTheChoiceBeforeItAllows) {
  choice.SetVehicles(kCatalogue);
  EXPECT_THAT(choice.aracmarka.Items(), ElementsAre("IVEKA", "İSUZA", "OPELİKS", "TOVARA"));
  EXPECT_THAT(choice.aracmodel.Items(), IsEmpty());
  EXPECT_FALSE(choice.aracmodel.Enabled());
  EXPECT_FALSE(choice.aracgrup.Enabled());

  // A make alone fills the models and enables their list, but does not search.
  Pick(choice.aracmarka, "TOVARA");
  EXPECT_THAT(choice.aracmodel.Items(), ElementsAre("AVENZA 1.6", "KORA 1.4"));
  EXPECT_TRUE(choice.aracmodel.Enabled());
  EXPECT_FALSE(choice.Chosen().Chosen()) << "a make alone narrows nothing";
  EXPECT_EQ(searches, 0);

  Pick(choice.aracmodel, "KORA 1.4");
  // The every-group entry comes first and is preselected, and it stands for an empty group in
  // `Chosen`.
  EXPECT_THAT(choice.aracgrup.Items(), ElementsAre(kEveryGroup, "AYDINLATMA", "FREN"));
  EXPECT_EQ(choice.aracgrup.ItemIndex(), 0);
  EXPECT_EQ(choice.Chosen(), (Vehicle{"TOVARA", "KORA 1.4", ""}));
  EXPECT_EQ(searches, 1);

  Pick(choice.aracgrup, "FREN");
  EXPECT_EQ(choice.Chosen(), (Vehicle{"TOVARA", "KORA 1.4", "FREN"}));
  Pick(choice.aracgrup, kEveryGroup);
  EXPECT_EQ(choice.Chosen(), (Vehicle{"TOVARA", "KORA 1.4", ""}));
  // The two group picks add two searches, giving three in total.
  EXPECT_EQ(searches, 3);

  // Another make starts its models afresh.
  Pick(choice.aracmarka, "İSUZA");
  EXPECT_THAT(choice.aracmodel.Items(), ElementsAre("D-MAKS"));
  EXPECT_EQ(choice.aracmodel.ItemIndex(), -1);
  EXPECT_EQ(choice.Chosen(), (Vehicle{"İSUZA", "", ""}));

  choice.aractemizle.Click();
  EXPECT_EQ(choice.Chosen(), Vehicle{});
  EXPECT_EQ(choice.aracmarka.ItemIndex(), -1);
  EXPECT_THAT(choice.aracmodel.Items(), IsEmpty());
  // Clearing empties the choice and counts as one more search.
  EXPECT_EQ(searches, 4);
}

TEST_F(VehicleChoiceTest, TheVehicleIsRememberedForTheNextStart) {
  const std::filesystem::path file = folder.path() / "ayar.ini";
  choice.RememberIn(file);
  choice.SetVehicles(kCatalogue);
  Pick(choice.aracmarka, "TOVARA");
  Pick(choice.aracmodel, "KORA 1.4");
  Pick(choice.aracgrup, "AYDINLATMA");

  // A new choice reading the same file restores the vehicle only once `SetVehicles` gives it lists
  // to pick from.
  VehicleChoice next;
  next.RememberIn(file);
  EXPECT_EQ(next.Chosen(), Vehicle{}) << "nothing narrows a search before the lists show it";
  next.SetVehicles(kCatalogue);
  EXPECT_EQ(next.Chosen(), (Vehicle{"TOVARA", "KORA 1.4", "AYDINLATMA"}));
  EXPECT_EQ(next.aracmodel.SelectedText(), "KORA 1.4");
  EXPECT_EQ(next.aracgrup.SelectedText(), "AYDINLATMA");

  // A catalogue without that model keeps the make and forgets the rest.
  VehicleChoice changed;
  changed.RememberIn(file);
  // The remembered model is missing from this catalogue, so the make is kept and the model and
  // group are dropped.
  changed.SetVehicles({{"TOVARA", "AVENZA 1.6", "FREN"}});
  EXPECT_EQ(changed.Chosen(), (Vehicle{"TOVARA", "", ""}));
}

// A closed table, or one without ANAGRUP, yields no vehicles. Once all three columns exist, an
// unset ANAGRUP reads as an empty group.
TEST(VehiclesOfTest, AnAnswerWithoutTheVehicleColumnsHasNoVehicles) {
  MemTable closed;
  EXPECT_THAT(VehiclesOf(closed), IsEmpty());
  MemTable other;
  other.DefineFields({{"MARKA", FieldType::String}, {"MODEL", FieldType::String}});
  other.CreateDataSet();
  other.Append();
  other.FieldByName("MARKA").SetAsString("TOVARA");
  other.Post();
  EXPECT_THAT(VehiclesOf(other), IsEmpty());
  other.Close();
  other.DefineFields({{"MARKA", FieldType::String}, {"MODEL", FieldType::String}, {"ANAGRUP", FieldType::String}});
  other.CreateDataSet();
  other.Append();
  other.FieldByName("MARKA").SetAsString("TOVARA");
  other.FieldByName("MODEL").SetAsString("KORA 1.4");
  other.Post();
  EXPECT_THAT(VehiclesOf(other), ElementsAre(Vehicle{"TOVARA", "KORA 1.4", ""}));
}

}  // namespace
}  // namespace zorvat
