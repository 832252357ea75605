// The reports window on Qt's offscreen platform: maximised, the dates and "Göster" over both
// tabs; the orders show each representative's group collapsed with its footer, amounts whole;
// a click on the other tab shows the sold stock items.
#include "ui/windows/reports_window.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "account/reports_window.h"
#include "base/formats.h"
#include "net/connection.h"
#include "tests/support/stub_server.h"
#include "tests/ui/qt_test_services.h"
#include "ui/grid.h"
#include "ui/tabs.h"

namespace zorvat {
namespace {

// Wraps one table's columns and rows in the reply shape the stub server sends: a result array
// holding a single table.
std::string TableOf(const std::string& columns, const std::string& rows) {
  return R"({"result":[{"columns":[)" + columns + R"(],"rows":[)" + rows + "]}]}";
}

// Two representatives' orders and two sold items, the amounts large enough to need room.
test::StubAnswer Answer(const std::string& method, const std::string&) {
  // Only the best-selling stock items method gets the items table; every other method, the orders
  // one included, gets the orders table.
  if (method == "RaporEnCokSatilanStoklar") {
    return {200, TableOf(R"({"name":"BARKOD","type":"string"},{"name":"KOD","type":"string"},)"
                         R"({"name":"ADI","type":"string"},{"name":"DEPARTMAN","type":"string"},)"
                         R"({"name":"MIKTAR","type":"float"},{"name":"NETTUTAR","type":"float"},)"
                         R"({"name":"TLVERGI","type":"float"},{"name":"TUTAR","type":"float"})",
                         R"(["8690001","ZB-100","FREN BALATASI","FREN",40,12000,2400,14400],)"
                         R"(["8690002","ZB-200","DEBRİYAJ SETİ","DEBRİYAJ",3,9000,1800,10800])")};
  }
  // SATICIADI comes first, then thirteen string columns, then VERGI, NETTUTAR and TUTAR, so each
  // row has seventeen values.
  std::string columns = R"({"name":"SATICIADI","type":"string"})";
  for (const char* name : {"IDNO", "CARINO", "TARIH", "KUR", "KURTL", "VERENIDNO", "KARGO", "TESLIM", "VEREN",
                           "CARIKOD", "CARIADI", "DURUM", "KARGOADI"}) {
    columns += R"(,{"name":")" + std::string(name) + R"(","type":"string"})";
  }
  columns += R"(,{"name":"VERGI","type":"float"},{"name":"NETTUTAR","type":"float"},{"name":"TUTAR","type":"float"})";
  // IDNO and CARINO empty, TARIH the day, the texts empty.
  const std::string empty = R"(null,null,46357,null,null,null,null,null,null,null,null,null,null,)";
  // Ozan Şahin's two orders sum to 120025.5 + 123456789.9 = 123576815.4 in TUTAR; Murat Kaya's
  // single order sums to 10.
  return {200,
          TableOf(columns, R"(["Ozan Şahin",)" + empty + R"(20000.5,100025,120025.5],)" + R"(["Murat Kaya",)" + empty +
                               R"(1.5,8.5,10],)" + R"(["Ozan Şahin",)" + empty + R"(20000000,100000000,123456789.9])")};
}

class ReportsWindowTest : public testing::Test, protected test::QtTestServices {
 protected:
  // Points the connection at the stub server's local port. Turkish separators are set so the
  // amounts read like "123.576.815,40".
  ReportsWindowTest() : server(Answer) {
    bagc.Params().HostName = "127.0.0.1";
    bagc.Params().Port = std::to_string(server.Port());
    SetSeparators(TurkishSeparators);
  }
  // Restores English separators so tests run later do not inherit the Turkish ones.
  ~ReportsWindowTest() override { SetSeparators(EnglishSeparators); }

