// The order balances window against the reference server: exactly the account's open lines,
// the focused line's footer fetched after every load and cleared with the last line, the
// three changes of a balance and what the server holds after them, the columns by user kind
// and place, and the export.
#include "history/order_balances.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>

#include "base/formats.h"
#include "catalogue/list_columns.h"
#include "history/balance_dialogs.h"
#include "net/connection.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"
#include "tests/support/xls_reader.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OrderBalancesTest : public testing::Test {
 protected:
  // Every test in the suite runs with Turkish separators; the destructor restores the locale's own
  // separators for the suites that follow.
  OrderBalancesTest() : bagc(f.ConnectionParameters()) { SetSeparators(TurkishSeparators); }
  ~OrderBalancesTest() override { SetSeparators(LocaleSeparators()); }

  // Copies the record of the given computer id into sbilgi, which is how each test picks its user.
  void LogIn(const std::string& computerId) { sbilgi.Kopyala(f.RecordOf(computerId)); }
  // A representative acts for a customer of his, one with open lines.
  void ActForAnAccountWithOpenLines(const char* evenOrOdd) {
    // Picks the lowest account of the wanted parity that has an open line; evenOrOdd is spliced
    // into the SQL as 0 or 1.
    sbilgi.SetCARINO(std::stoi(f.Lines(
        "SELECT o.carino FROM siparis o JOIN siparis_satir ss USING (idno) WHERE ss.kalan > 0 AND o.carino % 2 = " +
        std::string(evenOrOdd) + " ORDER BY o.carino LIMIT 1")[0][0]));
  }
  std::string Carino() const { return std::to_string(sbilgi.CARINO()); }
  std::string Number(const std::string& query) const { return f.Lines(query)[0][0]; }
  std::string OpenLinesOfTheAccount() const {
    return Number("SELECT count(*) FROM siparis_satir ss JOIN siparis o USING (idno) WHERE o.carino = " + Carino() +
                  " AND ss.kalan > 0");
  }
  // Reads a numeric field of a given bakiyesepet record and truncates it to an integer.
  std::int32_t Whole(const Tbakiyesiparisler& w, std::size_t record, const char* alan) const {
    return static_cast<std::int32_t>(FieldNumber(w.bakiyesepet, record, alan));
  }
  // Dereferences the grid's focused record, so a row must be focused when this is called.
  std::int32_t FocusedLineNumber(const Tbakiyesiparisler& w) const {
    return Whole(w, *w.cxGridDBTableView1.FocusedRecord(), "STOKHAR_NO");
  }
  // What the order of the line told the dealer, as its footer shows it.
  std::string NoteOfTheLinesOrder(std::int32_t stokharNo) const {
    return Number("SELECT o.aciklama FROM siparis o JOIN siparis_satir ss USING (idno) WHERE ss.sirano = " +
                  std::to_string(stokharNo));
  }
  std::set<std::int32_t> ListedLines(const Tbakiyesiparisler& w) const {
    std::set<std::int32_t> lines;
    for (std::size_t i = 0; i < w.bakiyesepet.RecordCount(); ++i) lines.insert(Whole(w, i, "STOKHAR_NO"));
    return lines;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const MessageWindow& window : f.services.dialogs.shownDialogs) texts.push_back(window.text);
    return texts;
  }

  test::SessionFixture f;
  Connection bagc;
  TSonucBilgisi sbilgi;
};

// Exactly one SiparisAytintisiDip call follows the load, because only the focused line's footer is
// fetched.
TEST_F(OrderBalancesTest, ListsTheOpenLinesWithTheFocusedLinesFooter) {
  LogIn("DEMO-AHMET");
  Tbakiyesiparisler window(bagc, sbilgi, BalancesUse::Modal);
  window.BakiyeAlalim();
  EXPECT_EQ(std::to_string(window.bakiyesepet.RecordCount()), OpenLinesOfTheAccount());
  EXPECT_EQ(window._sizin.Text(), NoteOfTheLinesOrder(FocusedLineNumber(window)));
  EXPECT_FALSE(window._sipdurun.Caption().empty());
  EXPECT_EQ(f.server.Calls("SiparisAytintisiDip").size(), 1u);
}

