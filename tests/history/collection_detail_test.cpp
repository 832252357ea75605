// The collection detail window: the entries and the card payment behind a collection from the
// reference server, "PDF Al" writing the receipt into the Documents folder and opening it,
// a receipt that cannot come (no payment, a short stream, a failed call or write) leaving
// nothing behind, an earlier receipt that cannot be replaced, and the export.
#include "history/collection_detail.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <span>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "net/connection.h"
#include "net/connection_check.h"
#include "protocol/base64.h"
#include "tests/support/session_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/stub_server.h"
#include "tests/support/xls_reader.h"

namespace zorvat {
namespace {

namespace fs = std::filesystem;
using test::FilesIn;
using testing::ElementsAre;
using testing::IsEmpty;

// Reads the whole file as bytes, so a PDF's binary content compares exactly with what the stub
// sent.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Encodes the text's bytes as Base64, the form in which the stub answers carry a receipt.
std::string Base64Of(const std::string& text) {
  return Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Header texts of the columns the predicate chooses, in the view's column order; the capture-free
// lambdas of the tests convert to the function pointer.
std::vector<std::string> HeaderTexts(const GridView& view, bool (*chosen)(const GridColumn&)) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < view.ColumnCount(); ++i) {
    if (chosen(view.ColumnAt(i))) texts.push_back(view.ColumnAt(i).HeaderText());
  }
  return texts;
}

class CollectionDetailTest : public testing::Test {
 protected:
  // Members are built in declaration order, so f is ready before the connection, the user record
  // and the Belgeler folder are taken from it.
  CollectionDetailTest()
      : bagc(f.ConnectionParameters()), sbilgi(f.RecordOf("DEMO-AHMET")), belgeler(f.folder.Folder("Belgeler")) {}

  std::string Carino() const { return std::to_string(sbilgi.CARINO()); }
  // The collection number behind the account's virtual POS payment with the lowest sirano.
  std::int32_t CardCollection() const {
    return std::stoi(
        f.Lines("SELECT tahsilat_idno FROM sanal_pos WHERE carino = " + Carino() + " ORDER BY sirano")[0][0]);
  }
  // A collection of the account that no virtual POS payment points at, so loading it gives no
  // payment number.
  std::int32_t CashCollection() const {
    return std::stoi(f.Lines("SELECT t.idno FROM tahsilat t WHERE t.carino = " + Carino() +
                             " AND NOT EXISTS (SELECT 1 FROM sanal_pos p WHERE p.tahsilat_idno = t.idno)")[0][0]);
  }
  // Texts of the message windows shown, kept apart from plainMessages, which the tests check on
  // their own.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const MessageWindow& window : f.services.dialogs.shownDialogs) texts.push_back(window.text);
    return texts;
  }
  // The window of the card payment's collection, loaded as the main window loads it.
  std::unique_ptr<Tayrinti_tahsilat> CardPaymentWindow() {
    auto window = std::make_unique<Tayrinti_tahsilat>(bagc, belgeler);
    // TahsilatAl fills TAH and returns the payment number; EnIyile and SetCardPayment follow in
    // that order, and value_or(0) keeps the button hidden if no number came.
    const std::optional<std::int32_t> sirano = TahsilatAl(bagc, window->TAH, CardCollection());
    EXPECT_TRUE(sirano.has_value());
    window->EnIyile();
    window->SetCardPayment(sirano.value_or(0));
    return window;
  }

  // The session is opened as DEMO-AHMET, the user whose record sbilgi takes.
  test::SessionFixture f{"DEMO-AHMET"};
  Connection bagc;
  TSonucBilgisi sbilgi;
  fs::path belgeler;
};

TEST_F(CollectionDetailTest, LoadsTheEntriesAndTheCardPaymentBehindThem) {
  const std::int32_t card = CardCollection();
  Tayrinti_tahsilat window(bagc, belgeler);
  const std::optional<std::int32_t> sirano = TahsilatAl(bagc, window.TAH, card);
  ASSERT_TRUE(sirano.has_value());
  EXPECT_EQ(std::to_string(*sirano),
            f.Lines("SELECT sirano FROM sanal_pos WHERE tahsilat_idno = " + std::to_string(card))[0][0]);
  ASSERT_GT(window.TAH.RecordCount(), 0u);
  EXPECT_EQ(window.TAH.FieldByName("Cins").StringAt(0), "Kredi Kartı");
  window.EnIyile();
  EXPECT_EQ(window.TAH.FieldByName("Tutar").DisplayFormat(), "#,###,##0.00");
  EXPECT_EQ(window.TAH.FieldByName("Açıklama").DisplayFormat(), "");

  Tayrinti_tahsilat cash(bagc, belgeler);
  // A cash collection still loads its entries but gives 0 as its payment number.
  EXPECT_EQ(TahsilatAl(bagc, cash.TAH, CashCollection()), std::optional<std::int32_t>(0));
  EXPECT_GT(cash.TAH.RecordCount(), 0u);
  EXPECT_THAT(Messages(), IsEmpty());
  // The connection is closed once both loads are done, and the two loads make two Tahsilat and two
  // SanalposSiranoVer calls in all.
  EXPECT_FALSE(bagc.Connected());
  EXPECT_EQ(f.server.Calls("Tahsilat").size(), 2u);
  EXPECT_EQ(f.server.Calls("SanalposSiranoVer").size(), 2u);
}

