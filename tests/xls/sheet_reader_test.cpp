// Reading a list kept as a spreadsheet: a workbook as this program writes it, and the comma
// texts that spreadsheets save, in their separators, quotes and code pages.
#include "xls/sheet_reader.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "xls/xls_writer.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

using Row = std::vector<std::string>;

// A workbook written by WriteXlsFile is read back as texts. The first row holds the column
// captions. Numbers come back in their plain form: 4 as "4", 2.5 as "2.5", and 8690000012345 as
// all its digits with no exponent. A default XlsCell comes back as "".
TEST(SheetReaderTest, AWorkbookGivesItsCellsAsTextsWithNumbersInTheirPlainForm) {
  test::TemporaryFolder folder;
  const auto path = folder.path() / "Liste.XLS";
  const std::vector<std::vector<XlsCell>> rows{
      {XlsCell::Text("0 986 494 524"), XlsCell::Number(4)},
      {XlsCell::Text("ÇAMURLUK-Ş"), XlsCell::Number(2.5)},
      {XlsCell::Number(8690000012345), XlsCell{}},
  };
  // The captions passed here become the first row that ReadSheet returns. The lambda fills row r
  // of the sheet from rows[r].
  WriteXlsFile(path, "Liste", {{"Kod"}, {"Adet"}}, rows.size(),
               [&](std::size_t row, std::vector<XlsCell>& cells) { cells = rows[row]; });
  EXPECT_THAT(ReadSheet(path), ElementsAre(Row{"Kod", "Adet"}, Row{"0 986 494 524", "4"}, Row{"ÇAMURLUK-Ş", "2.5"},
                                           Row{"8690000012345", ""}));
}

TEST(SheetReaderTest, AFileThatIsNoWorkbookIsRefusedWithAReason) {
  test::TemporaryFolder folder;
  const auto path = folder.path() / "bozuk.xls";
  // The content is semicolon text, but the name ends in .xls. It must throw SheetError rather than
  // be read as text.
  std::ofstream(path) << "KOD;ADET\nBRK-1;2\n";
  EXPECT_THROW(ReadSheet(path), SheetError);
  // A path that does not exist throws the same error.
  EXPECT_THROW(ReadSheet(folder.path() / "yok.csv"), SheetError);
}

// Each case's separator is taken from its first line. In the semicolon case "2,5" therefore stays
// one cell.
TEST(SheetReaderTest, CommaTextsAreSplitAtTheSeparatorTheirFirstLineUses) {
  const struct {
    const char* name;
    std::string text;
    std::vector<Row> rows;
  } cases[] = {
      {"semicolons, as a Turkish spreadsheet saves", "KOD;ADET\r\nBRK-1;2,5\r\n", {{"KOD", "ADET"}, {"BRK-1", "2,5"}}},
      {"tabs", "BRK-1\t2\nBRK-2\t\n", {{"BRK-1", "2"}, {"BRK-2", ""}}},
      {"commas", "BRK-1,2\n", {{"BRK-1", "2"}}},
      {"quoted cells with separators, breaks and quotes",
       "\"A;B\";\"2\"\n\"satır 1\nsatır 2\";\"x\"\"y\"\n",
       {{"A;B", "2"}, {"satır 1\nsatır 2", "x\"y"}}},
      {"a UTF-8 mark", "\xEF\xBB\xBFKOD;ADET\n", {{"KOD", "ADET"}}},
      {"the Turkish Windows code page", "\xD0\xDD\xDE\xF0\xFD\xFE;\xC7\xD6\xDC\n", {{"ĞİŞğış", "ÇÖÜ"}}},
  };
  // The case's name is streamed into the failure message, so a failure tells which input broke.
  for (const auto& c : cases) EXPECT_EQ(ReadCommaText(c.text), c.rows) << c.name;
}

}  // namespace
}  // namespace zorvat
