// The invoice detail window against the reference server: the lines and totals of one of the
// account's invoices, the totals and header as EnIyile writes them in the user's separators,
// the grid's columns and footers, the window without lines, and the export.
#include "history/invoice_detail.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/formats.h"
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

// The Turkish separators for one test; the English ones again afterwards.
class TurkishNumbers {
 public:
  // The separators are set on construction and undone in the destructor, so a failing ASSERT that
  // returns early still restores the English separators for the tests that follow.
  TurkishNumbers() { SetSeparators(TurkishSeparators); }
  ~TurkishNumbers() { SetSeparators(EnglishSeparators); }
};

// Walks the columns in grid order and keeps the header text of each column the predicate accepts,
// so the tests check order as well as membership.
std::vector<std::string> HeaderTexts(const GridView& view, bool (*chosen)(const GridColumn&)) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < view.ColumnCount(); ++i) {
    if (chosen(view.ColumnAt(i))) texts.push_back(view.ColumnAt(i).HeaderText());
  }
  return texts;
}

// Shown takes every visible column whatever its offered flag, Offered takes only hidden columns
// that are offered, and NeverOffered takes every column not offered.
bool Shown(const GridColumn& column) { return column.visible; }
bool Offered(const GridColumn& column) { return !column.visible && column.offered; }
bool NeverOffered(const GridColumn& column) { return !column.offered; }

// The five header captions come first, then the five totals captions, in the order the empty
// expectation of the no-lines test lists them.
std::vector<std::string> Labels(const Tayrinti_fatura& window) {
  return {window._evrakcinsi.Caption(), window._saticiadi.Caption(), window._tarih.Caption(),
          window._evrakno.Caption(),    window._vadegun.Caption(),   window.aratoplaml.Caption(),
          window.indiriml.Caption(),    window.nettutarl.Caption(),  window.vergil.Caption(),
          window.geneltoplaml.Caption()};
}

class InvoiceDetailTest : public testing::Test {
 protected:
  // f is declared before bagc and sbilgi, so it is built first, and its connection parameters and
  // its DEMO-AHMET record exist when these two are initialised.
  InvoiceDetailTest() : bagc(f.ConnectionParameters()), sbilgi(f.RecordOf("DEMO-AHMET")) {}

  // Returns the lowest idno among the account's invoices; indexing [0][0] needs the account to
  // have at least one invoice.
  std::int32_t FirstInvoice() const {
    return std::stoi(
        f.Lines("SELECT idno FROM fatura WHERE carino = " + std::to_string(sbilgi.CARINO()) + " ORDER BY idno")[0][0]);
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const MessageWindow& window : f.services.dialogs.shownDialogs) texts.push_back(window.text);
    return texts;
  }
  // Loads the lines first, then the totals; && skips FaturaAltAl when the lines fail, so a false
  // result can leave alt unloaded.
  bool Load(Tayrinti_fatura& window, std::int32_t idno) {
    return FaturaSatirlariAl(bagc, sbilgi, window.fatura, idno) && FaturaAltAl(bagc, window.alt, idno);
  }

  test::SessionFixture f{"DEMO-AHMET"};
  Connection bagc;
  TSonucBilgisi sbilgi;
};

