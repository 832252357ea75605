// The basket page against the reference server: the page's load with its caption, totals
// and warning, the ticks (one call per line, undone when the server did not take them),
// changing and deleting lines, sending the ticked lines as an order, and the export.
#include "basket/basket_page.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/formats.h"
#include "basket/line_totals.h"
#include "basket/order_approval.h"
#include "net/connection.h"
#include "net/connection_check.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"
#include "tests/support/xls_reader.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// ---- The page against the server

class BasketPageTest : public testing::Test {
 protected:
  // The page member is built before this body runs and holds only references. The body then copies
  // the test server's connection parameters into the connection and loads the user's record. It
  // adds the two tabs so that the basket becomes page 1, the page Baslik reads.
  explicit BasketPageTest(const std::string& user = "DEMO-AHMET") {
    bagc.Params() = f.ConnectionParameters();
    sbilgi.Kopyala(f.RecordOf(user));
    pages.AddPage("sstoklistesi", "Stok Listesi", Icon::StockList);
    pages.AddPage("ssepet", "Sepet", Icon::Basket);
  }

  void ShowPage() {
    // Starts the load, which runs off the calling thread, and waits for the page to report that it
    // has finished.
    page.ssepetShow();
    ASSERT_TRUE(f.Wait([&] { return !page.Loading(); }));
  }

  // The account's basket lines on the server: sirano and tick, in line order.
  std::vector<std::vector<std::string>> OnTheServer() {
    // Reads the database directly, bypassing the page, so the result shows what the server really
    // stored.
    return f.Lines("SELECT sirano, sec FROM sepet WHERE carino = " + std::to_string(sbilgi.CARINO()) +
                   " ORDER BY sirano");
  }
  // The SIRANO values in the order of the page's table rather than the order on the server.
  std::vector<std::int32_t> LineNumbers() {
    std::vector<std::int32_t> lineNumbers;
    for (std::size_t i = 0; i < page.sepet.RecordCount(); ++i)
      lineNumbers.push_back(static_cast<std::int32_t>(page.sepet.FieldByName("SIRANO").LargeIntAt(i)));
    return lineNumbers;
  }
  std::vector<std::int64_t> Choices() {
    std::vector<std::int64_t> choices;
    for (std::size_t i = 0; i < page.sepet.RecordCount(); ++i)
      choices.push_back(page.sepet.FieldByName("SEC").LargeIntAt(i));
    return choices;
  }
  // Builds the calls expected when every line is set to secim. There is one call per line in table
  // order, and each carries sirano and the choice as text.
  std::vector<test::RecordedCall> TickCalls(std::int32_t secim) {
    std::vector<test::RecordedCall> calls;
    for (std::int32_t sirano : LineNumbers())
      calls.push_back({"SepetSecimGuncelle", {std::to_string(sirano), std::to_string(secim)}});
    return calls;
  }
  // Focuses the line on the named column, as a click of the user does.
  void Focus(std::size_t line, const char* alan) {
    page.cxGridDBTableView1.SetFocusedRow(line);
    // Column names are the view's name followed by the field, for example cxGridDBTableView1SEC.
    page.cxGridDBTableView1.SetFocusedColumn(std::string("cxGridDBTableView1") + alan);
  }
  // Points the connection at a port where nothing listens, so every later call from the page
  // fails. The database still keeps its data, so OnTheServer can still read it.
  void StopServer() { bagc.Params().Port = std::to_string(test::FreePort()); }
  std::vector<MessageWindow>& Messages() { return f.services.dialogs.shownDialogs; }
  std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const MessageWindow& m : Messages()) texts.push_back(m.text);
    return texts;
  }
  const std::string& Baslik() const { return pages.Page(1).caption; }

  test::SessionFixture f;
  Connection bagc;
  TSonucBilgisi sbilgi;
  EditState araedit;
  BusyAnimationState gifsepet;
  PageControlState pages;
  // Declared last because members are built in declaration order, so every state it refers to
  // already exists. It is also destroyed first, before those states go.
  BasketPage page{{bagc, sbilgi, araedit, gifsepet, pages}};
};

