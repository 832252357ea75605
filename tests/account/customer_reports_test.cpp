// The popup menu of the customer list against the reference server: the three report
// documents written into the Documents folder and opened (on the focused customer, with the
// dates of "Tarih Seç"), what keeps a report from running, an earlier report that cannot be
// removed, a missing Documents folder, streams that do not come whole, and the focused
// customer's order balances.
#include "account/customer_reports.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <span>

#include "account/customer_selection.h"
#include "history/date_dialog.h"
#include "history/order_balances.h"
#include "net/connection.h"
#include "platform/folders.h"
#include "protocol/base64.h"
#include "services/message.h"
#include "tests/server/result_checks.h"
#include "tests/support/session_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

namespace fs = std::filesystem;
using test::FilesIn;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The days the user picks in "Tarih Seç" (1 October and 1 December 2026).
constexpr double kFirstDay = 46296;
// kLastDay is 61 days after kFirstDay. The one-date reports send kFirstDay twice, while the sales
// table sends both days, and this is how the expectations tell the two dialogs apart.
constexpr double kLastDay = 46357;

// What the date dialog showed when it was asked.
struct DateQuestion {
  // True when both the second date picker and its label were visible, that is, when the report
  // asked for a range.
  bool secondDateShown = false;
};

// Each test gets a DEMO-MURAT session fixture, a connection on its parameters, that user's record,
// and a customer list that saves reports into the fixture's Belgeler folder with the fixture's
// today as its clock.
class CustomerReportsTest : public testing::Test {
 protected:
  CustomerReportsTest()
      : bag(f.ConnectionParameters()),
        sbilgi(f.RecordOf("DEMO-MURAT")),
        belgeler(f.folder.Folder("Belgeler")),
        seccari(bag, sbilgi, {belgeler, [] { return test::SessionFixture::kToday; }}) {
    // The tests focus rows only after this click, so the list window is prepared before any test
    // body runs.
    seccari.sBitBtn2.Click();
  }

  // Plays the user of "Tarih Seç": picks the two days and presses "Seç" when `ok`, else
  // closes it with its close box.
  void AnswerDates(bool ok) {
    // Stands in for the modal dialog. It records what was shown, sets both days as a user would,
    // and returns mrOk only when "Seç" left the window with mrOk; any other result becomes
    // mrCancel.
    f.services.dialogs.onWindow = [this, ok](FormState& window) {
      auto& tarihsec = dynamic_cast<Ttarihsec&>(window);
      questions.push_back({tarihsec.DateTimePicker2.Visible() && tarihsec.Label2.Visible()});
      // Both days are set even when ok is false, so a cancelling test shows that the dates alone
      // start nothing.
      tarihsec.DateTimePicker1.EditedByUser(kFirstDay);
      tarihsec.DateTimePicker2.EditedByUser(kLastDay);
      if (ok) tarihsec.Button1.Click();
      return tarihsec.ModalResult() == mrOk ? mrOk : mrCancel;
    };
  }

  // Focuses the list's row of the customer; his CARINO.
  std::int32_t FocusRow(std::size_t row) {
    // Reads the focused record's CARINO as a large int and narrows it to the int32 the report
    // calls take.
    seccari.cxGrid1DBTableView1.SetFocusedRow(row);
    return static_cast<std::int32_t>(Column("CARINO").LargeIntAt(*seccari.cxGrid1DBTableView1.FocusedRecord()));
  }
  std::string Focused(const char* alan) const {
    return Column(alan).StringAt(*seccari.cxGrid1DBTableView1.FocusedRecord());
  }
  const Field& Column(const char* alan) const { return seccari.CARILER.FieldByName(alan); }

  // Mirrors the name a report is saved under, the report number plus the customer number: report 6
  // on customer 1234 becomes rapor1240.pdf.
  fs::path Report(std::int32_t number) const { return belgeler / ("rapor" + std::to_string(number) + ".pdf"); }
  // Joins each recorded RaporGetir call's values with commas, so a call reads as number, number,
  // Sirano, customer, representative, first day, last day.
  std::vector<std::string> ReportCalls() const {
    std::vector<std::string> calls;
    for (const test::RecordedCall& call : f.server.Calls("RaporGetir")) {
      std::string text;
      for (const std::string& value : call.values) text += (text.empty() ? "" : ",") + value;
      calls.push_back(text);
    }
    return calls;
  }
  std::string Sirano() const { return std::to_string(sbilgi.Sirano()); }

