// What an order pad reads from a paste or a sheet: the code and the quantity of each line,
// in the forms workshops write them.
#include "basket/order_pad_entries.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace zorvat {
namespace {

// An empty text reads as 1, and a dot followed by exactly three digits is a thousands mark
// ("1.000" is 1000), while "1.00" is 1 and "12.3456" keeps its decimals. When both marks appear,
// the last one is the decimal mark ("1.250,5" and "1,250.5" are both 1250.5). Zero, negatives,
// words, repeated commas and anything above 100000 give no quantity; 100000 itself is accepted.
TEST(OrderPadEntriesTest, QuantitiesAreReadInTurkishAndPlainForms) {
  const struct {
    const char* text;
    std::optional<double> quantity;
  } cases[] = {
      {"", 1.0},       {"2", 2.0},          {"2,5", 2.5},     {"2.5", 2.5},      {"1.000", 1000.0},
      {"1.250,5", 1250.5}, {"1,250.5", 1250.5}, {"x3", 3.0},  {"3X", 3.0},       {"4 adet", 4.0},
      {"4adet", 4.0},  {"5 AD.", 5.0},      {"0", std::nullopt}, {"-2", std::nullopt}, {"iki", std::nullopt},
      {"100000", 100000.0}, {"100001", std::nullopt}, {"2,5,5", std::nullopt},
      {"1.00", 1.0},   {"12.3456", 12.3456}, {"1.0000.5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PadQuantity(c.text), c.quantity) << c.text;
}

// split holds a second reading of the line, code and last word apart, when the whole line could
// also be one code.
struct Expected {
  std::string code;
  std::string quantityText;
  std::optional<std::pair<std::string, std::string>> split;
};

// Cells are cut at tabs, semicolons or runs of blanks, and a description between code and quantity
// is skipped. A single blank stays inside the code. When the last word could be a quantity, the
// whole line is still kept as the code, and the other reading is offered in split.
TEST(OrderPadEntriesTest, EachPastedLineGivesItsCodeAndQuantity) {
  const struct {
    const char* name;
    const char* line;
    Expected entry;
  } cases[] = {
      {"a spreadsheet's cells", "BRK-1001\t2", {"BRK-1001", "2"}},
      {"a description between", "BRK-1001\tÖN BALATA\t3", {"BRK-1001", "3"}},
      {"semicolons", "0 986 494 524;4", {"0 986 494 524", "4"}},
      {"a wrong quantity is kept to be shown", "BRK-1001;-2", {"BRK-1001", "-2"}},
      {"a column of codes only", "BRK-1001\t", {"BRK-1001", ""}},
      {"a mail's columns of blanks", "0 986 494 524     4", {"0 986 494 524", "4"}},
      {"a quantity with its unit", "BRK 1001 2 adet", {"BRK 1001", "2 adet"}},
      {"one code", "8690000012345", {"8690000012345", ""}},
      {"blanks inside a code: the last word may be a quantity",
       "A 000 180 26 09",
       {"A 000 180 26 09", "", std::pair<std::string, std::string>{"A 000 180 26", "09"}}},
      {"a marked quantity may be one too",
       "BRK-1001 x2",
       {"BRK-1001 x2", "", std::pair<std::string, std::string>{"BRK-1001", "x2"}}},
      {"a last word that is no number is part of the code", "W 712/75", {"W 712/75", ""}},
  };
  for (const auto& c : cases) {
    const std::vector<PadEntry> entries = EntriesOfText(c.line);
    ASSERT_EQ(entries.size(), 1u) << c.name;
    EXPECT_EQ(entries[0].code, c.entry.code) << c.name;
    EXPECT_EQ(entries[0].quantityText, c.entry.quantityText) << c.name;
    EXPECT_EQ(entries[0].split, c.entry.split) << c.name;
    // Every entry keeps the trimmed line as typed, so a wrong line can be shown as written.
    EXPECT_EQ(entries[0].typed, Trim(c.line)) << c.name;
  }
}

// Blank lines, lines of blanks only and lines of separators only ("\t;") give no entry, and "\r\n"
// ends a line like "\n".
TEST(OrderPadEntriesTest, EmptyLinesAreLeftOutAndWindowsBreaksRead) {
  const std::vector<PadEntry> entries = EntriesOfText("BRK-1;2\r\n\r\n   \r\n\t;\r\nBRK-2;3\r\n");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].code, "BRK-1");
  EXPECT_EQ(entries[1].quantityText, "3");
}

// The row of empty cells is dropped. typed joins the non-empty cells with single blanks, and sheet
// rows never get a split reading.
TEST(OrderPadEntriesTest, ASheetsRowsGiveTheFirstCellWithTextAndTheNextNumber) {
  const std::vector<PadEntry> entries =
      EntriesOfSheet({{"", "BRK-1", "FREN BALATASI", "4"}, {"", "", ""}, {"0986494524", "2.5"}});
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].code, "BRK-1");
  EXPECT_EQ(entries[0].quantityText, "4");
  EXPECT_EQ(entries[0].typed, "BRK-1 FREN BALATASI 4");
  EXPECT_EQ(entries[1].code, "0986494524");
  EXPECT_EQ(PadQuantity(entries[1].quantityText), 2.5);
  EXPECT_FALSE(entries[1].split);
}

}  // namespace
}  // namespace zorvat