TEST_F(InvoiceDetailTest, TotalsAndHeaderAreTheServersInTheUsersSeparators) {
  // Held for the whole test, so EnIyile and the money formatting below both use the Turkish
  // separators.
  TurkishNumbers turkish;
  const std::int32_t idno = FirstInvoice();
  Tayrinti_fatura window;
  ASSERT_TRUE(Load(window, idno));
  window.EnIyile();

  const std::vector<std::string> totals = f.Lines(
      "SELECT toplam, toplamindirim, matrah, kdvtutar, kdvdahil FROM fatura WHERE idno = " + std::to_string(idno))[0];
  // Formats the server's amount text with the same MoneyFormat the window uses, so the expected
  // text follows the current separators instead of a fixed string.
  const auto money = [](const std::string& value) { return FormatFloat(MoneyFormat, std::stod(value)); };
  EXPECT_EQ(window.aratoplaml.Caption(), money(totals[0]));
  EXPECT_EQ(window.indiriml.Caption(), money(totals[1]));
  EXPECT_EQ(window.nettutarl.Caption(), money(totals[2]));
  EXPECT_EQ(window.vergil.Caption(), money(totals[3]));
  EXPECT_EQ(window.geneltoplaml.Caption(), money(totals[4]));
  // The regex pins the Turkish form: dots group the thousands and a comma comes before two
  // decimals, e.g. 1.234,50.
  EXPECT_THAT(window.geneltoplaml.Caption(), testing::MatchesRegex(R"(([0-9]{1,3})(\.[0-9]{3})*,[0-9]{2})"));

  // The document number is the series followed by the sequence padded to six digits, so series A
  // with sequence 1 gives A000001; coalesce turns a missing seller name into an empty string.
  const std::vector<std::string> header = f.Lines(
      "SELECT f.tur, coalesce(sa.adi, ''), f.evrak_seri || printf('%06d', f.evrak_sira), f.vade, f.tarih "
      "FROM fatura f LEFT JOIN satici sa ON sa.satici_no = f.satici_no WHERE f.idno = " +
      std::to_string(idno))[0];
  EXPECT_EQ(window._evrakcinsi.Caption(), header[0]);
  EXPECT_EQ(window._saticiadi.Caption(), header[1]);
  EXPECT_EQ(window._evrakno.Caption(), header[2]);
  EXPECT_EQ(window._vadegun.Caption(), header[3]);
  // tarih comes back as a number, so it is compared in the form DayText gives it.
  EXPECT_EQ(window._tarih.Caption(), DayText(std::stod(header[4])));
  // This guards against the LEFT JOIN finding no seller, which would let the equality above pass
  // with two empty strings.
  EXPECT_FALSE(window._saticiadi.Caption().empty());

  EXPECT_EQ(window.fatura.RecordCount(),
            f.Lines("SELECT 1 FROM fatura_satir WHERE idno = " + std::to_string(idno)).size());
  // MoneyFormat is set on the float fields, and STOKHAR_VADE is not one of them.
  EXPECT_EQ(window.fatura.FieldByName("STOKHAR_NETTLTUTAR").DisplayFormat(), MoneyFormat);
  EXPECT_EQ(window.fatura.FieldByName("STOKHAR_VADE").DisplayFormat(), "") << "only floating-point columns";
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_FALSE(bagc.Connected()) << "each load closes the main connection again";
}

TEST_F(InvoiceDetailTest, TheFooterCountsTheLinesAndSumsTheQuantities) {
  Tayrinti_fatura window;
  ASSERT_TRUE(Load(window, FirstInvoice()));
  window.EnIyile();
  double quantity = 0;
  for (std::size_t line = 0; line < window.fatura.RecordCount(); ++line) {
    // Adds up the quantity of every loaded record, which is the figure the footer must show.
    quantity += window.fatura.FieldByName("STOKHAR_MIKTAR").FloatAt(line);
  }
  const GridView& view = window.cxGridDBTableView1;
  // The OEMNO footer is a count shown as a plain integer; the quantity footer is a sum shown in
  // MoneyFormat.
  EXPECT_EQ(view.FooterText("cxGridDBTableView1OEMNO"), std::to_string(window.fatura.RecordCount()));
  EXPECT_EQ(view.FooterText("cxGridDBTableView1STOKHAR_MIKTAR"), FormatFloat(MoneyFormat, quantity));
  EXPECT_TRUE(view.Options().autoWidth);
  EXPECT_TRUE(view.Options().showFooter);
  EXPECT_EQ(view.Options().headerHeight, 40);
  EXPECT_EQ(view.Options().rowHeight, 40);
}

