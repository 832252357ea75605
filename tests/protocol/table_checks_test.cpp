/*
 * Tests three helpers over a MemTable. KayitVarmi is true only for an open table with rows.
 * SeciliVarmi searches from the start and stops on the first row whose SEC is ticked, returning
 * false with the cursor at Eof when none is. FloatAlanBicimle gives float columns, and no other
 * type, a grouped two-decimal display format.
 */
#include "protocol/table_checks.h"

#include <gtest/gtest.h>

#include "base/formats.h"
#include "protocol/table_codec.h"

namespace zorvat {
namespace {

void Load(MemTable& table, const std::string& json) {
  LoadTableObject(TableObject::FromJson(json), table, ColumnRule::Replace);
}

std::string Basket(const std::string& rows) {
  // SIRANO identifies each row; SEC is the tick column, 1 for ticked.
  return R"({"columns":[{"name":"SIRANO","type":"int32"},{"name":"SEC","type":"int16"}],"rows":[)" + rows + "]}";
}

TEST(KayitVarmiTest, OpenWithRows) {
  MemTable table;
  EXPECT_FALSE(KayitVarmi(table));
  Load(table, Basket(""));
  EXPECT_FALSE(KayitVarmi(table));
  Load(table, Basket("[1,0]"));
  EXPECT_TRUE(KayitVarmi(table));
  table.Close();
  EXPECT_FALSE(KayitVarmi(table));
}

TEST(SeciliVarmiTest, StopsOnTheFirstTickedRow) {
  MemTable table;
  Load(table, Basket("[1,0],[2,0],[3,1],[4,0]"));
  EXPECT_TRUE(SeciliVarmi(table));
  // Loading leaves the cursor on the last row, so finding row 3 shows the search starts before it.
  EXPECT_EQ(table.RecNo(), 3u);
  EXPECT_EQ(table.FieldByName("SIRANO").AsInteger(), 3);
}

TEST(SeciliVarmiTest, NoTickLeavesTheCursorPastTheLastRow) {
  MemTable table;
  Load(table, Basket("[1,0],[2,0]"));
  EXPECT_FALSE(SeciliVarmi(table));
  EXPECT_TRUE(table.Eof());
}

TEST(SeciliVarmiTest, ClosedOrEmptyTable) {
  MemTable table;
  // A closed table gives false without throwing, even though First on a closed table throws.
  EXPECT_FALSE(SeciliVarmi(table));
  Load(table, Basket(""));
  EXPECT_FALSE(SeciliVarmi(table));
}

TEST(FloatAlanBicimleTest, OnlyPlainFloatingPointFields) {
  MemTable table;
  Load(table, R"({"columns":[{"name":"N","type":"int32"},{"name":"T","type":"string"},{"name":"A","type":"float"},
       {"name":"B","type":"float"},{"name":"C","type":"currency"},{"name":"D","type":"bcd"}],
       "rows":[[1,"x",1234567.5,0.125,5,6]]})");
  FloatAlanBicimle(table);
  // Currency and bcd columns stay unformatted, so only the plain float type counts.
  for (const char* name : {"N", "T", "C", "D"}) EXPECT_EQ(table.FieldByName(name).DisplayFormat(), "") << name;
  EXPECT_EQ(table.FieldByName("A").DisplayFormat(), "#,###,##0.00");
  EXPECT_EQ(table.FieldByName("B").DisplayFormat(), "#,###,##0.00");

  SetSeparators(EnglishSeparators);
  EXPECT_EQ(table.FieldByName("A").DisplayText(), "1,234,567.50");
  // 0.125 shown with two decimals gives 0.13.
  EXPECT_EQ(table.FieldByName("B").DisplayText(), "0.13");
  SetSeparators(TurkishSeparators);
  EXPECT_EQ(table.FieldByName("A").DisplayText(), "1.234.567,50");
  SetSeparators(EnglishSeparators);
}

}  // namespace
}  // namespace zorvat