  // Declared before the members built from it, so the fixture already exists when bag, sbilgi,
  // belgeler and seccari read from it.
  test::SessionFixture f{"DEMO-MURAT"};
  Connection bag;
  TSonucBilgisi sbilgi;
  fs::path belgeler;
  Tseccari seccari;
  std::vector<DateQuestion> questions;
};

// Checks the four items in order by name and caption, and that the grid's popupMenu points at this
// very menu.
TEST_F(CustomerReportsTest, TheListHasThePopupMenu) {
  std::vector<std::string> items;
  for (const MenuItemState& item : seccari.PopupMenu1.Items()) items.push_back(item.name + " " + item.caption);
  EXPECT_THAT(items, ElementsAre("C1 Cari Özeti Göster", "CariAlSatTablosuSatcl1 Cari Alış Satış Tablosu (Satıcılı)",
                                 "CariTopluAlacakVadeleri1 Cari Toplu Alacak Vadeleri", "B1 Bakiyelerini Göster"));
  EXPECT_EQ(seccari.cxGrid1DBTableView1.popupMenu, &seccari.PopupMenu1);
}

// An earlier summary of the customer is replaced; no temporary file stays.
TEST_F(CustomerReportsTest, CariOzetiWritesTheFocusedCustomersSummaryAndOpensIt) {
  // The stale file sits exactly at the path the new report takes; lexically_relative turns that
  // path into one under the fixture folder for Write.
  const std::int32_t carino = FocusRow(3);
  f.folder.Write(Report(6 + carino).lexically_relative(f.folder.path()), "eski rapor");
  AnswerDates(true);
  seccari.PopupMenu1.Choose("C1");

  // Asserted first because the expectations below depend on the dialog being answered once; C1
  // asks for one date only.
  ASSERT_THAT(questions, ElementsAre(testing::Field(&DateQuestion::secondDateShown, false)));
  // With only one date asked, kFirstDay is sent as both the first and the last day.
  EXPECT_THAT(ReportCalls(), ElementsAre("6,6," + Sirano() + "," + std::to_string(carino) + "," + Focused("SATICISI") +
                                         ",46296,46296"));
  const fs::path report = Report(6 + carino);
  // Only the report file remains: the old content was replaced and no temporary file was left
  // beside it.
  EXPECT_THAT(FilesIn(belgeler), ElementsAre(report.filename().string()));
  const std::string text = test::PdfText(test::TemporaryFolder::Read(report));
  EXPECT_THAT(text, HasSubstr("Cari Özeti"));
  EXPECT_THAT(text, HasSubstr(Focused("CARIADI")));
  EXPECT_THAT(text, HasSubstr(Focused("CARIKOD")));
  EXPECT_THAT(f.services.shell.opened, ElementsAre(Utf8Text(report)));
  EXPECT_THAT(f.services.dialogs.plainMessages, IsEmpty());
  EXPECT_FALSE(bag.Connected());
}

// The session's CARINO is the customer chosen before (or 0 while choosing): the report is
// still the focused customer's.
TEST_F(CustomerReportsTest, TheSalesTableReportsOnTheFocusedCustomerNotTheSessions) {
  // The session is given row 0's customer and then row 5 is focused, so a report built from the
  // session's CARINO would name the wrong customer.
  const std::int32_t chosenBefore = FocusRow(0);
  const std::string chosenName = Focused("CARIADI");
  sbilgi.SetCARINO(chosenBefore);
  const std::int32_t carino = FocusRow(5);
  AnswerDates(true);
  seccari.PopupMenu1.Choose("CariAlSatTablosuSatcl1");

  ASSERT_THAT(questions, ElementsAre(testing::Field(&DateQuestion::secondDateShown, true)));
  EXPECT_THAT(ReportCalls(), ElementsAre("7,7," + Sirano() + "," + std::to_string(carino) + "," + Focused("SATICISI") +
                                         ",46296,46357"));
  const fs::path report = Report(7 + carino);
  ASSERT_THAT(f.services.shell.opened, ElementsAre(Utf8Text(report)));
  const std::string text = test::PdfText(test::TemporaryFolder::Read(report));
  EXPECT_THAT(text, HasSubstr("Cari Alış Satış Tablosu (Satıcılı)"));
  EXPECT_THAT(text, HasSubstr(Focused("CARIADI")));
  // The earlier customer's name must not appear, which catches a report drawn on the session's
  // customer.
  EXPECT_THAT(text, Not(HasSubstr(chosenName)));
  EXPECT_EQ(sbilgi.CARINO(), chosenBefore) << "a report chooses no customer";
}

