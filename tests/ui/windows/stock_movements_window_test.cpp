// The stock movements window on Qt's offscreen platform: its design, wider than the screen,
// gives way to the screen's free area, centred, and no amount or average is cut off.
#include "ui/windows/stock_movements_window.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "catalogue/stock_movements.h"
#include "protocol/table_codec.h"
#include "tests/ui/qt_test_services.h"
#include "ui/grid.h"

namespace zorvat {
namespace {

// Three movements whose prices and averages have long plain number forms.
DataPacket Movements() {
  // TARIH and TURU, then seven float columns, so each row has nine values.
  std::string columns = R"({"name":"TARIH","type":"date"},{"name":"TURU","type":"string"})";
  for (const char* alan :
       {"MIKTAR", "TLBIRIMFIYAT", "TLTUTAR", "NETBIRIMFIYAT", "NETTLTUTAR", "KDVDAHILBIRIMFIYAT", "KDVDAHILTUTAR"}) {
    columns += R"(,{"name":")" + std::string(alan) + R"(","type":"float"})";
  }
  // The values carry many decimals, e.g. 3 × 1234567.891 = 3703703.673, so their plain number
  // forms are long. The last row is a return with negative amounts.
  const char* rows =
      R"([46357,"Satış",3,1234567.891,3703703.673,1111111.1019,3333333.3057,1333333.32228,3999999.96684],)"
      R"([46350,"Satış",1,45.5,45.5,40.95,40.95,49.14,49.14],)"
      R"([46340,"İade",-2,0.1,-0.2,0.07,-0.14,0.084,-0.168])";
  return {TableObject::FromJson(R"({"columns":[)" + columns + R"(],"rows":[)" + rows + "]}")};
}

class StockMovementsWindowTest : public testing::Test, protected test::QtTestServices {};

TEST_F(StockMovementsWindowTest, ALargerDesignTakesTheScreensFreeAreaCentredWithEveryAmountWhole) {
  Thareket_stok form;
  form.Ac(Movements());
  StockMovementsWindow window(form, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect area = ScreenArea(window);
  // A precondition: the screen's free area must be narrower than the design, or the window would
  // never have to give way.
  ASSERT_LT(area.width(), StockMovementsWindow::kDesignSize.width());
  EXPECT_TRUE(area.contains(window.frameGeometry())) << "inside the screen's free area";
  // Up to 2 pixels between the centres allow for rounding when the window is centred.
  EXPECT_LE((window.frameGeometry().center() - area.center()).manhattanLength(), 2) << "centred";
  EXPECT_EQ(window.windowTitle(), "Stok Hareketleri");

  const GridView& view = form.cxGrid1DBTableView1;
  const QTableView& table = *test::Named<Grid>(window, "cxGrid1DBTableView1").TableOf();
  for (int section = 0; section < table.model()->columnCount(); ++section) {
    const std::string alan = table.model()->headerData(section, Qt::Horizontal).toString().toStdString();
    // Grid columns are named by the view's name followed by the header's field name.
    const GridColumn& column = *view.FindColumn("cxGrid1DBTableView1" + alan);
    EXPECT_GE(table.horizontalHeader()->sectionSize(section), view.WholeValueWidth(column)) << alan;
  }
}

}  // namespace
}  // namespace zorvat