  test::StubServer server;
  Connection bagc;
  TSonucBilgisi sbilgi;
};

// What a grid's cell shows, by the header of its column.
QString Cell(const QTableView& table, int row, const QString& header) {
  const QAbstractItemModel& model = *table.model();
  for (int column = 0; column < model.columnCount(); ++column) {
    if (model.headerData(column, Qt::Horizontal).toString() == header)
      return model.index(row, column).data().toString();
  }
  // Returns a text naming the missing column, so a failed comparison shows which header was
  // absent.
  return "<no column " + header + ">";
}

int WidthOf(const QTableView& table, const QString& header) {
  const QAbstractItemModel& model = *table.model();
  for (int column = 0; column < model.columnCount(); ++column) {
    if (model.headerData(column, Qt::Horizontal).toString() == header) return table.columnWidth(column);
  }
  // Zero makes the width check below fail when the column is absent.
  return 0;
}

TEST_F(ReportsWindowTest, TheOrdersShowCollapsedGroupsWithTheirFootersAndTheOtherTabTheStockItems) {
  Traporform form(bagc, sbilgi, 46357.5);
  ReportsWindow window(form, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle(), "Raporlar");
  EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
  auto& pages = test::Named<PageControl>(window, "PageControl1");
  EXPECT_FALSE(pages.Bar()->TabArea(0).isEmpty());
  EXPECT_FALSE(pages.Bar()->TabArea(1).isEmpty());

  QTest::mouseClick(test::WithText<QPushButton>(window, "Göster"), Qt::LeftButton);
  const QTableView& orders = *test::Named<Grid>(window, "cxGrid1DBTableView1").TableOf();
  ASSERT_TRUE(orders.isVisible());
  // With every group collapsed, only each group's header row and footer row are left.
  ASSERT_EQ(orders.model()->rowCount(), 4) << "two groups, each a header and its footer";
  // Murat Kaya's group comes before Ozan Şahin's. The number in brackets is the group's count of
  // orders.
  EXPECT_EQ(Cell(orders, 0, "TARIH"), "SATICIADI : Murat Kaya  (1)");
  EXPECT_EQ(Cell(orders, 1, "TUTAR"), "10,00");
  // The footer's TARIH cell holds the group's order count: 1 here, 2 for Ozan Şahin.
  EXPECT_EQ(Cell(orders, 1, "TARIH"), "1");
  EXPECT_EQ(Cell(orders, 2, "TARIH"), "SATICIADI : Ozan Şahin  (2)");
  // The footer sum 123576815.4 with Turkish separators: dots between thousands, a comma before the
  // two decimals.
  EXPECT_EQ(Cell(orders, 3, "TUTAR"), "123.576.815,40");
  EXPECT_EQ(Cell(orders, 3, "TARIH"), "2");
  // Dates and amounts whole, with their headers and footers.
  for (const char* alan : {"TARIH", "VERGI", "NETTUTAR", "TUTAR"}) {
    const GridView& view = form.cxGrid1DBTableView1;
    // A column's name is the view's name followed by the field's, which is how FindColumn is asked
    // here.
    EXPECT_GE(WidthOf(orders, alan), view.WholeValueWidth(*view.FindColumn(std::string(view.Name()) + alan))) << alan;
  }

  auto& bar = *pages.Bar();
  // Clicking the middle of the second tab's area switches pages the way a user would.
  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.TabArea(1).center());
  const QTableView& items = *test::Named<Grid>(window, "cxGridDBTableView1").TableOf();
  EXPECT_TRUE(items.isVisible());
  EXPECT_FALSE(orders.isVisible());
  // The same "Göster" button now loads the page on top, the items.
  QTest::mouseClick(test::WithText<QPushButton>(window, "Göster"), Qt::LeftButton);
  ASSERT_EQ(items.model()->rowCount(), 2);
  EXPECT_EQ(Cell(items, 0, "ADI"), "FREN BALATASI");
  EXPECT_EQ(Cell(items, 1, "TUTAR"), "10.800,00");
  // Loading the items must leave the orders grid untouched.
  EXPECT_EQ(orders.model()->rowCount(), 4) << "the orders stay as they were";
}

}  // namespace
}  // namespace zorvat
