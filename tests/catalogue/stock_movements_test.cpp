// The stock movements window against the reference server: the invoice lines of a part on
// the account with their count and average prices, an empty grid for a part never bought,
// the stock list's entry, and the failures that open no window.
#include "catalogue/stock_movements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

#include "catalogue/stock_list.h"
#include "net/connection.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using testing::IsEmpty;

constexpr const char* kView = "cxGrid1DBTableView1";

class StockMovementsTest : public testing::Test {
 protected:
  StockMovementsTest() : bagc(f.ConnectionParameters()) { sbilgi.Kopyala(f.RecordOf("DEMO-AHMET")); }

  // The part AHMET's account was invoiced most often.
  std::int32_t MostBoughtPart() const {
    return std::stoi(f.Lines(
        "SELECT fs.stokno FROM fatura_satir fs JOIN fatura USING (idno) WHERE carino = 1 "
        "GROUP BY fs.stokno ORDER BY count(*) DESC, fs.stokno LIMIT 1")[0][0]);
  }

  // Shows the movements of the part; `look` sees the window while it is open.
  void Show(std::int32_t stokno, const std::function<void(Thareket_stok&)>& look) {
    f.services.dialogs.onWindow = [&](FormState& shown) {
      look(dynamic_cast<Thareket_stok&>(shown));
      return mrCancel;
    };
    StokHareketGoster(bagc, sbilgi, stokno);
  }

  static double Mean(const MemTable& table, const char* alan) {
    double sum = 0;
    for (std::size_t i = 0; i < table.RecordCount(); ++i) sum += table.FieldByName(alan).FloatAt(i);
    return sum / static_cast<double>(table.RecordCount());
  }

  test::SessionFixture f;
  Connection bagc;
  TSonucBilgisi sbilgi;
};

TEST_F(StockMovementsTest, AnInvoicedPartShowsItsLinesWithTheCountAndTheAveragePrices) {
  const std::int32_t stokno = MostBoughtPart();
  const std::string lines = f.Lines(
      "SELECT count(*) FROM fatura_satir fs JOIN fatura USING (idno) WHERE carino = 1 AND fs.stokno = " +
      std::to_string(stokno))[0][0];
  ASSERT_GT(std::stoi(lines), 1);
  bool shown = false;
  Show(stokno, [&](Thareket_stok& window) {
    shown = true;
    const GridView& view = window.cxGrid1DBTableView1;
    EXPECT_EQ(window.Caption(), "Stok Hareketleri");
    EXPECT_EQ(std::to_string(window.har.RecordCount()), lines);
    EXPECT_EQ(view.RowCount(), window.har.RecordCount());
    EXPECT_EQ(view.FooterText(std::string(kView) + "MIKTAR"), lines);
    for (const char* alan : {"NETBIRIMFIYAT", "NETTLTUTAR", "KDVDAHILBIRIMFIYAT", "KDVDAHILTUTAR"}) {
      const SummaryItem* average = nullptr;
      for (const SummaryItem& item : window.cxGrid1DBTableView1.FooterSummaries()) {
        if (item.fieldName == alan) average = &item;
      }
      ASSERT_NE(average, nullptr) << alan;
      EXPECT_EQ(average->kind, SummaryKind::Average) << alan;
      EXPECT_EQ(average->columnName, std::string(kView) + alan);
      EXPECT_NEAR(*view.SummaryValue(*average), Mean(window.har, alan), 1e-9) << alan;
    }
    // The amounts keep the plain number form: no display format.
    EXPECT_EQ(window.har.FieldByName("NETTLTUTAR").DisplayFormat(), "");
  });
  EXPECT_TRUE(shown);
  ASSERT_EQ(f.server.Calls("StokHareketVer").size(), 1u);
  EXPECT_EQ(f.server.Calls("StokHareketVer")[0].values,
            (std::vector<std::string>{std::to_string(sbilgi.CARINO()), std::to_string(stokno)}));
  EXPECT_FALSE(bagc.Connected()) << "the call ran on a copy";
  EXPECT_THAT(f.services.dialogs.shownDialogs, IsEmpty());
}

TEST_F(StockMovementsTest, APartNeverBoughtOpensAnEmptyGridWithACountOfNought) {
  const std::string stokno = f.Lines(
      "SELECT stokno FROM stok WHERE stokno NOT IN (SELECT fs.stokno FROM fatura_satir fs JOIN fatura USING (idno) "
      "WHERE carino = 1) LIMIT 1")[0][0];
  bool shown = false;
  Show(std::stoi(stokno), [&](Thareket_stok& window) {
    shown = true;
    EXPECT_TRUE(window.har.Active());
    EXPECT_EQ(window.har.RecordCount(), 0u);
    EXPECT_EQ(window.cxGrid1DBTableView1.FooterText(std::string(kView) + "MIKTAR"), "0");
  });
  EXPECT_TRUE(shown);
}