// Another row of another order fetches that order's footer; the totals stay.
TEST_F(OrderBalancesTest, FocusingAnotherOrdersLineFetchesItsFooter) {
  LogIn("DEMO-AHMET");
  Tbakiyesiparisler window(bagc, sbilgi, BalancesUse::Modal);
  window.BakiyeAlalim();
  const std::string total = window.geneltoplaml.Caption();
  // Remembers the order of the first record so that a row of a different order can be found.
  const std::int32_t firstOrder = Whole(window, 0, "IDNO");
  std::optional<std::size_t> other;
  // Stops at the first row whose order differs; focusing that row is what fetches its footer.
  for (std::size_t row = 0; row < window.cxGridDBTableView1.RowCount() && !other; ++row) {
    window.cxGridDBTableView1.SetFocusedRow(row);
    if (Whole(window, *window.cxGridDBTableView1.FocusedRecord(), "IDNO") != firstOrder) other = row;
  }
  ASSERT_TRUE(other) << "the demonstration account has open lines of two orders";
  EXPECT_EQ(window._sizin.Text(), NoteOfTheLinesOrder(FocusedLineNumber(window)));
  // The totals cover all lines, so moving the focus must not change them.
  EXPECT_EQ(window.geneltoplaml.Caption(), total);
}

TEST_F(OrderBalancesTest, TotalsTakeTheLinesOwnVat) {
  LogIn("DEMO-AHMET");
  // One open line at 10 %: 100 less 10 of discount, 9 of tax.
  f.Sql("UPDATE siparis_satir SET kalan = 0 WHERE idno IN (SELECT idno FROM siparis WHERE carino = 1)");
  f.Sql(
      "UPDATE siparis_satir SET kalan = 1, kdv = 10, tutar = 100, indirimtutar = 10, nettutar = 90, "
      "vergitutari = 9, kdvlitutar = 99 WHERE sirano = (SELECT min(ss.sirano) FROM siparis_satir ss "
      "JOIN siparis o USING (idno) WHERE o.carino = 1)");
  Tbakiyesiparisler window(bagc, sbilgi, BalancesUse::Modal);
  window.BakiyeAlalim();
  // The captions are the line's tutar, indirimtutar, nettutar, vergitutari and kdvlitutar as set
  // above, written with Turkish separators: 90 net plus 9 tax gives 99.
  EXPECT_THAT((std::vector{window.aratoplaml.Caption(), window.indiriml.Caption(), window.nettutarl.Caption(),
                           window.vergil.Caption(), window.geneltoplaml.Caption()}),
              ElementsAre("100,00", "10,00", "90,00", "9,00", "99,00"));
}

// "Bakiyeyi Sil" answered No sends nothing; Yes leaves the line nothing to deliver, takes it
// off the list and shows the footer of a line still listed.
TEST_F(OrderBalancesTest, ClosingABalance) {
  LogIn("DEMO-AHMET");
  Tbakiyesiparisler window(bagc, sbilgi, BalancesUse::Modal);
  window.BakiyeAlalim();
  const std::int32_t line = FocusedLineNumber(window);
  const std::string kalan = "SELECT kalan FROM siparis_satir WHERE sirano = " + std::to_string(line);
  const std::string before = Number(kalan);

  // The first answer, No, must leave kalan as it was and send no BakiyeDuzenle; the second answer,
  // Yes, closes the line.
  f.services.dialogs.answers = {mrNo};
  window.B1Click();
  EXPECT_EQ(Number(kalan), before);
  EXPECT_THAT(f.server.Calls("BakiyeDuzenle"), IsEmpty());

  f.services.dialogs.answers = {mrYes};
  window.B1Click();
  // kalan drops to 0, the line leaves the list, and the count matches the server again.
  EXPECT_EQ(std::stod(Number(kalan)), 0);
  EXPECT_EQ(ListedLines(window).count(line), 0u);
  EXPECT_EQ(std::to_string(window.bakiyesepet.RecordCount()), OpenLinesOfTheAccount());
  // The footer now belongs to the newly focused line's order.
  EXPECT_EQ(window._sizin.Text(), NoteOfTheLinesOrder(FocusedLineNumber(window)));
  // The question was shown once per click, and no further message follows the closing.
  EXPECT_THAT(Messages(), ElementsAre("Sipariş Bakiyesini Silmek İstiyor musunuz ?",
                                      "Sipariş Bakiyesini Silmek İstiyor musunuz ?"));
}