// Number 6 on customer 0, whatever row is focused or none; the representative's name only
// for a representative of kind 1.
TEST_F(CustomerReportsTest, TheDueDatesOfAllCustomersAreReportSixOnCustomerZero) {
  // Kind 1 sends its representative name, MURAT; kinds 2 and 0 send a single dot.
  const struct {
    int kind;
    const char* saticiadi;
  } kinds[] = {{1, "MURAT"}, {2, "."}, {0, "."}};
  AnswerDates(true);
  // A search that matches nothing, followed by Enter, leaves no row focused, and this report must
  // run anyway.
  seccari.NEdit1.Type("QQQXYZ\r");
  ASSERT_EQ(seccari.cxGrid1DBTableView1.FocusedRecord(), std::nullopt);
  for (const auto& kind : kinds) {
    sbilgi.SetMusteriTipi(kind.kind);
    seccari.PopupMenu1.Choose("CariTopluAlacakVadeleri1");
    // The customer is always 0 here; back() picks the call made for this kind.
    EXPECT_EQ(ReportCalls().back(), "6,6," + Sirano() + ",0," + kind.saticiadi + ",46296,46296") << kind.kind;
  }
  EXPECT_THAT(questions, testing::Each(testing::Field(&DateQuestion::secondDateShown, false)));
  // All three runs write the same rapor6.pdf, since 6 plus customer 0 is 6, and each run replaces
  // the previous file.
  EXPECT_THAT(FilesIn(belgeler), ElementsAre("rapor6.pdf"));
  EXPECT_THAT(test::PdfText(test::TemporaryFolder::Read(Report(6))), HasSubstr("Cari Toplu Alacak Vadeleri"));
  EXPECT_THAT(f.services.shell.opened, testing::Each(Utf8Text(Report(6))));
  EXPECT_EQ(f.services.shell.opened.size(), 3u);
}

// The close box yields mrCancel: each item shows the dialog once and then neither calls the server
// nor writes a file.
TEST_F(CustomerReportsTest, ADateDialogClosedWithoutSecAsksNothing) {
  FocusRow(2);
  AnswerDates(false);
  for (const char* item : {"C1", "CariAlSatTablosuSatcl1", "CariTopluAlacakVadeleri1"}) {
    seccari.PopupMenu1.Choose(item);
  }
  EXPECT_EQ(questions.size(), 3u);
  EXPECT_THAT(ReportCalls(), IsEmpty());
  EXPECT_THAT(FilesIn(belgeler), IsEmpty());
  EXPECT_THAT(f.services.shell.opened, IsEmpty());
}

// A row whose CARINO is 0, or no row at all: neither report on one customer asks for dates.
TEST_F(CustomerReportsTest, NoReportOnOneCustomerWithoutAFocusedPositiveCustomer) {
  // Row 1's CARINO is set to 0 through the dataset, so a row is focused but names no positive
  // customer.
  AnswerDates(true);
  FocusRow(1);
  seccari.CARILER.MoveTo(*seccari.cxGrid1DBTableView1.FocusedRecord());
  seccari.CARILER.Edit();
  seccari.CARILER.FieldByName("CARINO").SetAsLargeInt(0);
  seccari.CARILER.Post();
  seccari.PopupMenu1.Choose("C1");
  seccari.PopupMenu1.Choose("CariAlSatTablosuSatcl1");

  // The search then clears the focus to cover the case with no row; B1 is tried as well and must
  // not fetch balances.
  seccari.NEdit1.Type("QQQXYZ\r");
  seccari.PopupMenu1.Choose("C1");
  seccari.PopupMenu1.Choose("CariAlSatTablosuSatcl1");
  seccari.PopupMenu1.Choose("B1");

  // Not even the date dialog opens: the customer check comes before it.
  EXPECT_EQ(f.services.dialogs.windowsShown, 0);
  EXPECT_THAT(ReportCalls(), IsEmpty());
  EXPECT_THAT(f.server.Calls("BakiyelerVer2"), IsEmpty());
}

// A folder of the report's name stands for a report that a viewer holds open: the new one
// goes beside it and is what opens, never the stale one.
TEST_F(CustomerReportsTest, AnEarlierReportThatCannotBeRemovedGivesAFreshNameThatOpens) {
  // A folder holding a file stands at the report's name, so it cannot be removed the way a file
  // can.
  const std::int32_t carino = FocusRow(4);
  const fs::path held = Report(6 + carino);
  f.folder.Write(held.lexically_relative(f.folder.path()) / "icinde", "tutuluyor");
  AnswerDates(true);
  seccari.PopupMenu1.Choose("C1");
  // Choosing twice shows the numbering continues, (2) for the first run and (3) for the second,
  // while the held folder stays.
  seccari.PopupMenu1.Choose("C1");

  const std::string name = "rapor" + std::to_string(6 + carino);
  EXPECT_THAT(FilesIn(belgeler), ElementsAre(name + " (2).pdf", name + " (3).pdf", name + ".pdf"));
  EXPECT_THAT(f.services.shell.opened,
              ElementsAre(Utf8Text(belgeler / (name + " (2).pdf")), Utf8Text(belgeler / (name + " (3).pdf"))));
  EXPECT_THAT(test::PdfText(test::TemporaryFolder::Read(belgeler / (name + " (3).pdf"))),
              HasSubstr(Focused("CARIADI")));
  EXPECT_TRUE(fs::is_directory(held));
}

