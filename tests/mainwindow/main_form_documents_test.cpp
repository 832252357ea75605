// A statement line's document through the main window: the statement page's lines open
// the invoice and the collection behind them; the invoice window loaded, filled and shown once; the collection window
// with "PDF Al" only for a card payment, whose receipt goes into the environment's Documents folder; a window whose
// lines could not be fetched does not open, and a server error reaches the caller's handler before any window shows.
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

#include "base/formats.h"
#include "history/collection_detail.h"
#include "history/invoice_detail.h"
#include "mainwindow/main_form.h"
#include "net/connection_check.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// This fixture sets up the same DEMO-AHMET window as the basket tests.
class DocumentWindowsTest : public testing::Test {
 protected:
  DocumentWindowsTest() : form(f.Environment()) {
    form.bagc.Params() = f.ConnectionParameters();
    form.sbilgi.Kopyala(f.RecordOf("DEMO-AHMET"));
    form.SetUpByUserKind();
  }

  // Returns the first row's first column as an int.
  std::int32_t Number(const std::string& query) const { return std::stoi(f.Lines(query)[0][0]); }
  std::string Carino() const { return std::to_string(form.sbilgi.CARINO()); }
  // Collects the texts of the shown message dialogs, in the order they appeared.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const MessageWindow& window : f.services.dialogs.shownDialogs) texts.push_back(window.text);
    return texts;
  }
  // Moves the main connection to the port test::FreePort returns. After that, the tests below
  // expect kConnectionFailed for each window.
  void StopServer() { form.bagc.Params().Port = std::to_string(test::FreePort()); }

  test::SessionFixture f;
  TForm1 form;
};