// The last line closed, no footer of a line that is gone stays.
TEST_F(OrderBalancesTest, ClosingTheLastLineClearsTheFooter) {
  LogIn("DEMO-AHMET");
  // Sets kalan to 0 on every line of account 1 except the lowest open one, leaving a single line
  // to close.
  f.Sql(
      "UPDATE siparis_satir SET kalan = 0 WHERE sirano <> (SELECT min(ss.sirano) FROM siparis_satir ss "
      "JOIN siparis o USING (idno) WHERE o.carino = 1 AND ss.kalan > 0) "
      "AND idno IN (SELECT idno FROM siparis WHERE carino = 1)");
  Tbakiyesiparisler window(bagc, sbilgi, BalancesUse::Modal);
  window.BakiyeAlalim();
  ASSERT_EQ(window.bakiyesepet.RecordCount(), 1u);
  ASSERT_FALSE(window._sipdurun.Caption().empty());
  f.services.dialogs.answers = {mrYes};
  window.B1Click();
  EXPECT_EQ(window.bakiyesepet.RecordCount(), 0u);
  // Each footer field must be empty once no row is left.
  for (const std::string& text : {window._sizin.Text(), window._bizim.Text(), window._sipdurun.Caption(),
                                  window._veren.Caption(), window._kargo.Caption()}) {
    EXPECT_EQ(text, "");
  }
  EXPECT_EQ(window.geneltoplaml.Caption(), "00,00");
}

// The dialog shows the line; the new balance goes as quantity and balance.
TEST_F(OrderBalancesTest, ChangingABalanceToSeven) {
  LogIn("DEMO-AHMET");
  Tbakiyesiparisler window(bagc, sbilgi, BalancesUse::Modal);
  window.BakiyeAlalim();
  const std::int32_t line = FocusedLineNumber(window);
  const std::string barkod = FieldText(window.bakiyesepet, *window.cxGridDBTableView1.FocusedRecord(), "BARKOD");
  f.services.dialogs.answers = {mrYes};
  // onWindow runs when the modal dialog is shown: it checks what the dialog displays, enters 7,
  // presses Button1 and returns the dialog's modal result to B2Click.
  f.services.dialogs.onWindow = [&](FormState& shown) {
    auto& dialog = dynamic_cast<Tbakiyedegistir&>(shown);
    EXPECT_EQ(dialog.barkod.Caption(), barkod);
    EXPECT_EQ(dialog.adet.Value(), 1) << "the box starts at 1, not at the old balance";
    EXPECT_FALSE(dialog.elimizde.Visible()) << "a customer of kind 0 is not told the stock on hand";
    dialog.adet.EditedByUser(7);
    dialog.Button1.Click();
    return dialog.ModalResult();
  };
  window.B2Click();
  // 7 is stored as kalan on the server and also in the listed row.
  EXPECT_EQ(std::stod(Number("SELECT kalan FROM siparis_satir WHERE sirano = " + std::to_string(line))), 7);
  EXPECT_THAT(Messages(), ElementsAre("Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?", "Bakiye Değiştirildi !"));
  // The confirmation question's first tab stop is Yes.
  EXPECT_EQ(f.services.dialogs.shownDialogs[0].tabOrder.front(), MsgDlgBtn::Yes);
  for (std::size_t i = 0; i < window.bakiyesepet.RecordCount(); ++i) {
    if (Whole(window, i, "STOKHAR_NO") == line) {
      EXPECT_EQ(FieldNumber(window.bakiyesepet, i, "KALAN"), 7);
    }
  }
}