TEST_F(CustomerReportsTest, WithoutADocumentsFolderTheUserIsToldAndNothingIsWritten) {
  // A second list on the same connection and record, whose environment has an empty documents
  // folder.
  Tseccari withoutFolder(bag, sbilgi, {fs::path(), [] { return test::SessionFixture::kToday; }});
  withoutFolder.sBitBtn2.Click();
  withoutFolder.cxGrid1DBTableView1.SetFocusedRow(2);
  AnswerDates(true);
  for (const char* item : {"C1", "CariAlSatTablosuSatcl1", "CariTopluAlacakVadeleri1"}) {
    SCOPED_TRACE(item);
    // Cleared for each item, so every menu choice must show exactly one error dialog with a single
    // OK button.
    f.services.dialogs.shownDialogs.clear();
    withoutFolder.PopupMenu1.Choose(item);
    ASSERT_EQ(f.services.dialogs.shownDialogs.size(), 1u);
    const MessageWindow& message = f.services.dialogs.shownDialogs[0];
    EXPECT_EQ(message.text, "Belgeler klasörünüz bulunamadığı için rapor kaydedilemedi !");
    EXPECT_EQ(message.kind, kError);
    ASSERT_EQ(message.buttons.size(), 1u);
    EXPECT_EQ(message.buttons[0].result, mrOk);
  }
  // The folder check comes before the server: no RaporGetir call is made and nothing is opened.
  EXPECT_THAT(ReportCalls(), IsEmpty());
  EXPECT_THAT(f.services.shell.opened, IsEmpty());
}

TEST_F(CustomerReportsTest, AConnectionThatCannotOpenEndsTheReportWithItsError) {
  FocusRow(2);
  AnswerDates(true);
  // Moved to a port from FreePort after the fixture was built, so opening the connection fails
  // once the dates are answered.
  bag.Params().Port = std::to_string(test::FreePort());
  seccari.PopupMenu1.Choose("C1");
  // The failure reaches the user as one plain message, and no file is left behind.
  EXPECT_EQ(f.services.dialogs.plainMessages.size(), 1u);
  EXPECT_THAT(f.services.shell.opened, IsEmpty());
  EXPECT_THAT(FilesIn(belgeler), IsEmpty());
}

// The window opens maximised for the focused customer on a copy of the session record, with
// the columns of a representative's customer list.
TEST_F(CustomerReportsTest, BakiyeleriniGosterOpensTheFocusedCustomersBalances) {
  // Asks the reference database for the lowest customer of representative 1 with an open order
  // line, so the chosen customer surely has balances to show.
  const std::string withBalances = f.Lines(
      "SELECT min(o.carino) FROM siparis o JOIN cari c ON c.carino = o.carino JOIN siparis_satir ss ON ss.idno = "
      "o.idno WHERE c.satici_no = 1 AND ss.kalan > 0")[0][0];
  std::int32_t carino = 0;
  // Focuses rows in turn until the focused CARINO matches; the assert below fails when no row
  // holds that customer.
  for (std::size_t row = 0; row < seccari.cxGrid1DBTableView1.RowCount() && std::to_string(carino) != withBalances;
       ++row) {
    carino = FocusRow(row);
  }
  ASSERT_EQ(std::to_string(carino), withBalances);
  const std::int32_t sessionCustomer = sbilgi.CARINO();
  std::vector<std::int64_t> lineCustomers;
  BalancesUse use = BalancesUse::Modal;
  // Reads the window's use and every line's CARINO, then closes the window with mrCancel.
  f.services.dialogs.onWindow = [&](FormState& window) {
    auto& balances = dynamic_cast<Tbakiyesiparisler&>(window);
    use = balances.Use();
    const Field& field = balances.bakiyesepet.FieldByName("CARINO");
    for (std::size_t i = 0; i < balances.bakiyesepet.RecordCount(); ++i) lineCustomers.push_back(field.LargeIntAt(i));
    return mrCancel;
  };
  seccari.PopupMenu1.Choose("B1");

  EXPECT_EQ(use, BalancesUse::CustomerList);
  // Exactly one BakiyelerVer2 call, carrying the focused customer's number.
  EXPECT_THAT(f.server.Calls("BakiyelerVer2"), ElementsAre(test::RecordedCall{"BakiyelerVer2", {withBalances}}));
  ASSERT_THAT(lineCustomers, Not(IsEmpty()));
  EXPECT_THAT(lineCustomers, testing::Each(carino));
  EXPECT_EQ(sbilgi.CARINO(), sessionCustomer) << "the session's own record is left as it was";
}

