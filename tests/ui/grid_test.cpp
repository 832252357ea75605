// The grid widget over its state: what the user does with the header, the filter list,
// the column chooser, typing and double-clicking, and how the grid looks.
#include "ui/grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

#include "controls/controls.h"
#include "tests/support/grid_fixture.h"
#include "tests/ui/keyboard.h"
#include "ui/look.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

// Loads the stock table and its columns, turns on a footer that counts colADI, and attaches the
// data. It then shows the grid at 900 by 420, waiting until it is exposed so that clicks and grabs
// hit a laid-out view.
class GridTest : public testing::Test {
 protected:
  GridTest() {
    test::LoadStock(table);
    test::StockColumns(view);
    view.Options().showFooter = true;
    view.FooterSummaries() = {{SummaryKind::Count, "", "colADI", ""}};
    view.SetDataSource(&table);
    grid = std::make_unique<Grid>(view);
    grid->resize(900, 420);
    grid->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
  }

  // The QTableView inside the grid, where the tests send their clicks and keys.
  QTableView& table_() { return *grid->TableOf(); }
  // Centre of a cell in viewport coordinates. Column 1 is "Açıklama", as the first test shows.
  QPoint MidLine(int line, int column = 1) {
    return table_().visualRect(table_().model()->index(line, column)).center();
  }

  MemTable table;
  GridView view;
  std::unique_ptr<Grid> grid;
};

TEST_F(GridTest, TheTableShowsTheStatesRowsAndNothingWhileDetached) {
  EXPECT_EQ(table_().model()->rowCount(), 6);
  EXPECT_EQ(table_().model()->columnCount(), 6);
  EXPECT_EQ(table_().model()->headerData(1, Qt::Horizontal).toString(), "Açıklama");
  // Detaching the data source empties the model; reattaching brings back all six rows.
  view.SetDataSource(nullptr);
  EXPECT_EQ(table_().model()->rowCount(), 0);
  view.SetDataSource(&table);
  EXPECT_EQ(table_().model()->rowCount(), 6);
}

TEST_F(GridTest, TheFilterListFiltersAsTheUserUnticksValues) {
  QListWidget* list = nullptr;
  // Column 2 is "Marka", and its filter list opens as the active popup.
  grid->OpenFilterList(2);  // "Marka"
  list = qobject_cast<QListWidget*>(QApplication::activePopupWidget());
  ASSERT_NE(list, nullptr);
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  // "(Tümü)" comes first, then each distinct brand once, with Ç after C.
  EXPECT_EQ(texts, QStringList({"(Tümü)", "BOSCH", "CESUR", "ÇELİK", "MANN"}));

  // Unticking BOSCH leaves four of the six rows. "(Tümü)" unticks itself because not every value
  // is ticked.
  list->item(1)->setCheckState(Qt::Unchecked);  // BOSCH off
  EXPECT_EQ(table_().model()->rowCount(), 4);
  EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
  // Ticking "(Tümü)" ticks every value again, which clears the column's filter.
  list->item(0)->setCheckState(Qt::Checked);  // all again
  EXPECT_FALSE(view.Filtered("colMARKA"));
  EXPECT_EQ(table_().model()->rowCount(), 6);
  list->close();
}

TEST_F(GridTest, TheColumnChooserOffersOnlyOfferedColumnsAndTogglesThem) {
  QStringList offered;
  // The zero-delay timer fires once the chooser menu's own event loop runs, so it can read and
  // drive the open menu.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) offered << action->text();
    for (QAction* action : menu->actions()) {
      if (action->text() == "Marka") action->trigger();
    }
    menu->close();
  });
  grid->OpenColumnChooser(QPoint(10, 10));
  // "Seç" is not offered: only five of the six columns appear.
  EXPECT_EQ(offered, QStringList({"Açıklama", "Marka", "Fiyat", "Durum", "Tarih"}));
  // Triggering "Marka" hides the column in the state and drops it from the model.
  EXPECT_FALSE(view.FindColumn("colMARKA")->visible);
  EXPECT_EQ(table_().model()->columnCount(), 5);
}