TEST_F(CollectionDetailTest, PdfAlShowsOnlyForACardPayment) {
  Tayrinti_tahsilat window(bagc, belgeler);
  EXPECT_FALSE(window.belgeyaz.Visible()) << "hidden until the opener knows the payment";
  const struct {
    std::int32_t number;
    bool shown;
  } payments[] = {{1234, true}, {0, false}, {-1, false}};
  // Only a positive number shows PDF Al; 0 and -1 hide it, yet every number is kept in sirano.
  for (const auto& payment : payments) {
    window.SetCardPayment(payment.number);
    EXPECT_EQ(window.belgeyaz.Visible(), payment.shown) << payment.number;
    EXPECT_EQ(window.sirano, payment.number);
  }
  EXPECT_EQ(window.belgeyaz.Caption(), "PDF Al");
  EXPECT_EQ(window.Caption(), "Evrak Ayrıntı");
}

TEST_F(CollectionDetailTest, ColumnsAreTheFieldNamesShownOfferedOrNeverOffered) {
  const Tayrinti_tahsilat window(bagc, belgeler);
  const GridView& view = window.cxGridDBTableView1;
  // Three groups: shown, hidden but offered to the user, and never offered at all.
  EXPECT_THAT(HeaderTexts(view, [](const GridColumn& c) { return c.visible; }),
              ElementsAre("Tarih", "Türü", "Cins", "Vade", "Tutar", "Açıklama"));
  EXPECT_THAT(HeaderTexts(view, [](const GridColumn& c) { return !c.visible && c.offered; }),
              ElementsAre("EvrakNo", "Ref", "Saat"));
  EXPECT_THAT(HeaderTexts(view, [](const GridColumn& c) { return !c.offered; }),
              ElementsAre("Kur", "KurTL", "Döviz Tutar"));
  EXPECT_EQ(view.Options().headerHeight, 40);
  EXPECT_EQ(view.Options().rowHeight, 40);
}

TEST_F(CollectionDetailTest, PdfAlWritesTheReceiptIntoTheDocumentsFolderAndOpensIt) {
  const auto window = CardPaymentWindow();
  ASSERT_TRUE(window->belgeyaz.Visible());
  window->belgeyaz.Click();

  // The receipt is named from the payment number, as sanalposodeme1234.pdf for payment 1234.
  const fs::path receipt = belgeler / ("sanalposodeme" + std::to_string(window->sirano) + ".pdf");
  EXPECT_EQ(window->ReceiptPath(), receipt);
  ASSERT_TRUE(fs::exists(receipt));
  EXPECT_TRUE(Contents(receipt).starts_with("%PDF"));
  EXPECT_THAT(f.services.shell.opened, ElementsAre(receipt.string()));
  EXPECT_THAT(FilesIn(belgeler), ElementsAre(receipt.filename().string())) << "no temporary file stays";
  EXPECT_THAT(f.services.dialogs.plainMessages, IsEmpty());
  EXPECT_FALSE(bagc.Connected());
}

TEST_F(CollectionDetailTest, PdfAlTwiceReplacesTheEarlierReceipt) {
  const auto window = CardPaymentWindow();
  // An earlier receipt with other text is put in place first; Write takes a path relative to the
  // fixture folder.
  f.folder.Write(window->ReceiptPath().lexically_relative(f.folder.path()), "eski dekont");
  window->belgeyaz.Click();
  window->belgeyaz.Click();
  EXPECT_TRUE(Contents(window->ReceiptPath()).starts_with("%PDF"));
  // Each click fetches the receipt again and opens it; neither reuses the file already on disk.
  EXPECT_EQ(f.services.shell.opened.size(), 2u);
  EXPECT_EQ(f.server.Calls("SAnalPosPdfVer").size(), 2u);
}