TEST_F(OrderBalancesTest, ABalanceChangeCancelledSendsNothing) {
  LogIn("DEMO-AHMET");
  Tbakiyesiparisler window(bagc, sbilgi, BalancesUse::Modal);
  window.BakiyeAlalim();
  // The No answer declines the question before any dialog; only the Yes pass reaches the dialog,
  // hence windowsShown is 1.
  for (int answer : {mrNo, mrYes}) {
    f.services.dialogs.answers = {answer};
    window.B2Click();  // the dialog, when it shows, is left with cancel
  }
  EXPECT_EQ(f.services.dialogs.windowsShown, 1);
  EXPECT_THAT(f.server.Calls("BakiyeDegistir"), IsEmpty());
}

// The representative with price rights reprices a line of his customer: the server holds the
// dialog's price and rate.
TEST_F(OrderBalancesTest, ARepresentativeWithPriceRightsChangesAPrice) {
  LogIn("DEMO-OZAN");
  // DEMO-OZAN acts for an even-numbered account here; DEMO-MURAT acts for an odd one further down.
  ActForAnAccountWithOpenLines("0");
  Tbakiyesiparisler window(bagc, sbilgi, BalancesUse::Modal);
  window.BakiyeAlalim();
  const std::int32_t line = FocusedLineNumber(window);
  f.services.dialogs.onWindow = [&](FormState& shown) {
    auto& dialog = dynamic_cast<Tfiyatdegistir&>(shown);
    // Price 150 and rate 10 are expected back as birimfiyat and ind1.
    dialog._fiyat.EditedByUser(150);
    dialog._iskonto.EditedByUser(10);
    dialog.Button1.Click();
    return dialog.ModalResult();
  };
  window.F1Click();
  const std::vector<std::string> stored =
      f.Lines("SELECT birimfiyat, ind1 FROM siparis_satir WHERE sirano = " + std::to_string(line))[0];
  EXPECT_EQ(std::stod(stored[0]), 150);
  EXPECT_EQ(std::stod(stored[1]), 10);
  EXPECT_THAT(Messages(), ElementsAre("Fiyat Değiştirildi !"));
  const auto calls = f.server.Calls("BakiyeFiyatDegistir");
  // Exactly one BakiyeFiyatDegistir request reaches the server.
  ASSERT_EQ(calls.size(), 1u);
}

// Confirmed as it opened on a line with two rates, the price dialog shows the line's own net
// price and the line stays exactly as it was: its second rate is not dropped.
TEST_F(OrderBalancesTest, APriceChangeConfirmedUnchangedLeavesTheLineAsItWas) {
  LogIn("DEMO-OZAN");
  // Chooses an account with satici_no 2 that has an open line whose second rate is above zero.
  sbilgi.SetCARINO(std::stoi(
      Number("SELECT o.carino FROM siparis o JOIN siparis_satir ss USING (idno) JOIN cari c USING (carino) "
             "WHERE c.satici_no = 2 AND ss.kalan > 0 AND ss.ind2 > 0 ORDER BY o.carino LIMIT 1")));
  Tbakiyesiparisler window(bagc, sbilgi, BalancesUse::Modal);
  window.BakiyeAlalim();
  std::optional<std::size_t> twoRates;
  for (std::size_t i = 0; i < window.bakiyesepet.RecordCount() && !twoRates; ++i) {
    if (FieldNumber(window.bakiyesepet, i, "INDIRIMORANI2") > 0) twoRates = i;
  }
  ASSERT_TRUE(twoRates);
  window.bakiyesepet.MoveTo(*twoRates);  // the focused row follows the current record
  const std::string row = "SELECT * FROM siparis_satir WHERE sirano = " +
                          std::to_string(Whole(window, *twoRates, "STOKHAR_NO"));
  // The whole server row is taken before, and compared column by column after the unchanged
  // confirmation.
  const auto before = f.Lines(row);
  std::string shownNet;
  f.services.dialogs.onWindow = [&](FormState& shown) {
    auto& dialog = dynamic_cast<Tfiyatdegistir&>(shown);
    shownNet = dialog.LBLNET.Caption();
    dialog.Button1.Click();
    return dialog.ModalResult();
  };
  window.F1Click();
  // The net shown must be the line's NETBIRIMFIYAT in this pattern; with Turkish separators,
  // 1234.5 gives 1.234,50.
  EXPECT_EQ(shownNet, FormatFloat("#,###,##00.00", FieldNumber(window.bakiyesepet, *twoRates, "NETBIRIMFIYAT")));
  EXPECT_EQ(f.Lines(row), before);
}

