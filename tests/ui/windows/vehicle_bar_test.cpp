// The vehicle lists beside the search box on Qt's offscreen platform: bound to the choice both
// ways, narrowed by any part of what is typed, and small enough for a small screen.
#include "ui/windows/vehicle_bar.h"

#include <QComboBox>
#include <QCompleter>
#include <QPushButton>
#include <gtest/gtest.h>

#include "catalogue/vehicle_choice.h"
#include "tests/ui/windows/window_fixture.h"

namespace zorvat {
namespace {

TEST_F(WindowTest, TheVehicleListsFollowTheChoiceAndFilterByAnyPartOfTheText) {
  VehicleChoice choice;
  int searches = 0;
  choice.OnVehicleChanged = [&] { ++searches; };
  choice.SetVehicles({{"TOVARA", "KORA 1.4", "FREN"}, {"TOVARA", "AVENZA 1.6", "FREN"}, {"RENOVA", "KLİYO", ""}});
  VehicleBar bar(choice);
  bar.show();

  auto& marka = test::Named<QComboBox>(bar, "aracmarka");
  auto& model = test::Named<QComboBox>(bar, "aracmodel");
  auto& grup = test::Named<QComboBox>(bar, "aracgrup");
  ASSERT_EQ(marka.count(), 2);
  EXPECT_EQ(marka.currentIndex(), -1);
  EXPECT_FALSE(model.isEnabled());
  EXPECT_EQ(marka.completer()->filterMode(), Qt::MatchContains);
  EXPECT_LE(model.minimumSizeHint().width(), 120) << "gives way on a small screen";

  emit marka.activated(1);
  ASSERT_EQ(model.count(), 2);
  EXPECT_EQ(model.itemText(0), "AVENZA 1.6");
  emit model.activated(1);
  EXPECT_EQ(choice.Chosen(), (Vehicle{"TOVARA", "KORA 1.4", ""}));
  EXPECT_EQ(grup.currentText(), kEveryGroup);
  EXPECT_EQ(searches, 1);

  test::Named<QPushButton>(bar, "aractemizle").click();
  EXPECT_EQ(choice.Chosen(), Vehicle{});
  EXPECT_EQ(marka.currentIndex(), -1);
  EXPECT_EQ(searches, 2);
}

}  // namespace
}  // namespace zorvat