// A receipt that cannot take the earlier one's place (here a folder of that name that cannot
// be removed, as a file a viewer holds open on Windows) leaves the earlier one, and that opens.
TEST_F(CollectionDetailTest, AnEarlierReceiptThatCannotBeReplacedIsOpened) {
  const auto window = CardPaymentWindow();
  // Writing a file inside the receipt's path makes that path a non-empty folder, which the new
  // receipt cannot replace.
  f.folder.Write(window->ReceiptPath().lexically_relative(f.folder.path()) / "icinde", "tutuluyor");
  window->belgeyaz.Click();
  EXPECT_THAT(f.services.shell.opened, ElementsAre(window->ReceiptPath().string()));
  EXPECT_THAT(FilesIn(belgeler), ElementsAre(window->ReceiptPath().filename().string()))
      << "the new receipt's temporary file is gone";
  EXPECT_THAT(f.services.dialogs.plainMessages, IsEmpty());
}

TEST_F(CollectionDetailTest, AReceiptThatCannotBeWrittenLeavesNothingAndOpensNothing) {
  const auto window = CardPaymentWindow();
  // With the folder gone the write fails, and the click must not make the folder again.
  fs::remove(belgeler);
  window->belgeyaz.Click();
  EXPECT_FALSE(fs::exists(belgeler));
  EXPECT_THAT(f.services.shell.opened, IsEmpty());
  EXPECT_THAT(f.services.dialogs.plainMessages, IsEmpty()) << "the failed write is not reported";
}

// Without a Documents folder the receipt has nowhere to go: the user is told why, and
// nothing is asked of the server.
TEST_F(CollectionDetailTest, PdfAlWithoutADocumentsFolderSaysWhy) {
  // An empty path gives the window no Documents folder; SetCardPayment(1) is enough to show the
  // button, since the click stops before asking the server.
  auto window = std::make_unique<Tayrinti_tahsilat>(bagc, fs::path());
  ASSERT_TRUE(TahsilatAl(bagc, window->TAH, CardCollection()).has_value());
  window->SetCardPayment(1);
  window->belgeyaz.Click();
  EXPECT_THAT(Messages(), ElementsAre("Belgeler klasörünüz bulunamadığı için makbuz kaydedilemedi !"));
  EXPECT_THAT(f.server.Calls("SAnalPosPdfVer"), IsEmpty());
  EXPECT_THAT(f.services.shell.opened, IsEmpty());
}

TEST_F(CollectionDetailTest, AConnectionThatCannotOpenEndsPdfAlWithItsError) {
  const auto window = CardPaymentWindow();
  // The port is changed after the window loaded, so only the receipt's own call meets the closed
  // port, and it reports one plain message.
  bagc.Params().Port = std::to_string(test::FreePort());
  window->belgeyaz.Click();
  EXPECT_EQ(f.services.dialogs.plainMessages.size(), 1u);
  EXPECT_THAT(Messages(), IsEmpty()) << "no connection test runs before the receipt";
  EXPECT_THAT(f.services.shell.opened, IsEmpty());
}

// While it lives, a file written by this process cannot grow past the given size: a write
// beyond it fails half way, as on a full disk.
class FileSizeLimit {
 public:
  // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
  // process; only the soft limit changes, and the old limits are saved for the destructor.
  explicit FileSizeLimit(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The saved limits come back before the default signal action, so the default action never
  // returns while the lowered limit still holds.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, SIG_DFL);
  }

 private:
  rlimit before_{};
};

// A window on a server that answers SAnalPosPdfVer for payment 77 as told.
struct ReceiptOnAStub {
  // The stub gives the same answer to every method and body; the window, built from con and
  // belgeler declared before it, already exists when the body points con at the stub and sets
  // payment 77.
  explicit ReceiptOnAStub(test::StubAnswer answer)
      : server([answer](const std::string&, const std::string&) { return answer; }) {
    con.Params().HostName = "127.0.0.1";
    con.Params().Port = std::to_string(server.Port());
    window.SetCardPayment(77);
  }

  test::ScriptedServices services;
  test::TemporaryFolder belgeler;
  test::StubServer server;
  Connection con;
  Tayrinti_tahsilat window{con, belgeler.path()};
};

