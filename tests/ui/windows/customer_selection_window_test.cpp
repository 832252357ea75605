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

TEST_F(PencereTest, TheCustomerSelectionShowsItsCountsAndTheCardOnlyWithAFocusedRow) {
  Connection bag;
  TSonucBilgisi bilgi;
  Tseccari seccari(bag, bilgi);
  CariSecimPenceresi pencere(seccari, nullptr);
  pencere.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
  QGroupBox& kart = test::Named<QGroupBox>(pencere, "GroupBox1");
  EXPECT_FALSE(kart.isVisible());
  EXPECT_EQ(kart.title(), "Cari Bilgileri");

  seccari.alinditus.SetCaption("12");
  QToolButton& alindi = test::Named<QToolButton>(pencere, "alinditus");
  EXPECT_EQ(alindi.text(), "12");
  EXPECT_EQ(alindi.toolTip(), "Yeni Alınan \nSiparişleri Listeler");

  seccari.kart[0].SetCaption("120.01.1001");
  seccari.GroupBox1.SetVisible(true);
  EXPECT_TRUE(kart.isVisible());
  EXPECT_NE(test::MetniOlan<QLabel>(pencere, "120.01.1001"), nullptr);
}

}  // namespace
}  // namespace zorvat
