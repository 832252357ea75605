// The customer selection window on Qt's offscreen platform: its status buttons show their
// counts, and the customer card shows only while a row is focused.
#include "ui/windows/customer_selection_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "account/customer_selection.h"
#include "net/connection.h"
#include "tests/ui/windows/window_fixture.h"

namespace zorvat {
namespace {

TEST_F(WindowTest, TheCustomerSelectionShowsItsCountsAndTheCardOnlyWithAFocusedRow) {
  Connection bag;
  TSonucBilgisi bilgi;
  Tseccari seccari(bag, bilgi);
  CustomerSelectionWindow window(seccari, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QGroupBox& card = test::Named<QGroupBox>(window, "GroupBox1");
  EXPECT_FALSE(card.isVisible());
  EXPECT_EQ(card.title(), "Cari Bilgileri");

  seccari.alinditus.SetCaption("12");
  QToolButton& received = test::Named<QToolButton>(window, "alinditus");
  EXPECT_EQ(received.text(), "12");
  EXPECT_EQ(received.toolTip(), "Yeni Alınan \nSiparişleri Listeler");

  seccari.card[0].SetCaption("120.01.1001");
  seccari.GroupBox1.SetVisible(true);
  EXPECT_TRUE(card.isVisible());
  EXPECT_NE(test::WithText<QLabel>(window, "120.01.1001"), nullptr);
}

}  // namespace
}  // namespace zorvat