TEST_F(InvoiceDetailTest, ColumnsAreShownOfferedOrNeverOfferedAsTheWindowNamesThem) {
  // A window that was never loaded is enough here, because the column layout is checked without
  // data.
  const Tayrinti_fatura window;
  const GridView& view = window.cxGridDBTableView1;
  EXPECT_THAT(HeaderTexts(view, Shown),
              ElementsAre("Oem No", "Açıklama", "Finish Kod", "Marka", "Model", "Ana Grup", "Birim", "Miktar",
                          "Birim Fiyat", "Tutar", "%İnd1 ", "%İnd2", "Kdv", "İndirim Tutarı", "Masraf Toplamı",
                          "Net Birim Fiyat", "Net Tutar"));
  EXPECT_THAT(HeaderTexts(view, Offered),
              ElementsAre("Özel Kod", "Barkod", "Tarih", "Türü", "Evrak No", "Vergi", "İrsaliye No", "İrsaliye Tarihi",
                          "Açıklama", "Saat", "Vade(Gün)", "Sipariş EvrakNo", "Sipariş Tarihi", "İrsaliye Tipi"));
  const std::vector<std::string> never = HeaderTexts(view, NeverOffered);
  // Only the count of never-offered columns and a few of their names are pinned; their order is
  // not checked.
  EXPECT_EQ(never.size(), 32u);
  EXPECT_THAT(never, testing::IsSupersetOf({"%İnd3", "%İnd8", "Döviz Birim Fiyat", "KurTL", "Satıcısı", "IDNO"}));
  EXPECT_EQ(window.Caption(), "Evrak Ayrıntısı");
  EXPECT_EQ(window.Kapat.Caption(), "Kapat");
  EXPECT_EQ(window.Button2.Caption(), "Excel Kaydet");
}

// The server's answer holds every column the grid binds, so none stays empty for want of one.
TEST_F(InvoiceDetailTest, EveryColumnOfTheGridIsInTheServersAnswer) {
  Tayrinti_fatura window;
  ASSERT_TRUE(Load(window, FirstInvoice()));
  const GridView& view = window.cxGridDBTableView1;
  for (std::size_t i = 0; i < view.ColumnCount(); ++i) {
    // FindField returns nullptr for a bound field the answer lacks; the field name is streamed so
    // that a failure names it.
    EXPECT_NE(window.fatura.FindField(view.ColumnAt(i).fieldName), nullptr) << view.ColumnAt(i).fieldName;
  }
  for (const char* alan : {"TOPLAM", "TOPLAMINDIRIM", "MATRAH", "KDVTUTAR", "KDVDAHIL"}) {
    // ASSERT stops the test here, so FieldByName below never runs on an absent field.
    ASSERT_NE(window.alt.FindField(alan), nullptr) << alan;
    EXPECT_EQ(window.alt.FieldByName(alan).DataType(), FieldType::Float) << alan;
  }
  // The totals arrive as a single row.
  EXPECT_EQ(window.alt.RecordCount(), 1u);
}

// An invoice of the account that has no lines, and a window whose tables were never loaded:
// the header stays empty and every total reads 0,00.
TEST_F(InvoiceDetailTest, WithoutLinesTheHeaderIsEmptyAndTheTotalsAreZero) {
  TurkishNumbers turkish;
  // Five empty header captions, then five totals at zero in Turkish form, in the order Labels
  // returns them.
  const std::vector<std::string> empty = {"", "", "", "", "", "0,00", "0,00", "0,00", "0,00", "0,00"};

  // Inserts an invoice of the account with every amount at zero and no fatura_satir rows, found
  // again below by its series BOS.
  f.Sql(
      "INSERT INTO fatura(carino, tarih, tur, evrak_seri, evrak_sira, toplam, toplamindirim, matrah, kdvtutar, "
      "kdvdahil) VALUES(" +
      std::to_string(sbilgi.CARINO()) + ", 46357, 'Satış Faturası', 'BOS', 1, 0, 0, 0, 0, 0)");
  Tayrinti_fatura withoutLines;
  ASSERT_TRUE(Load(withoutLines, std::stoi(f.Lines("SELECT idno FROM fatura WHERE evrak_seri = 'BOS'")[0][0])));
  EXPECT_EQ(withoutLines.fatura.RecordCount(), 0u);
  withoutLines.EnIyile();
  EXPECT_EQ(Labels(withoutLines), empty);

  // A window whose tables were never loaded must give the same captions, so EnIyile has to cope
  // with inactive data sets.
  Tayrinti_fatura neverLoaded;
  neverLoaded.EnIyile();
  EXPECT_EQ(Labels(neverLoaded), empty);
}