TEST_F(GridTest, TypingInTheGridSearchesTheFocusedColumn) {
  // Clicking a cell of column 1 makes "Açıklama" the focused column that typing searches.
  QTest::mouseClick(table_().viewport(), Qt::LeftButton, {}, MidLine(0));
  test::Write(&table_(), "ça");
  // "ça" moves the focus to record 5, the row the search finds. Backspace then shortens the search
  // text, and Escape clears it.
  EXPECT_EQ(view.FocusedRecord(), 5u);
  EXPECT_EQ(table_().currentIndex().row(), 5);
  QTest::keyClick(&table_(), Qt::Key_Backspace);
  EXPECT_EQ(view.SearchText(), "ç");
  QTest::keyClick(&table_(), Qt::Key_Escape);
  EXPECT_EQ(view.SearchText(), "");
}

TEST_F(GridTest, DoubleClickAndPopupMenuActOnTheRowUnderTheMouse) {
  std::optional<std::size_t> clicked;
  std::string column;
  // The handler reads the focused record and column, so a double click must first focus the cell
  // under the mouse.
  view.OnDblClick = [&] {
    clicked = view.FocusedRecord();
    column = view.FocusedColumn() ? view.FocusedColumn()->name : "";
  };
  QTest::mouseDClick(table_().viewport(), Qt::LeftButton, {}, MidLine(3));
  EXPECT_EQ(clicked, 3u);
  EXPECT_EQ(column, "colADI");
  // The table's current record follows the grid: row 3 holds STOKNO 13.
  EXPECT_EQ(table.FieldByName("STOKNO").AsInteger(), 13);
  // The cell's column goes with the row: the basket toggles a tick only in its "Seç" column.
  QTest::mouseDClick(table_().viewport(), Qt::LeftButton, {}, MidLine(2, 2));
  EXPECT_EQ(clicked, 2u);
  // The reported column is visible column 2, the one the double click hit.
  EXPECT_EQ(column, view.ColumnAt(view.VisibleColumns()[2]).name);

  PopupMenuState menu;
  std::optional<std::size_t> chosen;
  menu.Add("S2", "Sepete Ekle", [&] { chosen = view.FocusedRecord(); });
  // The view opens this menu on a context-menu event, and the timer triggers its only action once
  // it is up.
  view.popupMenu = &menu;
  QTimer::singleShot(0, [] {
    auto* qmenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(qmenu, nullptr);
    qmenu->actions().front()->trigger();
    qmenu->close();
  });
  // Gives the local position in the viewport plus its global point, as a right click on row 4
  // would.
  QContextMenuEvent event(QContextMenuEvent::Mouse, MidLine(4), table_().viewport()->mapToGlobal(MidLine(4)));
  QApplication::sendEvent(table_().viewport(), &event);
  // The row under the mouse is focused before the menu's action runs, so the action reads record
  // 4.
  EXPECT_EQ(chosen, 4u);
}

TEST_F(GridTest, LooksAsSetRedOrDarkHeaderFixedRowsAndGreyOnTheChosenParity) {
  view.Options().rowHeight = 60;
  view.Options().headerHeight = 40;
  view.Options().greyEvenRows = false;
  // ColumnsChanged applies the option changes to the table.
  view.ColumnsChanged();
  view.SetFocusedRow(5);
  QApplication::processEvents();
  EXPECT_EQ(table_().rowHeight(0), 60);
  EXPECT_EQ(table_().horizontalHeader()->height(), 40);

  const QImage baslik = table_().horizontalHeader()->grab().toImage();
  // A point near the top left of the header, inside its first section, shows the header colour.
  EXPECT_EQ(baslik.pixelColor(30, 4), look::kRedHeader);
  const QImage lines = table_().viewport()->grab().toImage();
  // Samples 3 pixels inside the top left corner of a cell in column 1, clear of lines and text.
  const auto background = [&](int line) {
    return lines.pixelColor(table_().columnViewportPosition(1) + 3, table_().rowViewportPosition(line) + 3);
  };
  // With greyEvenRows off, the grey falls on row 1 rather than row 0. The focused row 5 takes the
  // focus colour instead.
  EXPECT_EQ(background(0), QColor(Qt::white));
  EXPECT_EQ(background(1), look::kLightGrey);
  EXPECT_EQ(background(5), look::kFocusRow);

  view.Options().header = HeaderLook::DarkGrey;
  view.ColumnsChanged();
  EXPECT_EQ(table_().horizontalHeader()->grab().toImage().pixelColor(30, 4), look::kDarkGreyHeader);
}

