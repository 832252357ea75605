/*
 * Checks the date choice dialog: both pickers start at the given moment with the first one
 * focused, the first button closes it with mrOk, and OneDateOnly hides the second picker and its
 * label.
 */
#include "history/date_dialog.h"

#include <gtest/gtest.h>

#include "services/dialogs.h"

namespace zorvat {
namespace {

TEST(DateDialog, BothDatesStartAtNowAndSecEndsWithOk) {
  constexpr double kNow = 46357.4375;
  Ttarihsec dialog(kNow);
  EXPECT_EQ(dialog.Caption(), "Tarih Seç");
  EXPECT_EQ(dialog.DateTimePicker1.Date(), kNow);
  EXPECT_EQ(dialog.DateTimePicker2.Date(), kNow);
  EXPECT_TRUE(dialog.DateTimePicker1.Focused());
  // No result is set until a button is pressed.
  EXPECT_EQ(dialog.ModalResult(), 0);
  dialog.Button1.OnClick();
  EXPECT_EQ(dialog.ModalResult(), mrOk);
}

TEST(DateDialog, OneDateHidesTheSecond) {
  Ttarihsec dialog(46357);
  dialog.OneDateOnly();
  EXPECT_FALSE(dialog.Label2.Visible());
  EXPECT_FALSE(dialog.DateTimePicker2.Visible());
  EXPECT_TRUE(dialog.DateTimePicker1.Visible());
}

}  // namespace
}  // namespace zorvat