// The columns in the server's order, headed by their field names; the prices and totals
// shown, the discount details, expenses, due date and seller offered in the chooser.
TEST_F(StockMovementsTest, TheColumnsAreHeadedByTheirFieldNames) {
  Thareket_stok window;
  const GridView& view = window.cxGrid1DBTableView1;
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < view.ColumnCount(); ++i) {
    const GridColumn& column = view.ColumnAt(i);
    EXPECT_EQ(column.HeaderText(), column.fieldName);
    EXPECT_TRUE(column.offered) << column.fieldName;
    if (column.visible) shown.push_back(column.fieldName);
  }
  EXPECT_EQ(view.ColumnCount(), 28u);
  EXPECT_EQ(shown, (std::vector<std::string>{"TARIH", "TURU", "EVRAKSERI", "EVRAKSIRA", "MIKTAR", "TLBIRIMFIYAT",
                                             "TLVERGI", "TLTUTAR", "TOPLAMINDIRIM", "NETBIRIMFIYAT", "NETTLTUTAR",
                                             "KDVDAHILBIRIMFIYAT", "KDVDAHILTUTAR"}));
  EXPECT_EQ(view.Options().header, HeaderLook::DarkGrey);
  EXPECT_EQ(window.Button1.Caption(), "Kapat");
  window.Button1.Click();
  EXPECT_EQ(window.ModalResult(), mrCancel);
}

// However long the plain number form of an average, its column holds it whole.
TEST_F(StockMovementsTest, EveryAmountAndAverageFitsItsColumn) {
  Show(MostBoughtPart(), [&](Thareket_stok& window) {
    const GridView& view = window.cxGrid1DBTableView1;
    for (const std::size_t index : view.VisibleColumns()) {
      const GridColumn& column = view.ColumnAt(index);
      EXPECT_GE(column.width, view.WholeValueWidth(column)) << column.fieldName;
    }
  });
}

TEST_F(StockMovementsTest, AFailedConnectionTestShowsNothing) {
  bagc.Params().Port = std::to_string(test::FreePort());
  StokHareketGoster(bagc, sbilgi, MostBoughtPart());
  EXPECT_EQ(f.services.dialogs.windowsShown, 0);
  EXPECT_THAT(f.services.dialogs.shownDialogs, IsEmpty());
}

// The server refuses another account's movements: the error escapes, no window opens.
TEST_F(StockMovementsTest, AServerErrorEscapesAndNoWindowOpens) {
  sbilgi.SetCARINO(2);
  EXPECT_ANY_THROW(StokHareketGoster(bagc, sbilgi, MostBoughtPart()));
  EXPECT_EQ(f.services.dialogs.windowsShown, 0);
}

// The stock list's entry: the focused row's part, and nothing without a focused row.
TEST_F(StockMovementsTest, TheStockListShowsTheFocusedPartsMovements) {
  EditState araedit;
  BusyAnimationState gifstokara;
  PageControlState pages;
  pages.AddPage("sstoklistesi", "Stok Listesi", Icon::StockList);
  StockListPage list{{bagc, sbilgi, araedit, gifstokara, pages}};
  araedit.OnKeyPress = [&](char32_t& key) { list.araeditKeyPress(key); };

  list.popstok.Choose("StokHareketleri1");
  EXPECT_EQ(f.services.dialogs.windowsShown, 0);
  EXPECT_THAT(f.server.Calls("StokHareketVer"), IsEmpty());

  araedit.Type("BALATA\r");
  ASSERT_TRUE(f.Wait([&] { return araedit.Enabled(); }));
  ASSERT_GT(list.stok.RecordCount(), 1u);
  list.cxGrid1DBTableView1.SetFocusedRow(1);
  const std::size_t record = *list.cxGrid1DBTableView1.FocusedRecord();
  list.popstok.Choose("StokHareketleri1");
  EXPECT_EQ(f.services.dialogs.windowsShown, 1);
  ASSERT_EQ(f.server.Calls("StokHareketVer").size(), 1u);
  EXPECT_EQ(f.server.Calls("StokHareketVer")[0].values.at(1),
            std::to_string(list.stok.FieldByName("STOK_STOKNO").LargeIntAt(record)));
}

}  // namespace
}  // namespace zorvat
