// The customer selection window on Qt's offscreen platform: its status buttons show their
// counts, the customer card shows only while a row is focused, and a right click on the list
// opens its popup menu.
#include "ui/windows/customer_selection_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "account/customer_selection.h"
#include "net/connection.h"
#include "tests/ui/windows/window_fixture.h"
#include "ui/grid.h"

namespace zorvat {
namespace {

// The window is driven only through the logic object seccari: each setter on one of its members
// must show in the matching Qt widget immediately, with no refresh call, and the checks after
// every setter rely on that.
TEST_F(WindowTest, TheCustomerSelectionShowsItsCountsAndTheCardOnlyWithAFocusedRow) {
  Connection bag;
  TSonucBilgisi bilgi;
  Tseccari seccari(bag, bilgi, {});
  CustomerSelectionWindow window(seccari, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // A fresh window has no focused row, so the card group must start hidden; it is looked up by
  // object name, and its title is checked as well.
  QGroupBox& card = test::Named<QGroupBox>(window, "GroupBox1");
  EXPECT_FALSE(card.isVisible());
  EXPECT_EQ(card.title(), "Cari Bilgileri");

  // The QToolButton's text is read straight after SetCaption, so the caption reaches the widget
  // synchronously; the tooltip comes from the window itself.
  seccari.alinditus.SetCaption("12");
  QToolButton& received = test::Named<QToolButton>(window, "alinditus");
  EXPECT_EQ(received.text(), "12");
  EXPECT_EQ(received.toolTip(), "Yeni Alınan \nSiparişleri Listeler");

  // Only the first card label is filled before the group is made visible, and that label is then
  // found by its text rather than by its name.
  seccari.card[0].SetCaption("120.01.1001");
  seccari.GroupBox1.SetVisible(true);
  EXPECT_TRUE(card.isVisible());
  EXPECT_NE(test::WithText<QLabel>(window, "120.01.1001"), nullptr);
}

TEST_F(WindowTest, ARightClickOnTheCustomerListOpensItsReportsAndBalances) {
  Connection bag;
  TSonucBilgisi bilgi;
  Tseccari seccari(bag, bilgi, {});
  CustomerSelectionWindow window(seccari, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QStringList captions;
  // The popup runs its own event loop inside sendEvent below, so the check is queued with a
  // zero-delay timer that fires while the menu is open; it copies every action's caption and
  // closes the menu so that sendEvent can return.
  QTimer::singleShot(0, [&captions] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) captions << action->text();
    menu->close();
  });
  // The context-menu event goes to the table's viewport, not to the Grid, with its global position
  // mapped from the same local point.
  QTableView& table = *test::Named<Grid>(window, "cxGrid1DBTableView1").TableOf();
  const QPoint place(20, 20);
  QContextMenuEvent event(QContextMenuEvent::Mouse, place, table.viewport()->mapToGlobal(place));
  QApplication::sendEvent(table.viewport(), &event);
  EXPECT_EQ(captions, QStringList({"Cari Özeti Göster", "Cari Alış Satış Tablosu (Satıcılı)",
                                   "Cari Toplu Alacak Vadeleri", "Bakiyelerini Göster"}));
}

}  // namespace
}  // namespace zorvat