// RaporIndir on a server that answers RaporGetir as told, with an earlier report there.
struct ReportOnAStub {
  // The stub gives every request the same answer, whatever its method and body. The session number
  // is 41, and rapor1240.pdf already holds an earlier report.
  explicit ReportOnAStub(test::StubAnswer answer)
      : server([answer](const std::string&, const std::string&) { return answer; }) {
    bag.Params().HostName = "127.0.0.1";
    bag.Params().Port = std::to_string(server.Port());
    bilgi.SetSirano(41);
    belgeler.Write("rapor1240.pdf", "eski rapor");
  }

  test::ScriptedServices services;
  test::TemporaryFolder belgeler;
  test::StubServer server;
  Connection bag;
  TSonucBilgisi bilgi;
  // The clock returns the same day as kLastDay, and reports are saved into the temporary folder.
  CustomerReports reports{bag, bilgi, {belgeler.path(), [] { return 46357.0; }}};
};

// Encodes the bytes of the text as Base64, the form in which the stub's result carries the report.
std::string Base64Of(const std::string& text) {
  return Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Each answer is one way a report fails to arrive whole: an empty stream, an announced length that
// differs from the bytes sent, or an error status. The folder must end up empty even though
// rapor1240.pdf was written first, and no message may appear.
TEST(RaporIndir, AReportThatDoesNotComeWholeLeavesNoFileAndOpensNothingSilently) {
  const std::string pdf = "%PDF-1.4 rapor";
  const struct {
    const char* name;
    test::StubAnswer answer;
  } answers[] = {
      {"nothing: length 0", {200, R"({"result":[0,""]})"}},
      {"announced longer than sent", {200, R"({"result":[999,")" + Base64Of(pdf) + R"("]})"}},
      {"announced shorter than sent", {200, R"({"result":[4,")" + Base64Of(pdf) + R"("]})"}},
      {"the call fails", {500, R"({"error":"Cari hesap bulunamadı: 1234"})"}},
  };
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.name);
    // A fresh stub for each case, so Requests counts only that case's call.
    ReportOnAStub stub(answer.answer);
    stub.reports.RaporIndir(6, 1234, "MURAT KAYA", 46357, 46357);
    EXPECT_THAT(FilesIn(stub.belgeler.path()), IsEmpty());
    EXPECT_THAT(stub.services.shell.opened, IsEmpty());
    EXPECT_THAT(stub.services.dialogs.plainMessages, IsEmpty());
    EXPECT_THAT(stub.services.dialogs.shownDialogs, IsEmpty());
    ASSERT_EQ(stub.server.Requests().size(), 1u);
    EXPECT_EQ(stub.server.Requests()[0].method, "RaporGetir");
    // The body carries the report number twice, the session's 41, the customer, the name and both
    // days.
    EXPECT_EQ(stub.server.Requests()[0].body, R"({"_parameters":[6,6,41,1234,"MURAT KAYA",46357,46357]})");
  }
}

TEST(RaporIndir, AWholeReportIsSavedUnderTheSumOfItsNumbers) {
  const std::string pdf = "%PDF-1.4 rapor";
  // The announced length equals the number of bytes sent, the one case of a whole report.
  ReportOnAStub stub({200, R"({"result":[)" + std::to_string(pdf.size()) + R"(,")" + Base64Of(pdf) + R"("]})"});
  // 6 plus 1234 gives rapor1240.pdf, the name the earlier report already had, so the read below
  // also shows that the earlier file was replaced.
  EXPECT_EQ(stub.reports.ReportPath(6, 1234), stub.belgeler.path() / "rapor1240.pdf");
  stub.reports.RaporIndir(6, 1234, "MURAT KAYA", 46357, 46357);
  EXPECT_EQ(test::TemporaryFolder::Read(stub.belgeler.path() / "rapor1240.pdf"), pdf);
  EXPECT_THAT(stub.services.shell.opened, ElementsAre(Utf8Text(stub.belgeler.path() / "rapor1240.pdf")));
}

}  // namespace
}  // namespace zorvat