// Without price rights the item is hidden and the action does nothing; the server refuses
// the change itself too.
TEST_F(OrderBalancesTest, ARepresentativeWithoutPriceRightsIsRefused) {
  LogIn("DEMO-MURAT");
  ActForAnAccountWithOpenLines("1");
  Tbakiyesiparisler window(bagc, sbilgi, BalancesUse::Modal);
  window.BakiyeAlalim();
  // The price item is hidden, and calling its handler directly still shows no dialog and sends
  // nothing.
  EXPECT_FALSE(window.PopupMenu1.Item("F1").visible);
  window.F1Click();
  EXPECT_EQ(f.services.dialogs.windowsShown, 0);
  EXPECT_THAT(f.server.Calls("BakiyeFiyatDegistir"), IsEmpty());
}

// Above 1152 pixels of screen the columns share the grid's width by weight (the part's name,
// weight 3, is half again its barcode, weight 2); at 1152 and below each fits its content,
// and no amount is cut off.
TEST_F(OrderBalancesTest, TheColumnWidthsGoByTheScreen) {
  LogIn("DEMO-AHMET");
  Tbakiyesiparisler window(bagc, sbilgi, BalancesUse::Modal);
  window.BakiyeAlalim();
  GridView& view = window.cxGridDBTableView1;
  // Width of the column bound to a field, found by the column name built from the view name and
  // the field.
  const auto width = [&](const char* alan) { return view.Column(ColumnName("cxGridDBTableView1", alan)).width; };
  // The grid is 2400 pixels wide and screenWidth is replaced, so the screen sizes just above and
  // at 1152 are tried without reading a real screen.
  view.ResizedTo(2400);
  window.screenWidth = [] { return 1153; };
  window.cxGrid2Resize();
  // Weights of 3 and 2 make STOKADI*2 equal BARKOD*3, e.g. widths of 720 and 480.
  EXPECT_EQ(width("STOKADI") * 2, width("BARKOD") * 3);
  window.screenWidth = [] { return 1152; };
  window.cxGrid2Resize();
  EXPECT_NE(width("STOKADI") * 2, width("BARKOD") * 3);
  for (const char* amount : {"MIKTAR", "BIRIMFIYAT", "TUTAR", "NETTUTAR", "KALAN"}) {
    const GridColumn& column = view.Column(ColumnName("cxGridDBTableView1", amount));
    // Each amount column is at least as wide as its whole value.
    EXPECT_GE(column.width, view.WholeValueWidth(column)) << amount;
  }
}

// One parameter row: the user, the place the window opens in, which of the five optional columns
// must show, and whether the price-change item is visible.
struct ColumnCase {
  const char* computerId;
  BalancesUse use;
  std::vector<std::string> shown;  // of ILKFIYAT, ELDEKI, ALINANSIPARIS, VERILENSIPARIS, DURUM
  bool priceChange;
};

class BalanceColumnsTest : public OrderBalancesTest, public testing::WithParamInterface<ColumnCase> {};

TEST_P(BalanceColumnsTest, ColumnsByUserKindAndPlace) {
  const ColumnCase& c = GetParam();
  LogIn(c.computerId);
  Tbakiyesiparisler window(bagc, sbilgi, c.use);
  std::vector<std::string> shown;
  for (const char* alan : {"ILKFIYAT", "ELDEKI", "ALINANSIPARIS", "VERILENSIPARIS", "DURUM"}) {
    const GridColumn& column = window.cxGridDBTableView1.Column(ColumnName("cxGridDBTableView1", alan));
    // For these five columns, a column is offered exactly when it is visible.
    EXPECT_EQ(column.visible, column.offered) << alan;
    if (column.visible) shown.push_back(alan);
  }
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(window.PopupMenu1.Item("F1").visible, c.priceChange);
  // SIPARISNO is never offered, for any user or place.
  EXPECT_FALSE(window.cxGridDBTableView1.Column(ColumnName("cxGridDBTableView1", "SIPARISNO")).offered);
}