TEST_F(BasketPageTest, ShowingThePageLoadsTheBasketWithItsCaptionTotalsAndWarning) {
  f.Sql("UPDATE cari SET uyari = 'Lütfen muhasebeyi arayınız.' WHERE carino = 1");
  // The expected warning is fetched over a separate connection first, so the test compares against
  // whatever the server works out.
  const std::string warning = [&] {
    Connection connection(f.ConnectionParameters());
    connection.Open();
    TServerMethods1Client proxy(&connection);
    return proxy.CariVadeGunGecmismiBul(sbilgi.CARINO());
  }();
  page.lbluyarbakiye.SetCaption("eski uyarı");
  page.ssepetShow();
  // Right after ssepetShow the page is in its loading state: the animation is shown, the grid is
  // disabled and unbound, and the old warning is cleared.
  EXPECT_TRUE(gifsepet.Visible());
  EXPECT_FALSE(page.cxGrid2.Enabled());
  EXPECT_EQ(page.cxGridDBTableView1.DataSource(), nullptr);
  EXPECT_EQ(page.lbluyarbakiye.Caption(), "");
  ASSERT_TRUE(f.Wait([&] { return !page.Loading(); }));
  ASSERT_NE(warning.find("Lütfen muhasebeyi arayınız."), std::string::npos);
  // The warning arrives on its own, possibly after the load ends, so it has a wait of its own.
  ASSERT_TRUE(f.Wait([&] { return page.lbluyarbakiye.Caption() == warning; }));

  ASSERT_EQ(page.sepet.RecordCount(), OnTheServer().size());
  // The caption counts the lines, as in 3=Sepet, and the totals must match TickedLineTotals
  // computed over the same table.
  EXPECT_EQ(Baslik(), std::to_string(OnTheServer().size()) + "=Sepet");
  const LineTotals t = TickedLineTotals(page.sepet);
  EXPECT_GT(t.grandTotal, 0);
  EXPECT_EQ(page.aratoplaml.Caption(), FormatFloat(MoneyFormat, t.toplam));
  EXPECT_EQ(page.geneltoplaml.Caption(), FormatFloat(MoneyFormat, t.grandTotal));
  EXPECT_EQ(page.sepet.FieldByName("TUTAR").DisplayFormat(), MoneyFormat);
  EXPECT_TRUE(page.cxGrid2.Enabled());
  EXPECT_EQ(page.cxGridDBTableView1.DataSource(), &page.sepet);
  EXPECT_FALSE(page.cxGridDBTableView1.Locked());
  EXPECT_EQ(page.cxGridDBTableView1.FocusedRow(), 0u) << "the basket starts at its first line";
  EXPECT_FALSE(page.sepet.ControlsDisabled());
  EXPECT_FALSE(gifsepet.Visible());
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(BasketPageTest, ShowingThePageAgainWhileItLoadsStartsNoSecondLoad) {
  page.ssepetShow();
  page.ssepetShow();
  ASSERT_TRUE(f.Wait([&] { return !page.Loading(); }));
  // A second show while the first load runs must not start a second SepetVer2.
  EXPECT_EQ(f.server.Calls("SepetVer2").size(), 1u);
  // A reload asked for meanwhile follows the load instead of writing the table beside it.
  page.ssepetShow();
  page.SepetiYenile();
  // One call for this show and one for the reload queued behind it make three calls with the
  // first, and the table still ends with the server's lines.
  ASSERT_TRUE(f.Wait([&] { return f.server.Calls("SepetVer2").size() == 3u; }));
  EXPECT_EQ(page.sepet.RecordCount(), OnTheServer().size());
}

// The account is read when the page shows, on the user-interface thread: a change of customer
// during the load neither reaches the load nor races with it.
TEST_F(BasketPageTest, TheLoadAsksForTheAccountOfTheShowing) {
  const std::int32_t shown = sbilgi.CARINO();
  page.ssepetShow();
  // Changing the account after the show must not reach the request that is already under way.
  sbilgi.SetCARINO(shown + 1000);
  ASSERT_TRUE(f.Wait([&] { return !page.Loading(); }));
  ASSERT_EQ(f.server.Calls("SepetVer2").size(), 1u);
  EXPECT_THAT(f.server.Calls("SepetVer2")[0].values, ElementsAre(std::to_string(shown)));
  // The account is set back so that OnTheServer queries the account that was shown.
  sbilgi.SetCARINO(shown);
  EXPECT_EQ(page.sepet.RecordCount(), OnTheServer().size());
}

TEST_F(BasketPageTest, AFailedFirstLoadLeavesAUsablePage) {
  StopServer();
  ShowPage();
  // The warning's own thread tries as long as the load: eleven attempts each, every failure
  // shown; it ends without a warning.
  ASSERT_TRUE(f.Wait([&] { return f.services.dialogs.plainMessages.size() == 22; }));
  EXPECT_EQ(page.lbluyarbakiye.Caption(), "");
  EXPECT_TRUE(page.cxGrid2.Enabled());
  EXPECT_EQ(page.cxGridDBTableView1.DataSource(), &page.sepet);
  EXPECT_FALSE(gifsepet.Visible());
  EXPECT_FALSE(page.sepet.Active());
  // After a failed load the caption carries no count and the total shows zero, yet the grid is
  // enabled and bound.
  EXPECT_EQ(Baslik(), "Sepet");
  EXPECT_EQ(page.geneltoplaml.Caption(), FormatFloat(MoneyFormat, 0));
  EXPECT_THAT(MessageTexts(), ElementsAre(kConnectionFailed));
  Messages().clear();
  // With an inactive table, neither tick button shows anything. Only the order button reports that
  // there is nothing to send.
  page.Button4.Click();
  page.Button5.Click();
  page.Button1.Click();
  EXPECT_THAT(MessageTexts(), ElementsAre("Gönderilecek Parça Yok "));
}

TEST_F(BasketPageTest, TickingAndUntickingAllMakesOneCallPerLineInTableOrder) {
  ShowPage();
  ASSERT_EQ(page.sepet.RecordCount(), 3u);
  araedit.SetFocus();
  // Button5 sets every tick to 0 and Button4 sets every tick to 1, walking the table from its
  // first line, so three lines give three calls each time. Afterwards focus goes back to araedit.
  page.Button5.Click();
  EXPECT_THAT(f.server.Calls("SepetSecimGuncelle"), ElementsAreArray(TickCalls(0)));
  EXPECT_THAT(Choices(), ElementsAre(0, 0, 0));
  for (const auto& line : OnTheServer()) EXPECT_EQ(line[1], "0");
  EXPECT_EQ(page.geneltoplaml.Caption(), FormatFloat(MoneyFormat, 0));
  EXPECT_TRUE(araedit.Focused());

  page.Button4.Click();
  const auto all = f.server.Calls("SepetSecimGuncelle");
  ASSERT_EQ(all.size(), 6u);
  // The last three calls are those of Button4, in the same table order.
  EXPECT_THAT(std::vector(all.begin() + 3, all.end()), ElementsAreArray(TickCalls(1)));
  for (const auto& line : OnTheServer()) EXPECT_EQ(line[1], "1");
  EXPECT_EQ(page.geneltoplaml.Caption(), FormatFloat(MoneyFormat, TickedLineTotals(page.sepet).grandTotal));
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(BasketPageTest, ATickTheServerDidNotTakeIsUndoneAndTheWalkStops) {
  ShowPage();
  const std::vector<std::int64_t> once = Choices();
  const auto serverFirst = OnTheServer();
  const std::string totalBefore = page.geneltoplaml.Caption();
  StopServer();
  // After StopServer the first SepetSecimGuncelle fails. The tick in the table is put back, the
  // walk stops after one message and the total stays as it was.
  page.Button4.Click();
  EXPECT_EQ(Choices(), once);
  EXPECT_EQ(page.geneltoplaml.Caption(), totalBefore);
  EXPECT_THAT(MessageTexts(), ElementsAre(kConnectionFailed));
  Messages().clear();
  Focus(0, "SEC");
  page.cxGridDBTableView1.DblClick();
  EXPECT_EQ(Choices(), once);
  EXPECT_THAT(MessageTexts(), ElementsAre(kConnectionFailed));
  EXPECT_EQ(OnTheServer(), serverFirst);
  // No request reached the server, so the recorded calls stay empty.
  EXPECT_THAT(f.server.Calls("SepetSecimGuncelle"), IsEmpty());
}

TEST_F(BasketPageTest, ADoubleClickOnTheTickTogglesItAndElsewhereOpensTheChangeDialog) {
  ShowPage();
  const std::vector<std::int64_t> once = Choices();
  // On the SEC column a double-click flips the tick (1 - old) both in the table and on the server,
  // and refreshes the total without opening a window.
  Focus(0, "SEC");
  page.cxGridDBTableView1.DblClick();
  EXPECT_EQ(Choices()[0], 1 - once[0]);
  EXPECT_EQ(OnTheServer()[0][1], std::to_string(1 - once[0]));
  EXPECT_EQ(page.geneltoplaml.Caption(), FormatFloat(MoneyFormat, TickedLineTotals(page.sepet).grandTotal));
  EXPECT_EQ(f.services.dialogs.windowsShown, 0);

  // On any other column the double-click opens the change dialog once and sends nothing yet.
  Focus(1, "STOKADI");
  page.cxGridDBTableView1.DblClick();
  EXPECT_EQ(f.services.dialogs.windowsShown, 1);
  EXPECT_THAT(f.server.Calls("SepetGuncelle2"), IsEmpty());
}

TEST_F(BasketPageTest, AChangedLineSendsTheDialogsQuantityAndPriceWithTheLinesRates) {
  ShowPage();
  const std::size_t line = 1;
  const std::int32_t sirano = LineNumbers()[line];
  const auto alan = [&](const char* name) { return page.sepet.FieldByName(name).StringAt(line); };
  // The line's own first discount is formatted with '0.####' so it compares with the text the page
  // sends.
  const std::string oran1 = FormatFloat("0.####", page.sepet.FieldByName("INDIRIMORANI1").FloatAt(line));
  const std::string barkod = alan("BARKOD");
  const std::string stokadi = alan("STOKADI");
  // The dialog opens filled from the line with stokno 0. The test then sets quantity 7 and a first
  // discount of 20.
  f.services.dialogs.onWindow = [&](FormState& window) {
    auto& dialog = dynamic_cast<Tstokayarinti&>(window);
    EXPECT_EQ(dialog.stokno, 0);
    EXPECT_EQ(dialog.barkod.Caption(), barkod);
    EXPECT_EQ(dialog.adi.Caption(), stokadi);
    EXPECT_EQ(dialog.Label2.Caption(), "Fiyat:");
    EXPECT_FALSE(dialog.GridPanel2.Visible());
    dialog.adet.EditedByUser(7);
    dialog.edindirim1.SetValue(20);
    return mrOk;
  };
  Focus(line, "BARKOD");
  page.PopupMenu1.Choose("Deitir1");

  const auto calls = f.server.Calls("SepetGuncelle2");
  ASSERT_EQ(calls.size(), 1u);
  const auto& d = calls[0].values;
  EXPECT_EQ(d.at(2), "0");                      // stokno
  EXPECT_EQ(d.at(3), barkod);                   // barkod
  EXPECT_EQ(d.at(5), "7");                      // miktar
  // Position 8 carries the line's rate, so the 20 typed into the dialog does not reach this call.
  EXPECT_EQ(d.at(8), oran1);                    // ind1: the line's, not the dialog's 20
  EXPECT_EQ(d.at(10), std::to_string(sirano));  // _sepetsirano
  EXPECT_EQ(f.Lines("SELECT miktar FROM sepet WHERE sirano = " + std::to_string(sirano)).at(0).at(0), "7.0");
  EXPECT_EQ(page.sepet.FieldByName("MIKTAR").FloatAt(line), 7);
  // One reload shows the server's line whatever it answered.
  EXPECT_EQ(f.server.Calls("SepetVer2").size(), 2u);
}

TEST_F(BasketPageTest, ACancelledChangeSendsNothing) {
  ShowPage();
  // A cancelled dialog must send no change and cause no reload beyond the first load.
  f.services.dialogs.onWindow = [](FormState&) { return mrCancel; };
  Focus(0, "BARKOD");
  page.Deitir1Click();
  EXPECT_THAT(f.server.Calls("SepetGuncelle2"), IsEmpty());
  EXPECT_EQ(f.server.Calls("SepetVer2").size(), 1u);
}

TEST_F(BasketPageTest, DeletingALineAsksFirst) {
  ShowPage();
  const std::int32_t sirano = LineNumbers()[2];
  const std::string note =
      page.sepet.FieldByName("BARKOD").StringAt(2) + "-" + page.sepet.FieldByName("STOKADI").StringAt(2);
  Focus(2, "BARKOD");
  // The first attempt answers mrNo: nothing is sent, and the question is of kind 3 with No first
  // in the tab order.
  f.services.dialogs.answers = {mrNo};
  page.PopupMenu1.Choose("SatrSil1");
  EXPECT_THAT(f.server.Calls("SepetSatirSil"), IsEmpty());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Satırı silmek istiyor musunuz ");
  EXPECT_EQ(Messages()[0].kind, 3);
  EXPECT_EQ(Messages()[0].tabOrder.front(), MsgDlgBtn::No);

  Messages().clear();
  // The second attempt answers mrYes to the question and then mrOk to the success message.
  f.services.dialogs.answers = {mrYes, mrOk};
  Focus(2, "BARKOD");
  page.PopupMenu1.Choose("SatrSil1");
  const auto calls = f.server.Calls("SepetSatirSil");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].values.at(1), std::to_string(sirano));
  // The note is the barcode and the stock name joined by '-'.
  EXPECT_EQ(calls[0].values.at(2), note);
  EXPECT_THAT(MessageTexts(), ElementsAre("Satırı silmek istiyor musunuz ", "Satır silindi !"));
  EXPECT_EQ(page.sepet.RecordCount(), 2u);
  EXPECT_EQ(OnTheServer().size(), 2u);
  EXPECT_EQ(Baslik(), "2=Sepet");
}