TEST_F(InvoiceDetailTest, EmptyAmountsOfTheTotalsRowShowAsZero) {
  TurkishNumbers turkish;
  Tayrinti_fatura window;
  // Only the totals fields are defined and only MATRAH is set, so the other four fields stay null
  // in the single row.
  window.alt.DefineFields({{"TOPLAM", FieldType::Float, 0},
                           {"TOPLAMINDIRIM", FieldType::Float, 0},
                           {"MATRAH", FieldType::Float, 0},
                           {"KDVTUTAR", FieldType::Float, 0},
                           {"KDVDAHIL", FieldType::Float, 0}});
  window.alt.CreateDataSet();
  window.alt.Append();
  window.alt.FieldByName("MATRAH").SetAsFloat(1234.5);
  window.alt.Post();
  window.EnIyile();
  // The null TOPLAM shows as 0,00, while MATRAH at 1234.5 becomes 1.234,50 with dot grouping and
  // comma decimals.
  EXPECT_EQ(window.aratoplaml.Caption(), "0,00");
  EXPECT_EQ(window.nettutarl.Caption(), "1.234,50");
  EXPECT_EQ(window.geneltoplaml.Caption(), "0,00");
}

TEST_F(InvoiceDetailTest, TheHeaderIsThatOfTheLastLoadedLine) {
  Tayrinti_fatura window;
  // fatura is built by hand with only the header fields and no seller name column, so _saticiadi
  // has nothing to read.
  window.fatura.DefineFields({{"EVRAKNO", FieldType::String, 0},
                              {"STOKHAR_HAREKETTIPI2", FieldType::String, 0},
                              {"STOKHAR_HAREKETTARIHI", FieldType::Date, 0},
                              {"STOKHAR_VADE", FieldType::Integer, 0}});
  window.fatura.CreateDataSet();
  const struct {
    const char* evrakno;
    const char* tur;
    double tarih;
    int vade;
  } lines[] = {{"A000001", "Toptan Satış Faturası", 46300, 30}, {"B000002", "Satış İade Faturası", 46357, 60}};
  // Two lines with different headers are appended; EnIyile must take the header from the second,
  // the last one posted.
  for (const auto& line : lines) {
    window.fatura.Append();
    window.fatura.FieldByName("EVRAKNO").SetAsString(line.evrakno);
    window.fatura.FieldByName("STOKHAR_HAREKETTIPI2").SetAsString(line.tur);
    window.fatura.FieldByName("STOKHAR_HAREKETTARIHI").SetAsFloat(line.tarih);
    window.fatura.FieldByName("STOKHAR_VADE").SetAsLargeInt(line.vade);
    window.fatura.Post();
  }
  window.EnIyile();
  EXPECT_EQ(window._evrakno.Caption(), "B000002");
  EXPECT_EQ(window._evrakcinsi.Caption(), "Satış İade Faturası");
  EXPECT_EQ(window._tarih.Caption(), "01.12.2026");
  EXPECT_EQ(window._vadegun.Caption(), "60");
  EXPECT_EQ(window._saticiadi.Caption(), "") << "a column the answer lacks shows nothing";
}

TEST_F(InvoiceDetailTest, AFailedConnectionTestLoadsNothingAndSaysSoOnce) {
  // Points the connection at a port where nothing listens, so the connection test fails before any
  // request is made.
  bagc.Params().Port = std::to_string(test::FreePort());
  Tayrinti_fatura window;
  EXPECT_FALSE(FaturaSatirlariAl(bagc, sbilgi, window.fatura, FirstInvoice()));
  // The data set stays inactive, the only message is kConnectionFailed, and the server never
  // receives FaturaGetir.
  EXPECT_FALSE(window.fatura.Active());
  EXPECT_THAT(Messages(), ElementsAre(kConnectionFailed));
  EXPECT_THAT(f.server.Calls("FaturaGetir"), IsEmpty());
}

