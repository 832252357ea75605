// The totals of order lines: sums rounded after every addition, the tax from the lines'
// own VAT amounts, in the basket only the ticked lines.
#include "basket/line_totals.h"

#include <gtest/gtest.h>
#include <vector>

namespace zorvat {
namespace {

struct Line {
  int sec;
  double amount;
  double discount;
  double tax;
};

void Fill(MemTable& sepet, const std::vector<Line>& lines) {
  sepet.DefineFields({{"SEC", FieldType::Integer, 0},
                      {"TUTAR", FieldType::Float, 0},
                      {"INDIRIMTUTAR", FieldType::Float, 0},
                      {"VERGITUTARI", FieldType::Float, 0}});
  sepet.CreateDataSet();
  for (const Line& s : lines) {
    sepet.Append();
    sepet.FieldByName("SEC").SetAsLargeInt(s.sec);
    sepet.FieldByName("TUTAR").SetAsFloat(s.amount);
    sepet.FieldByName("INDIRIMTUTAR").SetAsFloat(s.discount);
    sepet.FieldByName("VERGITUTARI").SetAsFloat(s.tax);
    sepet.Post();
  }
}

TEST(LineTotals, SumTheTickedLinesRoundingAfterEveryAddition) {
  struct State {
    const char* name;
    std::vector<Line> lines;
    LineTotals expected;
  };
  const State states[] = {
      {"two halves of a cent round up one by one", {{1, 0.125, 0, 0}, {1, 0.125, 0, 0}}, {0.26, 0, 0.26, 0, 0.26}},
      {"the subtotal and grand total come from the rounded sums",
       {{1, 100, 33.334, 13.346}},
       {100.00, 33.33, 66.67, 13.35, 80.02}},
      {"unticked lines count for nothing", {{0, 500, 50, 90}, {1, 10, 1, 1.8}}, {10, 1, 9, 1.8, 10.8}},
      {"nothing ticked", {{0, 500, 50, 90}}, {}},
  };
  for (const State& d : states) {
    SCOPED_TRACE(d.name);
    MemTable sepet;
    Fill(sepet, d.lines);
    const LineTotals t = TickedLineTotals(sepet);
    EXPECT_DOUBLE_EQ(t.toplam, d.expected.toplam);
    EXPECT_DOUBLE_EQ(t.discount, d.expected.discount);
    EXPECT_DOUBLE_EQ(t.subtotal, d.expected.subtotal);
    EXPECT_DOUBLE_EQ(t.tax, d.expected.tax);
    EXPECT_DOUBLE_EQ(t.grandTotal, d.expected.grandTotal);
  }
  MemTable closed;
  EXPECT_DOUBLE_EQ(TickedLineTotals(closed).grandTotal, 0);
}

// An order's lines all count, whatever their tick, and each line's own VAT amount counts:
// lines of 100 and 50 with discounts of 10 and 0, at 20 % and 10 %.
TEST(LineTotals, EveryLineOfAnOrderCountsWithItsOwnVat) {
  MemTable lines;
  Fill(lines, {{0, 100, 10, 18}, {1, 50, 0, 5}});
  const LineTotals t = AllLineTotals(lines);
  EXPECT_DOUBLE_EQ(t.toplam, 150);
  EXPECT_DOUBLE_EQ(t.discount, 10);
  EXPECT_DOUBLE_EQ(t.subtotal, 140);
  EXPECT_DOUBLE_EQ(t.tax, 23);
  EXPECT_DOUBLE_EQ(t.grandTotal, 163);
  MemTable neverLoaded;
  EXPECT_DOUBLE_EQ(AllLineTotals(neverLoaded).grandTotal, 0);
}

}  // namespace
}  // namespace zorvat
