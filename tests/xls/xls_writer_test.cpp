// The legacy Excel export, read back by an independent reader (libfreexl).
#include "xls/xls_writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <variant>

#include "tests/support/grid_fixture.h"
#include "tests/support/scripted_services.h"
#include "tests/support/xls_reader.h"
#include "xls/grid_export.h"

namespace zorvat {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

using test::Read;
using test::ReadBackFile;
using test::ReadCell;

// Each test gets its own folder under the temporary directory, named after the test. That keeps
// the files of different tests apart. The destructor removes the folder, whether the test passed
// or failed.
class XlsTest : public testing::Test {
 protected:
  XlsTest()
      : folder(fs::temp_directory_path() /
               ("zorvat_xls_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    fs::create_directories(folder);
  }
  ~XlsTest() override { fs::remove_all(folder); }

  fs::path folder;
};

TEST_F(XlsTest, AGridIsWrittenAsTheUserSeesItWithTypedValues) {
  MemTable table;
  test::LoadStock(table);
  GridView view;
  test::StockColumns(view);
  view.SetDataSource(&table);
  view.SetColumnVisible("colMARKA", false);  // hidden by the user: not written
  view.SetColumnVisible("colSTOKNO", true);  // shown by the user: written
  view.MoveColumn(6, 1);                     // "Tarih" moved to the front after "Seç"
  view.SetFilter("colDURUM", {"Var", "Yok", "Tedarik Sürecinde"});

  const fs::path path = folder / "stok.xls";
  GridToXls(view, path);
  const ReadBackFile read = Read(path);

  // Row 0 is the header. The filter on colDURUM lets four stock rows through.
  ASSERT_EQ(read.cells.size(), 5u) << "the header and the four rows the filter lets through";
  EXPECT_THAT(read.cells[0], ElementsAre(ReadCell("Seç"), ReadCell("Tarih"), ReadCell("STOKNO"), ReadCell("Açıklama"),
                                         ReadCell("Fiyat"), ReadCell("Durum")));
  // The "Seç" check column is written as the number 1.0 or 0.0. STOKNO comes back as the number
  // 10.0.
  EXPECT_THAT(read.cells[1], ElementsAre(ReadCell(1.0), ReadCell("2024-03-01"), ReadCell(10.0),
                                         ReadCell("FREN BALATASI ÖN"), ReadCell(1234.5), ReadCell("Var")));
  EXPECT_THAT(read.cells[2], ElementsAre(ReadCell(0.0), ReadCell("2024-03-02"), ReadCell(11.0), ReadCell("İTİCİ KAPAK"),
                                         ReadCell(99.9), ReadCell("Yok")));
  // The date column is checked for FREEXL_CELL_DATE, not only for its text.
  EXPECT_EQ(read.kinds[1][1], FREEXL_CELL_DATE) << "dates stay dates";
  EXPECT_EQ(read.kinds[1][4], FREEXL_CELL_DOUBLE) << "money stays a number";
  // The last data row's description, in column 3 after the reordering.
  EXPECT_EQ(read.cells[4][3], ReadCell("ÇAMURLUK SAĞ"));
}

// A list with an empty text (a line without a discount text) still opens elsewhere: the
// cell is written empty.
TEST_F(XlsTest, AnEmptyTextIsAnEmptyCell) {
  const fs::path path = folder / "bos.xls";
  WriteXlsFile(path, "Sayfa", {{"Barkod"}, {"İndirim"}}, 1, [](std::size_t, std::vector<XlsCell>& cells) {
    cells = {XlsCell::Text("FRN-1"), XlsCell::Text("")};
  });
  const ReadBackFile read = Read(path);
  ASSERT_EQ(read.cells.size(), 2u);
  // ReadCell() with no argument is the empty cell that an empty text must read back as.
  EXPECT_THAT(read.cells[1], ElementsAre(ReadCell("FRN-1"), ReadCell()));
}

TEST_F(XlsTest, GroupedGridsAreWrittenExpandedUnderARowPerGroup) {
  MemTable table;
  test::LoadStock(table);
  GridView view;
  test::StockColumns(view);
  view.SetDataSource(&table);
  view.GroupBy("MARKA");
  // The groups are collapsed in the view, yet all their rows must appear in the file.
  view.FullCollapse();
  const fs::path path = folder / "grup.xls";
  GridToXls(view, path);
  const ReadBackFile read = Read(path);
  // One header row, four group rows and the six stock rows.
  ASSERT_EQ(read.cells.size(), 1u + 4u + 6u);
  // Row 1 is the first group row. Its first cell carries the caption and the group's value.
  EXPECT_EQ(read.cells[1][0], ReadCell("Marka : BOSCH")) << "the group row names the column's caption";
  EXPECT_EQ(read.cells[2][1], ReadCell("FREN BALATASI ÖN"));
  EXPECT_EQ(read.cells[4][0], ReadCell("Marka : CESUR"));
}

TEST_F(XlsTest, ManyAndLongTextsCrossRecordBoundariesIntact) {
  // Over 8 KB of shared strings, so the table continues in further records, and one text
  // longer than a record on its own.
  std::vector<std::string> texts;
  // 3000 distinct texts, each with non-ASCII letters, so the shared-string table runs past one
  // record.
  for (int i = 0; i < 3000; ++i) texts.push_back("ŞĞÜÇİÖ parça " + std::to_string(i));
  std::string longCaption;
  // 6000 characters alternating ı and ğ: one text longer than a record.
  for (int i = 0; i < 6000; ++i) longCaption += i % 2 ? "ı" : "ğ";
  texts.push_back(longCaption);
  const fs::path path = folder / "metin.xls";
  WriteXlsFile(path, "Sayfa1", {{"Metin", 100}, {"Sayı", 60}}, texts.size(),
               [&](std::size_t r, std::vector<XlsCell>& h) {
                 h[0] = XlsCell::Text(texts[r]);
                 // The half keeps the numbers from being whole, so the reader cannot confuse them
                 // with integer cells.
                 h[1] = XlsCell::Number(static_cast<double>(r) + 0.5);
               });
  const ReadBackFile read = Read(path);
  ASSERT_EQ(read.cells.size(), texts.size() + 1);
  for (std::size_t r = 0; r < texts.size(); ++r) {
    // ASSERT stops at the first wrong row instead of reporting thousands.
    ASSERT_EQ(read.cells[r + 1][0], ReadCell(texts[r])) << "row " << r;
    ASSERT_EQ(read.cells[r + 1][1], ReadCell(static_cast<double>(r) + 0.5));
  }
}

TEST_F(XlsTest, LargeWorkbooksNeedMoreThanTheHeadersListOfTableSectors) {
  // About 10 MB: more allocation-table sectors than the compound file's header can list.
  constexpr std::size_t kLines = 60000;
  constexpr std::size_t kColumns = 10;
  const std::vector<XlsColumn> columns(kColumns, XlsColumn{"Değer", 80});
  const fs::path path = folder / "buyuk.xls";
  WriteXlsFile(path, "Sayfa1", columns, kLines, [](std::size_t r, std::vector<XlsCell>& h) {
    for (std::size_t c = 0; c < h.size(); ++c) h[c] = XlsCell::Number(static_cast<double>(r * 10 + c));
  });
  // 109 × 128 × 512 = 7,143,424 bytes. That assumes 512-byte sectors, each listing 128 sector
  // numbers, for the 109 sectors the header can list. A larger file forces the writer to list
  // table sectors elsewhere.
  EXPECT_GT(fs::file_size(path), 109u * 128u * 512u);
  const void* file = nullptr;
  // The last row and column are read straight through freexl rather than through Read. That keeps
  // the test to one cell of a file of 600,000 numbers.
  ASSERT_EQ(freexl_open(path.string().c_str(), &file), FREEXL_OK);
  ASSERT_EQ(freexl_select_active_worksheet(file, 0), FREEXL_OK);
  FreeXL_CellValue value;
  // Row kLines is the last data row because row 0 is the header. It holds r = 59999, so the cell
  // in column 9 is 59999 × 10 + 9 = 599999.
  ASSERT_EQ(freexl_get_cell_value(file, kLines, kColumns - 1, &value), FREEXL_OK);
  EXPECT_EQ(value.type, FREEXL_CELL_DOUBLE);
  EXPECT_EQ(value.value.double_value, static_cast<double>((kLines - 1) * 10 + kColumns - 1));
  freexl_close(file);
}

TEST_F(XlsTest, TheFormatsLimitsAreErrorsForTheUserNotBrokenFiles) {
  const auto empty = [](std::size_t, std::vector<XlsCell>&) {};
  // The header takes one row, so 65535 data rows is the most accepted. One more throws
  // std::length_error before anything is written, and so does a column count of 257.
  EXPECT_NO_THROW(XlsWorkbook("Sayfa1", {{"A", 10}}, 65535, empty));
  EXPECT_THROW(XlsWorkbook("Sayfa1", {{"A", 10}}, 65536, empty), std::length_error);
  EXPECT_THROW(XlsWorkbook("Sayfa1", std::vector<XlsColumn>(257), 1, empty), std::length_error);
  // The folder "yok" does not exist, so the file cannot be created. That surfaces as
  // std::runtime_error.
  EXPECT_THROW(WriteXlsFile(folder / "yok" / "a.xls", "Sayfa1", {{"A", 10}}, 1, empty), std::runtime_error);
}

// Readers that skip records they do not need (as the one above does) hide a record of the
// wrong layout: the workbook stream is walked record by record here, and the sheet's window
// record has the format's 18 bytes with the automatic grid colour in its place.
TEST(XlsRecords, TheStreamIsWholeRecordsAndTheSheetWindowHasItsLayout) {
  const std::vector<XlsColumn> columns = {{"Ad", 100}, {"Tutar", 80}};
  const std::vector<std::uint8_t> stream =
      XlsWorkbook("Liste", columns, 2, [](std::size_t row, std::vector<XlsCell>& cells) {
        cells[0] = XlsCell::Text("BALATA " + std::to_string(row));
        cells[1] = XlsCell::Number(12.5);
      });
  // Reads a little-endian 16-bit value at a byte offset of the stream.
  const auto word = [&](std::size_t at) { return static_cast<unsigned>(stream[at] | (stream[at + 1] << 8)); };
  // The workbook stream starts with the globals' BIFF8 BOF record and ends with the sheet's EOF.
  const std::vector<std::uint8_t> bof = {0x09, 0x08, 0x10, 0x00, 0x00, 0x06};
  // The walk starts at the first occurrence of the BOF bytes. The assertion below fails if they
  // are missing.
  std::size_t at = std::search(stream.begin(), stream.end(), bof.begin(), bof.end()) - stream.begin();
  ASSERT_LT(at, stream.size());
  std::vector<std::vector<std::uint8_t>> windows;
  int ends = 0;
  // Every record is a 4-byte type-and-length head followed by its data. The walk ends at the
  // second EOF record (type 0x000A), which closes the sheet after the globals' EOF.
  while (ends < 2) {
    ASSERT_LE(at + 4, stream.size());
    const unsigned type = word(at);
    const std::size_t length = word(at + 2);
    // A length that runs past the end would mean the records no longer line up.
    ASSERT_LE(at + 4 + length, stream.size()) << "record " << std::hex << type << " runs past the file";
    // Records of type 0x023E are the sheet window records. Exactly one must appear.
    if (type == 0x023E) windows.emplace_back(stream.begin() + at + 4, stream.begin() + at + 4 + length);
    if (type == 0x000A) ++ends;
    at += 4 + length;
  }
  ASSERT_EQ(windows.size(), 1u);
  const std::vector<std::uint8_t> expected = {0xB6, 0x06, 0, 0, 0, 0, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(windows[0], expected);
}

TEST(XlsFileName, ReplacesOrAppendsTheExtensionOfTheNameOnly) {
  struct Case {
    const char* chosen;
    const char* written;
  };
  const Case cases[] = {
      {"sepet.xlsx", "sepet.xls"},
      {"sepet", "sepet.xls"},
      {"sepet.xls", "sepet.xls"},
      {R"(C:\a.b\sepet)", R"(C:\a.b\sepet.xls)"},
      {"/home/ali/a.b/sepet", "/home/ali/a.b/sepet.xls"},
      {"/home/ali/sepet.2024.csv", "/home/ali/sepet.2024.xls"},
      {"C:sepet.txt", "C:sepet.xls"},
      {"D:", "D:.xls"},
  };
  // Only the extension of the last name in the path is replaced or added. Dots in folder names
  // such as "a.b" stay. "D:" yields "D:.xls".
  for (const Case& c : cases) EXPECT_EQ(XlsFileName(c.chosen), c.written) << c.chosen;
}

TEST_F(XlsTest, TheSaveActionAsksForAFileAndWritesItUnderTheXlsName) {
  test::ScriptedServices services;
  MemTable table;
  test::LoadStock(table);
  GridView view;
  test::StockColumns(view);
  view.SetDataSource(&table);

  // The first save dialog is answered with a cancel, the second with an .xlsx name.
  services.dialogs.saveAnswers = {std::nullopt, (folder / "sepet.xlsx").string()};
  // Cancelling returns nullopt and writes nothing.
  EXPECT_EQ(GridExcelKaydet(view), std::nullopt);
  EXPECT_TRUE(fs::is_empty(folder)) << "nothing is written when the user cancels";
  // The written path has its extension replaced by .xls.
  EXPECT_EQ(GridExcelKaydet(view), (folder / "sepet.xls").string());
  // The header plus the six stock rows, with no filter set.
  EXPECT_EQ(Read(folder / "sepet.xls").cells.size(), 7u);
  ASSERT_EQ(services.dialogs.saveRequests.size(), 2u);
  // Both the filter's description and its pattern are checked, on the first request.
  EXPECT_EQ(services.dialogs.saveRequests[0].filterDescription, "Excel");
  EXPECT_EQ(services.dialogs.saveRequests[0].filterPattern, "*.xls*");
}

}  // namespace
}  // namespace zorvat