TEST_F(GridTest, ResizingReportsTheWidthAndDraggingAColumnWidthReachesTheState) {
  int widthPx = 0;
  view.OnResize = [&] { widthPx = view.Width(); };
  // OnResize reports the grid's new width.
  grid->resize(1000, 400);
  EXPECT_EQ(widthPx, 1000);
  // Dragging a header section writes the new width back to the column in the state.
  table_().horizontalHeader()->resizeSection(1, 222);
  EXPECT_EQ(view.FindColumn("colADI")->width, 222);
}

// Stretched to the grid: a wider grid widens every column in proportion; a narrower one
// narrows only the texts, the widest first, and no amount, date, tick or picture loses room;
// only a grid too narrow even for those narrows every column alike.
TEST_F(GridTest, StretchedColumnsFillTheGridAndOnlyTextsGiveWay) {
  // Seç, Açıklama, Marka, Fiyat, Durum, Tarih.
  const int own[] = {100, 300, 80, 100, 100, 100};
  const char* names[] = {"colSEC", "colADI", "colMARKA", "colFIYAT", "colDURUM", "colTARIH"};
  for (int i = 0; i < 6; ++i) view.SetColumnWidth(names[i], own[i]);
  view.Options().autoWidth = true;
  view.ColumnsChanged();
  // Sizes the grid so its viewport is exactly room wide, adding back the difference between grid
  // and viewport widths. It then checks that the columns fill it.
  const auto stretchTo = [&](int room) {
    grid->resize(room + grid->width() - table_().viewport()->width(), 420);
    QCoreApplication::processEvents();
    std::vector<int> widths;
    for (int i = 0; i < 6; ++i) widths.push_back(table_().horizontalHeader()->sectionSize(i));
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), room) << "the columns fill the grid";
    return widths;
  };

  const std::vector<int> wide = stretchTo(1560);
  // The columns' own widths sum to 780, and 1560 is twice that, so every column doubles.
  EXPECT_THAT(wide, ElementsAre(200, 600, 160, 200, 200, 200));

  const std::vector<int> narrow = stretchTo(600);
  // 600 is 180 short of 780. The widest text, Açıklama, gives all 180 and falls from 300 to 120,
  // while Marka keeps 80.
  EXPECT_THAT(narrow, ElementsAre(100, 120, 80, 100, 100, 100)) << "Marka stays whole, Açıklama gives the rest";

  const std::vector<int> tooNarrow = stretchTo(390);
  // 390 is less than the 400 that the four non-text columns need on their own, so all six halve
  // from their own widths.
  EXPECT_THAT(tooNarrow, ElementsAre(50, 150, 40, 50, 50, 50));
  EXPECT_EQ(view.FindColumn("colADI")->width, 300) << "the state keeps the columns' own widths";
}

TEST_F(GridTest, CollapsingAGroupByItsArrowHidesItsRows) {
  view.GroupBy("MARKA");
  // Grouping by brand adds one header row per group: six records plus four groups give ten rows.
  EXPECT_EQ(table_().model()->rowCount(), 10);
  const QRect group = table_().visualRect(table_().model()->index(0, 0));
  // A click 8 pixels in from the group row's left edge lands on its arrow.
  QTest::mouseClick(table_().viewport(), Qt::LeftButton, {}, QPoint(group.left() + 8, group.center().y()));
  EXPECT_FALSE(view.Group(0).expanded);
  // The first group held two records, so collapsing it leaves eight rows.
  EXPECT_EQ(table_().model()->rowCount(), 8);
}

}  // namespace
}  // namespace zorvat