TEST(CollectionReceipt, AWriteThatFailsHalfWayLeavesNoFile) {
  // A receipt of 8009 bytes, far beyond the 1000-byte limit; the answer is the length followed by
  // the Base64 text.
  const std::string pdf = "%PDF-1.4 " + std::string(8000, 'x');
  ReceiptOnAStub stub({200, R"({"result":[)" + std::to_string(pdf.size()) + R"(,")" + Base64Of(pdf) + R"("]})"});
  {
    // The limit holds only inside this block, so the second click below writes without it.
    FileSizeLimit limit(1000);
    stub.window.belgeyaz.Click();
  }
  EXPECT_THAT(FilesIn(stub.belgeler.path()), IsEmpty()) << "neither a cut receipt nor its temporary file";
  EXPECT_THAT(stub.services.shell.opened, IsEmpty());

  stub.window.belgeyaz.Click();
  EXPECT_EQ(Contents(stub.window.ReceiptPath()), pdf) << "without the limit the same receipt is whole";
  EXPECT_EQ(stub.services.shell.opened.size(), 1u);
}

// What a server sends instead of the receipt, and each time an earlier receipt is there.
TEST(CollectionReceipt, NoReceiptLeavesNoFileAndOpensNothing) {
  const std::string pdf = "%PDF-1.4 dekont";
  const struct {
    const char* name;
    test::StubAnswer answer;
  } answers[] = {
      {"no payment: length 0", {200, R"({"result":[0,""]})"}},
      {"announced longer than sent", {200, R"({"result":[999,")" + Base64Of(pdf) + R"("]})"}},
      {"announced shorter than sent", {200, R"({"result":[4,")" + Base64Of(pdf) + R"("]})"}},
      {"the call fails", {500, R"({"error":"Ödeme bulunamadı"})"}},
  };
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.name);
    ReceiptOnAStub stub(answer.answer);
    // An earlier receipt is put in place each time; after every failed answer it is gone too,
    // since the folder must be empty.
    stub.belgeler.Write("sanalposodeme77.pdf", "eski dekont");

    stub.window.belgeyaz.Click();
    EXPECT_THAT(FilesIn(stub.belgeler.path()), IsEmpty());
    EXPECT_THAT(stub.services.shell.opened, IsEmpty());
    EXPECT_THAT(stub.services.dialogs.plainMessages, IsEmpty());
    // Exactly one request, SAnalPosPdfVer with the payment number 77 as its only parameter.
    ASSERT_EQ(stub.server.Requests().size(), 1u);
    EXPECT_EQ(stub.server.Requests()[0].method, "SAnalPosPdfVer");
    EXPECT_EQ(stub.server.Requests()[0].body, R"({"_parameters":[77]})");
  }
}

TEST_F(CollectionDetailTest, AFailedConnectionTestGivesNoNumberAndSaysSoOnce) {
  // Here the port is closed before loading, so the connection test fails and TahsilatAl gives no
  // number and asks nothing of the server.
  bagc.Params().Port = std::to_string(test::FreePort());
  Tayrinti_tahsilat window(bagc, belgeler);
  EXPECT_EQ(TahsilatAl(bagc, window.TAH, CardCollection()), std::nullopt);
  EXPECT_FALSE(window.TAH.Active());
  EXPECT_THAT(Messages(), ElementsAre(kConnectionFailed));
  EXPECT_THAT(f.server.Calls("Tahsilat"), IsEmpty());
}

TEST_F(CollectionDetailTest, TheExportHoldsTheVisibleColumnsAndTheEntries) {
  const auto window = CardPaymentWindow();
  // EvrakNo is made visible, and the export puts it after the columns shown from the start.
  window->cxGridDBTableView1.SetColumnVisible("cxGridDBTableView1EvrakNo", true);
  // The answer has no extension, and the export is read back from tahsilat.xls, so the extension
  // is added by the export.
  f.services.dialogs.saveAnswers.push_back((f.folder.path() / "tahsilat").string());
  window->Button2.Click();
  const test::ReadBackFile file = test::Read(f.folder.path() / "tahsilat.xls");
  ASSERT_EQ(file.lines, 1 + window->TAH.RecordCount());
  std::vector<std::string> captions;
  for (const auto& cell : file.cells[0]) captions.push_back(std::get<std::string>(cell));
  EXPECT_THAT(captions, ElementsAre("Tarih", "Türü", "Cins", "Vade", "Tutar", "Açıklama", "EvrakNo"));
  // In the first data row, cell 4 is Tutar, 2 is Cins and 6 is EvrakNo, as in the caption order.
  EXPECT_DOUBLE_EQ(std::get<double>(file.cells[1][4]), window->TAH.FieldByName("Tutar").FloatAt(0));
  EXPECT_EQ(std::get<std::string>(file.cells[1][2]), "Kredi Kartı");
  EXPECT_EQ(std::get<std::string>(file.cells[1][6]), window->TAH.FieldByName("EvrakNo").StringAt(0));

  window->Kapat.Click();
  EXPECT_EQ(window->ModalResult(), mrCancel);
}

}  // namespace
}  // namespace zorvat
