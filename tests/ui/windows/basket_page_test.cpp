// The basket page on Qt's offscreen platform: its grid follows the load of the basket, and on
// a laptop's screen no amount of a line or of the footer is cut off.
#include "ui/windows/basket_page.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "basket/basket_page.h"
#include "mainwindow/main_form.h"
#include "net/connection.h"
#include "protocol/session_record.h"
#include "protocol/table_checks.h"
#include "tests/ui/windows/window_fixture.h"
#include "ui/grid.h"
#include "ui/windows/main_window.h"

namespace zorvat {
namespace {

// Turning the enabled flag of the basket grid's state off and on is mirrored at once by the widget
// named cxGridDBTableView1, with no event processing in between.
TEST_F(WindowTest, TheBasketGridFollowsItsLoad) {
  TForm1 form(environment);
  MainWindow window(form);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // Named throws with the name in its message if no Grid has that name or more than one does.
  Grid& sepet = test::Named<Grid>(window, "cxGridDBTableView1");
  form.basketPage.cxGrid2.SetEnabled(false);
  EXPECT_FALSE(sepet.isEnabled());
  form.basketPage.cxGrid2.SetEnabled(true);
  EXPECT_TRUE(sepet.isEnabled());
}

// Lines as the server sends them, with amounts of thousands and a total of tens of thousands.
void FillBasket(MemTable& sepet) {
  // Controls stay disabled while the fields are defined and the lines are added, and are enabled
  // again only after First at the end.
  sepet.DisableControls();
  sepet.DefineFields({{"SEC", FieldType::Integer},
                      {"VERILISTARIHI", FieldType::Date},
                      {"BARKOD", FieldType::String},
                      {"STOKADI", FieldType::String},
                      {"MIKTAR", FieldType::Float},
                      {"BIRIMFIYAT", FieldType::Float},
                      {"TUTAR", FieldType::Float},
                      {"INDIRIMYAZI", FieldType::String},
                      {"NETBIRIMFIYAT", FieldType::Float},
                      {"KDV", FieldType::Float},
                      {"VERGITUTARI", FieldType::Float},
                      {"NETTUTAR", FieldType::Float},
                      {"KDVLITUTAR", FieldType::Float},
                      {"VEREN", FieldType::String},
                      {"DURUM", FieldType::Integer}});
  sepet.CreateDataSet();
  // Each row gives the eight numbers in the order of numbers; in the first, MIKTAR 2 × BIRIMFIYAT
  // 15632.65 = TUTAR 31265.30, and NETTUTAR 26731.83 + VERGITUTARI 5346.37 (20 % KDV) = KDVLITUTAR
  // 32078.20.
  const double lines[][8] = {{2, 15632.65, 31265.30, 13365.92, 20, 5346.37, 26731.83, 32078.20},
                             {2, 10434.24, 20868.48, 8921.28, 20, 3568.53, 17842.55, 21411.08},
                             {1, 1751.19, 1751.19, 1488.51, 20, 297.70, 1488.51, 1786.21}};
  const char* numbers[] = {"MIKTAR", "BIRIMFIYAT",  "TUTAR",    "NETBIRIMFIYAT",
                           "KDV",    "VERGITUTARI", "NETTUTAR", "KDVLITUTAR"};
  for (const auto& line : lines) {
    sepet.Append();
    sepet.FieldByName("SEC").SetAsLargeInt(1);
    sepet.FieldByName("VERILISTARIHI").SetAsFloat(46357);
    sepet.FieldByName("BARKOD").SetAsString("DBR-100215");
    sepet.FieldByName("STOKADI").SetAsString("DEBRİYAJ SETİ VOLANT DAHİL UZUN AÇIKLAMA");
    sepet.FieldByName("INDIRIMYAZI").SetAsString("10+5");
    sepet.FieldByName("VEREN").SetAsString("AHMET");
    sepet.FieldByName("DURUM").SetAsLargeInt(1);
    for (int i = 0; i < 8; ++i) sepet.FieldByName(numbers[i]).SetAsFloat(line[i]);
    sepet.Post();
  }
  FloatAlanBicimle(sepet);
  sepet.First();
  sepet.EnableControls();
}

TEST_F(WindowTest, OnALaptopScreenNoAmountOfTheBasketIsCutOff) {
  Connection bagc{ConnectionParams{}};
  TSonucBilgisi sbilgi;
  EditState araedit;
  BusyAnimationState gifsepet;
  PageControlState pages;
  pages.AddPage("ssepet", "Sepet", Icon::Basket);
  BasketPage basket({bagc, sbilgi, araedit, gifsepet, pages});
  FillBasket(basket.sepet);
  BasketPageView page(basket);
  // A laptop's screen lays the columns out by their weights; the page has its share of it
  // under the header, the search bar and the tabs.
  basket.screenWidth = [] { return 1366; };
  // The page is as wide as the screen width reported above, so every column is laid out within
  // 1366 px.
  page.resize(1366, 520);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

  QTableView& table = *test::Named<Grid>(page, "cxGridDBTableView1").TableOf();
  const QHeaderView& header = *table.horizontalHeader();
  const QFontMetrics metrics(table.font());
  const GridView& view = basket.cxGridDBTableView1;
  // Table columns are matched to the view's visible columns by position; the assertion below makes
  // sure the counts agree before columns[column] is indexed.
  const std::vector<std::size_t> columns = view.VisibleColumns();
  ASSERT_EQ(static_cast<int>(columns.size()), table.model()->columnCount());
  int amounts = 0;
  for (int column = 0; column < table.model()->columnCount(); ++column) {
    const std::string& name = view.ColumnAt(columns[static_cast<std::size_t>(column)]).name;
    for (int row = 0; row < table.model()->rowCount(); ++row) {
      const QModelIndex cell = table.model()->index(row, column);
      // Only right-aligned cells count as amounts; left-aligned text such as names and barcodes is
      // not measured.
      if (!(cell.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight)) continue;
      ++amounts;
      const QString text = cell.data().toString();
      // Each amount must fit its column with 10 px to spare, measured with the table's own font.
      EXPECT_GE(header.sectionSize(column), metrics.horizontalAdvance(text) + 10)
          << text.toStdString() << " in " << name;
    }
    // The footer is checked for every column, not only the amount columns; FooterText looks it up
    // by the column's name.
    const QString footer = QString::fromStdString(view.FooterText(name));
    EXPECT_GE(header.sectionSize(column), metrics.horizontalAdvance(footer) + 10)
        << footer.toStdString() << " under " << name;
  }
  // Three lines times seven right-aligned columns gives at least 21 measured cells.
  EXPECT_GE(amounts, 3 * 7) << "every amount column is shown";
  // The sum of the three NETTUTAR values: 26731.83 + 17842.55 + 1488.51 = 46062.89, shown with a
  // comma between the thousands.
  EXPECT_EQ(view.FooterText("cxGridDBTableView1NETTUTAR"), "46,062.89");
}

}  // namespace
}  // namespace zorvat