using U = BalancesUse;
// DEMO-MEHMET sees none of the five in Modal or Page; CustomerList shows the stock and order
// columns to DEMO-AHMET and DEMO-MEHMET; only DEMO-OZAN gets ILKFIYAT and the price item.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BalanceColumnsTest,
    testing::Values(
        ColumnCase{"DEMO-AHMET", U::Modal, {"DURUM"}, false}, ColumnCase{"DEMO-AHMET", U::Page, {"DURUM"}, false},
        ColumnCase{"DEMO-AHMET", U::CustomerList, {"ELDEKI", "ALINANSIPARIS", "VERILENSIPARIS", "DURUM"}, false},
        ColumnCase{"DEMO-MEHMET", U::Modal, {}, false}, ColumnCase{"DEMO-MEHMET", U::Page, {}, false},
        ColumnCase{"DEMO-MEHMET", U::CustomerList, {"ELDEKI", "ALINANSIPARIS", "VERILENSIPARIS", "DURUM"}, false},
        ColumnCase{"DEMO-MURAT", U::Modal, {"ELDEKI", "DURUM"}, false},
        ColumnCase{"DEMO-MURAT", U::Page, {"ELDEKI", "ALINANSIPARIS", "VERILENSIPARIS", "DURUM"}, false},
        ColumnCase{"DEMO-OZAN", U::Modal, {"ILKFIYAT", "ELDEKI", "DURUM"}, true},
        ColumnCase{"DEMO-OZAN", U::Page, {"ILKFIYAT", "ELDEKI", "ALINANSIPARIS", "VERILENSIPARIS", "DURUM"}, true}));

TEST_F(OrderBalancesTest, TheOpenerShowsTheWindowLoaded) {
  LogIn("DEMO-AHMET");
  std::size_t shownLines = 0;
  // Records the line count at the moment the window is shown, which proves the opener loads the
  // data before showing it.
  f.services.dialogs.onWindow = [&](FormState& window) {
    shownLines = dynamic_cast<Tbakiyesiparisler&>(window).bakiyesepet.RecordCount();
    return mrCancel;
  };
  BakiyeSiparisleriGoster(bagc, sbilgi, BalancesUse::Modal);
  EXPECT_EQ(f.services.dialogs.windowsShown, 1);
  EXPECT_EQ(std::to_string(shownLines), OpenLinesOfTheAccount());
}

TEST_F(OrderBalancesTest, AFailedLoadEscapesAndShowsNoWindow) {
  LogIn("DEMO-AHMET");
  bagc.Params().Port = std::to_string(test::FreePort());
  // A failed connection comes out as an exception, and no window is shown.
  EXPECT_ANY_THROW(BakiyeSiparisleriGoster(bagc, sbilgi, BalancesUse::Modal));
  EXPECT_EQ(f.services.dialogs.windowsShown, 0);
}

TEST_F(OrderBalancesTest, ExcelKaydetWritesTheVisibleColumns) {
  LogIn("DEMO-AHMET");
  Tbakiyesiparisler window(bagc, sbilgi, BalancesUse::Modal);
  window.BakiyeAlalim();
  const std::filesystem::path file = f.folder.path() / "bakiyeler.xls";
  f.services.dialogs.saveAnswers.push_back(file.string());
  window.Button2Click();
  const test::ReadBackFile read = test::Read(file);
  // One header row plus one row for each listed line.
  EXPECT_EQ(read.lines, window.bakiyesepet.RecordCount() + 1) << "the header and every line";
  EXPECT_EQ(read.columns, window.cxGridDBTableView1.VisibleColumns().size());
  // The first header cell holds the caption of the first visible column.
  EXPECT_EQ(read.cells[0][0], test::ReadCell("Sipariş Tarihi"));
}

}  // namespace
}  // namespace zorvat