// Another account's invoice, and a number the server does not know, are refused by the
// server: the error reaches the caller.
TEST_F(InvoiceDetailTest, TheServersRefusalEscapes) {
  // The first value is an idno of some other account; the second is one past the largest idno,
  // which no invoice has.
  const std::string foreign =
      f.Lines("SELECT idno FROM fatura WHERE carino <> " + std::to_string(sbilgi.CARINO()))[0][0];
  const std::string unknown = f.Lines("SELECT max(idno) + 1 FROM fatura")[0][0];
  for (const std::string& idno : {foreign, unknown}) {
    SCOPED_TRACE(idno);
    Tayrinti_fatura window;
    // Each call throws separately, so neither loader hides the server's refusal.
    EXPECT_THROW(FaturaSatirlariAl(bagc, sbilgi, window.fatura, std::stoi(idno)), std::exception);
    EXPECT_THROW(FaturaAltAl(bagc, window.alt, std::stoi(idno)), std::exception);
    EXPECT_FALSE(bagc.Connected()) << "the connection is closed however the call ends";
  }
}

TEST_F(InvoiceDetailTest, TheExportHoldsTheVisibleColumnsAndTheLines) {
  Tayrinti_fatura window;
  ASSERT_TRUE(Load(window, FirstInvoice()));
  window.EnIyile();
  // Shows an offered but hidden column and hides a shown one, so the export must follow the
  // current visibility rather than the initial layout.
  window.cxGridDBTableView1.SetColumnVisible("cxGridDBTableView1BARKOD", true);
  window.cxGridDBTableView1.SetColumnVisible("cxGridDBTableView1MODEL", false);
  const std::filesystem::path folder = f.folder.path();
  // The fake save dialog answers with this path, and saveRequests records what the dialog was
  // asked to show.
  f.services.dialogs.saveAnswers.push_back((folder / "fatura.xlsx").string());
  window.Button2.Click();

  ASSERT_EQ(f.services.dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(f.services.dialogs.saveRequests[0].filterDescription, "Excel");
  EXPECT_EQ(f.services.dialogs.saveRequests[0].filterPattern, "*.xls*");
  // The file is read back as fatura.xls, not under the .xlsx name the dialog answered, so the test
  // holds the export to that extension.
  const test::ReadBackFile file = test::Read(folder / "fatura.xls");
  // One header row plus one row for each loaded line.
  ASSERT_EQ(file.lines, 1 + window.fatura.RecordCount());
  std::vector<std::string> captions;
  // Row 0 holds the captions as strings.
  for (const auto& cell : file.cells[0]) captions.push_back(std::get<std::string>(cell));
  std::vector<std::string> shown;
  for (std::size_t index : window.cxGridDBTableView1.VisibleColumns()) {
    shown.push_back(window.cxGridDBTableView1.ColumnAt(index).HeaderText());
  }
  EXPECT_EQ(captions, shown);
  EXPECT_THAT(captions, testing::Contains("Barkod"));
  EXPECT_THAT(captions, testing::Not(testing::Contains("Model")));
  // Gives the index of a caption in the header row; a caption that is not there gives
  // captions.size().
  const auto column = [&](const char* baslik) {
    return static_cast<std::size_t>(std::find(captions.begin(), captions.end(), baslik) - captions.begin());
  };
  for (std::size_t line = 0; line < window.fatura.RecordCount(); ++line) {
    const auto& cells = file.cells[line + 1];
    EXPECT_EQ(std::get<std::string>(cells[column("Oem No")]), window.fatura.FieldByName("OEMNO").StringAt(line));
    // Amounts are written as numbers rather than as formatted text, so they are compared as
    // doubles.
    EXPECT_DOUBLE_EQ(std::get<double>(cells[column("Net Tutar")]),
                     window.fatura.FieldByName("STOKHAR_NETTLTUTAR").FloatAt(line));
  }
}

TEST_F(InvoiceDetailTest, ACancelledSaveDialogWritesNothingAndKapatCloses) {
  Tayrinti_fatura window;
  // No save answer is queued, so the fake dialog behaves as if it was cancelled.
  window.Button2.Click();
  EXPECT_EQ(f.services.dialogs.saveRequests.size(), 1u);
  // Searches the whole test folder, so an .xls file under any name would be caught.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(f.folder.path())) {
    EXPECT_NE(entry.path().extension(), ".xls") << entry.path();
  }
  EXPECT_THAT(f.services.dialogs.plainMessages, IsEmpty());
  window.Kapat.Click();
  // Kapat sets mrCancel as the modal result.
  EXPECT_EQ(window.ModalResult(), mrCancel);
}

}  // namespace
}  // namespace zorvat