TEST_F(BasketPageTest, DeletingTheWholeBasketAsksFirstAndNothingOnAnEmptyOne) {
  ShowPage();
  // Both mrNo and mrCancel count as a refusal to delete.
  for (int reply : {mrNo, mrCancel}) {
    f.services.dialogs.answers = {reply};
    page.PopupMenu1.Choose("HepsiniSil1");
  }
  EXPECT_THAT(f.server.Calls("SepetHepsiniSil"), IsEmpty());
  EXPECT_EQ(OnTheServer().size(), 3u);

  Messages().clear();
  f.services.dialogs.answers = {mrYes, mrOk};
  page.PopupMenu1.Choose("HepsiniSil1");
  EXPECT_EQ(f.server.Calls("SepetHepsiniSil").size(), 1u);
  EXPECT_THAT(MessageTexts(), ElementsAre("Tüm Sepeti Silmek İstiyor musunuz ", "Sepet Silindi !"));
  EXPECT_THAT(OnTheServer(), IsEmpty());
  EXPECT_EQ(page.sepet.RecordCount(), 0u);
  EXPECT_EQ(Baslik(), "0=Sepet");
  EXPECT_EQ(page.geneltoplaml.Caption(), FormatFloat(MoneyFormat, 0));

  Messages().clear();
  // On an empty basket the menu item asks nothing at all.
  page.PopupMenu1.Choose("HepsiniSil1");
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(BasketPageTest, AnOrderTakesExactlyTheTickedLinesAndLeavesTheOthers) {
  ShowPage();
  std::vector<std::string> tickedLines;
  std::vector<std::string> remainingItems;
  // Before ordering, the lines are split by their tick on the server into those to be ordered and
  // those to stay.
  for (const auto& line : OnTheServer()) (line[1] == "1" ? tickedLines : remainingItems).push_back(line[0]);
  ASSERT_FALSE(tickedLines.empty());
  ASSERT_FALSE(remainingItems.empty());
  page.lbluyarbakiye.SetCaption("Vadesi geçmiş borcunuz var");
  const std::string grandTotal = page.geneltoplaml.Caption();
  std::vector<std::string> choices;  // delivery state, cargo type, carrier
  f.services.dialogs.onWindow = [&](FormState& window) {
    auto& approval = dynamic_cast<TONAYSIP&>(window);
    EXPECT_EQ(approval.Label3.Caption(), "Vadesi geçmiş borcunuz var");
    EXPECT_NE(approval.Label2.Caption().find(grandTotal), std::string::npos);
    // The approval window shows the warning and the grand total. The test makes choices, presses
    // Button1, and records td, kt and KN, which must match the columns of the newest order.
    approval.boxkargo.ChosenByUser(0);
    approval.kargocombo.ChosenByUser(1);
    approval.aciklamagir.SetText("Öğleden önce lütfen");
    approval.Button1.Click();
    choices = {std::to_string(approval.td), std::to_string(approval.kt), std::to_string(approval.KN)};
    return approval.ModalResult();
  };
  page.Button1.Click();
  EXPECT_THAT(MessageTexts(), ElementsAre("Siparişiniz Gönderildi !"));
  const auto siparis = f.Lines(
      "SELECT idno, teslim, kargo_turu, kargo, aciklama FROM siparis WHERE carino = 1 ORDER BY idno DESC LIMIT 1");
  ASSERT_EQ(siparis.size(), 1u);
  EXPECT_EQ(std::vector(siparis[0].begin() + 1, siparis[0].begin() + 4), choices);
  EXPECT_EQ(siparis[0][4], "Öğleden önce lütfen");
  std::vector<std::string> orderLines;
  for (const auto& s :
       f.Lines("SELECT sepet_sirano FROM siparis_satir WHERE idno = " + siparis[0][0] + " ORDER BY sepet_sirano")) {
    orderLines.push_back(s[0]);
  }
  // The order's lines must be exactly the ticked sirano values, and only the unticked lines stay
  // in the basket.
  EXPECT_EQ(orderLines, tickedLines);
  std::vector<std::string> inBasket;
  for (const auto& line : OnTheServer()) inBasket.push_back(line[0]);
  EXPECT_EQ(inBasket, remainingItems);
  EXPECT_EQ(page.sepet.RecordCount(), remainingItems.size());
  EXPECT_EQ(Baslik(), std::to_string(remainingItems.size()) + "=Sepet");
}

TEST_F(BasketPageTest, NothingTickedGivesAWarningAndNoCall) {
  ShowPage();
  // Button5 unticks every line first, so the order finds nothing to send. No window opens and
  // neither TeslimVer nor SiparisKaydet is called.
  page.Button5.Click();
  page.Button1.Click();
  EXPECT_THAT(MessageTexts(), ElementsAre("Gönderilecek Parça Yok "));
  EXPECT_EQ(f.services.dialogs.windowsShown, 0);
  EXPECT_THAT(f.server.Calls("TeslimVer"), IsEmpty());
  EXPECT_THAT(f.server.Calls("SiparisKaydet"), IsEmpty());
}

TEST_F(BasketPageTest, SayingNoInTheApprovalWindowSendsNothing) {
  ShowPage();
  f.services.dialogs.onWindow = [](FormState& window) {
    // Button2 closes the approval window with its modal result, which the handler passes back to
    // the page.
    dynamic_cast<TONAYSIP&>(window).Button2.Click();
    return window.ModalResult();
  };
  page.Button1.Click();
  EXPECT_THAT(f.server.Calls("SiparisKaydet"), IsEmpty());
  EXPECT_EQ(OnTheServer().size(), 3u);
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(BasketPageTest, TheExportHoldsTheVisibleColumnsAndTheLines) {
  ShowPage();
  page.cxGridDBTableView1.SetColumnVisible("cxGridDBTableView1VEREN", false);
  page.cxGridDBTableView1.SetColumnVisible("cxGridDBTableView1MARKA", true);
  const std::filesystem::path folder = f.folder.path();
  // The save dialog answers with an .xlsx name, but the file is checked under sepet.xls.
  f.services.dialogs.saveAnswers.push_back((folder / "sepet.xlsx").string());
  page.Button2.Click();
  ASSERT_EQ(f.services.dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(f.services.dialogs.saveRequests[0].filterPattern, "*.xls*");
  ASSERT_TRUE(std::filesystem::exists(folder / "sepet.xls"));
  const test::ReadBackFile file = test::Read(folder / "sepet.xls");
  ASSERT_EQ(file.lines, 1 + page.sepet.RecordCount());
  std::vector<std::string> captions;
  for (const auto& cell : file.cells[0]) captions.push_back(std::get<std::string>(cell));
  std::vector<std::string> shownItems;
  // The header row must equal the captions of the visible columns in view order, after VEREN is
  // hidden and MARKA is shown.
  for (std::size_t sira : page.cxGridDBTableView1.VisibleColumns())
    shownItems.push_back(page.cxGridDBTableView1.ColumnAt(sira).HeaderText());
  EXPECT_EQ(captions, shownItems);
  EXPECT_THAT(captions, testing::Contains("Marka"));
  EXPECT_THAT(captions, testing::Not(testing::Contains("Veren")));
  const auto column = [&](const char* baslik) {
    // Gives the index of a caption in the header row, so each data cell can be found by its
    // caption.
    return static_cast<std::size_t>(std::find(captions.begin(), captions.end(), baslik) - captions.begin());
  };
  for (std::size_t line = 0; line < page.sepet.RecordCount(); ++line) {
    const auto& cells = file.cells[line + 1];
    EXPECT_EQ(std::get<std::string>(cells[column("Stok Açıklama")]), page.sepet.FieldByName("STOKADI").StringAt(line));
    EXPECT_DOUBLE_EQ(std::get<double>(cells[column("Miktar")]), page.sepet.FieldByName("MIKTAR").FloatAt(line));
    EXPECT_DOUBLE_EQ(std::get<double>(cells[column("Tutar")]), page.sepet.FieldByName("TUTAR").FloatAt(line));
  }
}

}  // namespace
}  // namespace zorvat