// Every invoice and collection line of the customer's statement opens its own document.
TEST_F(DocumentWindowsTest, TheStatementsLinesOpenTheirDocuments) {
  // Activating the statement page starts its load; gifekstre is visible while the load runs.
  form.sPageControl1.SetActivePage("sccariekstre");
  ASSERT_TRUE(f.Wait([&] { return !form.gifekstre.Visible(); }));
  std::vector<std::string> opened;
  // Invoice windows are recorded by their document number and collection windows by whether they
  // have entries. Cancelling closes each window before the next row.
  f.services.dialogs.onWindow = [&](FormState& window) {
    if (auto* invoice = dynamic_cast<Tayrinti_fatura*>(&window)) opened.push_back("F " + invoice->_evrakno.Caption());
    if (auto* collection = dynamic_cast<Tayrinti_tahsilat*>(&window)) {
      opened.push_back("T " + std::to_string(collection->TAH.RecordCount() > 0));
    }
    return mrCancel;
  };
  std::vector<std::string> expected;
  const MemTable& statement = form.statement.EKSTRE;
  // Each row's TURADI decides what should open. A type containing "Fatura" expects the invoice
  // with that document number, and exactly "Tahsilat" or "Tediye" expects a collection with
  // entries. Any other row expects nothing, so a window opened for it makes the two lists differ.
  for (std::size_t row = 0; row < statement.RecordCount(); ++row) {
    const std::string turadi = statement.FieldByName("TURADI").StringAt(row);
    const std::string evrak = statement.FieldByName("EVRAK").StringAt(row);
    if (turadi.find("Fatura") != std::string::npos) expected.push_back("F " + evrak);
    if (turadi == "Tahsilat" || turadi == "Tediye") expected.push_back("T 1");
    form.statement.cxGridDBTableView4.SetFocusedRow(row);
    form.statement.cxGridDBTableView4.DblClick();
  }
  EXPECT_EQ(opened, expected);
  // Requiring at least two documents makes sure the loop actually exercised the opening of
  // windows.
  EXPECT_GE(expected.size(), 2u);
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(DocumentWindowsTest, TheInvoiceWindowShowsTheInvoiceLoadedAndFilled) {
  const std::int32_t idno = Number("SELECT idno FROM fatura WHERE carino = " + Carino() + " ORDER BY idno");
  // The document number is the series followed by the zero-padded six-digit sequence; for example,
  // series "A" with sequence 42 gives "A000042".
  const std::vector<std::string> invoice = f.Lines(
      "SELECT evrak_seri || printf('%06d', evrak_sira), kdvdahil FROM fatura WHERE idno = " + std::to_string(idno))[0];
  const std::string evrakno = invoice[0];
  const double kdvdahil = std::stod(invoice[1]);
  f.services.dialogs.onWindow = [&](FormState& window) {
    auto& invoice = dynamic_cast<Tayrinti_fatura&>(window);
    EXPECT_GT(invoice.fatura.RecordCount(), 0u);
    EXPECT_EQ(invoice._evrakno.Caption(), evrakno);
    EXPECT_EQ(invoice.geneltoplaml.Caption(), FormatFloat(MoneyFormat, kdvdahil));
    EXPECT_FALSE(form.bagc.Connected()) << "the main connection is closed while the window is open";
    return mrCancel;
  };
  // One FaturaGetir call brings the header and one FaturaAltGetir call brings the lines; no other
  // call of either is expected.
  form.FaturaAyrintiGoster(idno);
  EXPECT_EQ(f.services.dialogs.windowsShown, 1);
  EXPECT_EQ(f.server.Calls("FaturaGetir").size(), 1u);
  EXPECT_EQ(f.server.Calls("FaturaAltGetir").size(), 1u);
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(DocumentWindowsTest, ACardPaymentsReceiptGoesIntoTheDocumentsFolderAndOpens) {
  const std::int32_t idno =
      Number("SELECT tahsilat_idno FROM sanal_pos WHERE carino = " + Carino() + " ORDER BY sirano");
  const std::filesystem::path belgeler = f.Environment().documentsFolder;
  // The documents folder is created beforehand so the receipt can be written there.
  std::filesystem::create_directories(belgeler);
  std::filesystem::path receipt;
  f.services.dialogs.onWindow = [&](FormState& window) {
    auto& collection = dynamic_cast<Tayrinti_tahsilat&>(window);
    EXPECT_GT(collection.TAH.RecordCount(), 0u);
    EXPECT_TRUE(collection.belgeyaz.Visible());
    // The collection window works on the main form's own connection object, not on a copy.
    EXPECT_EQ(&collection.con, &form.bagc);
    // Clicking "PDF Al" writes the receipt; ReceiptPath then tells where it went.
    collection.belgeyaz.Click();
    receipt = collection.ReceiptPath();
    return mrCancel;
  };
  form.TahsilatAyrintiGoster(idno);

  EXPECT_EQ(f.services.dialogs.windowsShown, 1);
  EXPECT_EQ(receipt.parent_path(), belgeler);
  // The first four bytes of a PDF file are "%PDF".
  std::ifstream file(receipt, std::ios::binary);
  std::string start(4, '\0');
  file.read(start.data(), 4);
  EXPECT_EQ(start, "%PDF");
  // The shell is asked to open exactly that receipt, and nothing else.
  EXPECT_THAT(f.services.shell.opened, ElementsAre(receipt.string()));
  EXPECT_FALSE(form.bagc.Connected());
}

TEST_F(DocumentWindowsTest, ACollectionWithoutACardPaymentHasNoPdfAl) {
  // This selects a collection with no sanal_pos row, meaning no card payment.
  const std::int32_t idno = Number("SELECT t.idno FROM tahsilat t WHERE t.carino = " + Carino() +
                                   " AND NOT EXISTS (SELECT 1 FROM sanal_pos p WHERE p.tahsilat_idno = t.idno)");
  bool pdfAl = true;
  f.services.dialogs.onWindow = [&](FormState& window) {
    auto& collection = dynamic_cast<Tayrinti_tahsilat&>(window);
    pdfAl = collection.belgeyaz.Visible();
    // The amount column is shown in MoneyFormat.
    EXPECT_EQ(collection.TAH.FieldByName("Tutar").DisplayFormat(), MoneyFormat);
    return mrCancel;
  };
  form.TahsilatAyrintiGoster(idno);
  EXPECT_EQ(f.services.dialogs.windowsShown, 1);
  EXPECT_FALSE(pdfAl);
}

// After a failed connection test, which has said so once: the invoice window, whose totals
// need its lines, does not open; the collection window opens with no entries and no "PDF Al".
TEST_F(DocumentWindowsTest, AfterAFailedConnectionTestOnlyTheCollectionWindowOpensEmpty) {
  const std::int32_t invoice = Number("SELECT idno FROM fatura WHERE carino = " + Carino());
  const std::int32_t collection = Number("SELECT tahsilat_idno FROM sanal_pos WHERE carino = " + Carino());
  // The record numbers are read from the database before the server is stopped, since the database
  // is queried directly and not through the server.
  StopServer();
  form.FaturaAyrintiGoster(invoice);
  EXPECT_THAT(Messages(), ElementsAre(kConnectionFailed)) << "the totals are not tried after the lines failed";
  EXPECT_EQ(f.services.dialogs.windowsShown, 0);

  bool pdfAl = true;
  // The flags start at values the checks reject, so the test fails if the window never opens.
  std::size_t entries = 1;
  f.services.dialogs.onWindow = [&](FormState& window) {
    auto& shown = dynamic_cast<Tayrinti_tahsilat&>(window);
    pdfAl = shown.belgeyaz.Visible();
    entries = shown.TAH.RecordCount();
    return mrCancel;
  };
  // The collection gives the second kConnectionFailed, yet its window still opens.
  form.TahsilatAyrintiGoster(collection);
  EXPECT_THAT(Messages(), ElementsAre(kConnectionFailed, kConnectionFailed));
  EXPECT_EQ(f.services.dialogs.windowsShown, 1);
  EXPECT_EQ(entries, 0u);
  EXPECT_FALSE(pdfAl) << "even for a card payment's collection";
}

TEST_F(DocumentWindowsTest, AServerErrorEndsTheActionBeforeAnyWindowShows) {
  // These records belong to other customers, and the server refuses them with a message containing
  // "yetki".
  const std::int32_t foreignInvoice = Number("SELECT idno FROM fatura WHERE carino <> " + Carino());
  const std::int32_t foreignCollection = Number("SELECT idno FROM tahsilat WHERE carino <> " + Carino());
  // Each action runs inside RunHandler. The test expects the two errors in plainMessages and no
  // window, with the main connection closed again afterwards.
  RunHandler([&] { form.FaturaAyrintiGoster(foreignInvoice); });
  RunHandler([&] { form.TahsilatAyrintiGoster(foreignCollection); });
  EXPECT_EQ(f.services.dialogs.windowsShown, 0);
  ASSERT_EQ(f.services.dialogs.plainMessages.size(), 2u);
  EXPECT_THAT(f.services.dialogs.plainMessages[0], testing::HasSubstr("yetki"));
  EXPECT_FALSE(form.bagc.Connected());
}

}  // namespace
}  // namespace zorvat
