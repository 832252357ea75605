/*
 * Tests the table codec. TableObject::FromJson parses a columns-and-rows object, LoadTableObject
 * fills a MemTable from it, and WriteTableObject writes a table back through a JsonWriter.
 * TableReader walks rows one at a time, and LoadTable copies them into a table. Covered are every
 * column type with nulls, exact round trips, row order with the cursor left on the last row, and
 * both ColumnRule modes. Also covered are malformed objects that must throw ProtocolError without
 * leaving the table open, integer range edges, and a bound on memory spent refusing rows.
 */
#include "protocol/table_codec.h"

#include <gtest/gtest.h>

#include "base/formats.h"
#include "protocol/errors.h"
#include "tests/protocol/allocation_meter.h"
#include "tests/support/fixtures.h"

namespace zorvat {
namespace {

std::string Encode(const MemTable& table) {
  JsonWriter writer;
  WriteTableObject(writer, table);
  return writer.Take();
}

// Replace is the default, as for a first load; KeepPrescribed is passed only where a later result
// must fit columns already set up.
void Load(std::string_view json, MemTable& table, ColumnRule rule = ColumnRule::Replace) {
  LoadTableObject(TableObject::FromJson(json), table, rule);
}

TEST(TableObjectTest, EveryColumnTypeDecodesToTypedFields) {
  MemTable table;
  Load(test::Fixture("tablo_her_tur.json"), table);

  // Thirteen columns: one per type, plus a float whose name has a space and Turkish letters.
  ASSERT_EQ(table.FieldCount(), 13u);
  ASSERT_EQ(table.RecordCount(), 3u);
  const std::vector<std::pair<std::string, FieldType>> expected = {
      {"KUCUK", FieldType::SmallInt},    {"STOK_STOKNO", FieldType::Integer}, {"BUYUK", FieldType::LargeInt},
      {"FIYAT", FieldType::Float},       {"TUTAR", FieldType::Currency},      {"ORAN", FieldType::BCD},
      {"AKTIF", FieldType::Boolean},     {"ADI", FieldType::String},          {"TARIH", FieldType::Date},
      {"SAAT", FieldType::Time},         {"ZAMAN", FieldType::DateTime},      {"RESIM", FieldType::Blob},
      {"Döviz Tutar", FieldType::Float},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(table.Fields(i).FieldName(), expected[i].first);
    EXPECT_EQ(table.Fields(i).DataType(), expected[i].second) << expected[i].first;
  }
  EXPECT_EQ(table.FieldByName("ADI").Size(), 100);

  table.First();
  EXPECT_EQ(table.FieldByName("KUCUK").AsInteger(), 1);
  EXPECT_EQ(table.FieldByName("STOK_STOKNO").AsInteger(), 101);
  // 9007199254740993 is 2^53 + 1, which no double can hold, so this shows the int64 value never
  // passes through floating point.
  EXPECT_EQ(table.FieldByName("BUYUK").AsLargeInt(), 9007199254740993LL);
  EXPECT_DOUBLE_EQ(table.FieldByName("FIYAT").AsFloat(), 412.5);
  EXPECT_DOUBLE_EQ(table.FieldByName("TUTAR").AsFloat(), 1234567.5);
  EXPECT_TRUE(table.FieldByName("AKTIF").AsBoolean());
  EXPECT_EQ(table.FieldByName("ADI").AsString(), "ÖN FREN BALATASI \"ŞİŞLİ\" ığüçö/\\\n");
  // Dates and times read as text in day.month.year and 24-hour form.
  EXPECT_EQ(table.FieldByName("TARIH").AsString(), "09.12.2025");
  EXPECT_EQ(table.FieldByName("SAAT").AsString(), "12:00:00");
  EXPECT_EQ(table.FieldByName("ZAMAN").AsString(), "09.12.2025 18:00:00");
  // The blob's bytes come back exactly, zero and 0xFF included; the length argument is needed
  // because of the embedded zero.
  EXPECT_EQ(table.FieldByName("RESIM").AsString(), std::string("\x00\x01\x02\xff", 4));
  EXPECT_DOUBLE_EQ(table.FieldByName("Döviz Tutar").AsFloat(), 12.34);

  table.Next();
  // The second row is null in every column.
  for (std::size_t i = 0; i < table.FieldCount(); ++i) {
    EXPECT_TRUE(table.Fields(i).IsNull()) << table.Fields(i).FieldName();
  }

  table.Next();
  // Written as -2147483647 - 1 because 2147483648 alone is not an int literal.
  EXPECT_EQ(table.FieldByName("STOK_STOKNO").AsInteger(), -2147483647 - 1);
  EXPECT_EQ(table.FieldByName("BUYUK").AsLargeInt(), INT64_MIN);
  EXPECT_FALSE(table.FieldByName("AKTIF").AsBoolean());
  EXPECT_FALSE(table.FieldByName("ADI").IsNull());
  // An empty string is present, not null: empty and null stay distinct.
  EXPECT_EQ(table.FieldByName("ADI").AsString(), "");
  EXPECT_FALSE(table.FieldByName("RESIM").IsNull());
}

TEST(TableObjectTest, EncodesBackToTheSameJson) {
  const std::string json = test::Fixture("tablo_her_tur.json");
  MemTable table;
  Load(json, table);
  // Byte-for-byte equality covers member order, number text and escaping.
  EXPECT_EQ(Encode(table), json);
}

TEST(TableObjectTest, RowsKeepTheirOrderAndTheLastRowIsCurrent) {
  MemTable table;
  Load(R"({"columns":[{"name":"N","type":"int32"}],"rows":[[3],[1],[2]]})", table);
  // Loading leaves the cursor on the last row, so callers that want row 1 must call First.
  EXPECT_EQ(table.RecNo(), 3u);
  EXPECT_EQ(table.FieldByName("N").AsInteger(), 2);
  EXPECT_FALSE(table.Eof());
  std::vector<int> order;
  for (table.First(); !table.Eof(); table.Next()) order.push_back(table.FieldByName("N").AsInteger());
  EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
}

TEST(TableObjectTest, MembersInAnyOrderAndAnEmptyTable) {
  MemTable table;
  // rows may come before columns, and an empty rows array still opens the table, with RecNo 0 and
  // Eof set.
  Load(R"({"rows":[],"columns":[{"name":"A","type":"string"}]})", table);
  EXPECT_TRUE(table.Active());
  EXPECT_EQ(table.RecordCount(), 0u);
  EXPECT_EQ(table.RecNo(), 0u);
  EXPECT_TRUE(table.Eof());
}

TEST(TableObjectTest, TableResultKeepsPrescribedColumnsAndTheirFormats) {
  MemTable table;
  Load(R"({"columns":[{"name":"A","type":"float"},{"name":"B","type":"string"}],"rows":[[1.5,"x"]]})", table);
  table.FieldByName("A").SetDisplayFormat("#,###,##0.00");
  // Kept to check that the same Field object survives the reload.
  Field* before = &table.FieldByName("A");

  // KeepPrescribed keeps the existing columns and their format when the new result starts with the
  // same names, and adds the extra column C after them.
  Load(R"({"columns":[{"name":"A","type":"float"},{"name":"B","type":"string"},{"name":"C","type":"int32"}],
           "rows":[[2.25,"y",7],[3,"z",8]]})",
       table, ColumnRule::KeepPrescribed);

  EXPECT_EQ(&table.FieldByName("A"), before);
  EXPECT_EQ(table.FieldByName("A").DisplayFormat(), "#,###,##0.00");
  ASSERT_EQ(table.FieldCount(), 3u);
  EXPECT_EQ(table.RecordCount(), 2u);
  table.First();
  EXPECT_DOUBLE_EQ(table.FieldByName("A").AsFloat(), 2.25);
  EXPECT_EQ(table.FieldByName("C").AsInteger(), 7);
}

TEST(TableObjectTest, TableResultRenamingAPrescribedColumnFails) {
  MemTable table;
  Load(R"({"columns":[{"name":"A","type":"int32"},{"name":"B","type":"int32"}],"rows":[]})", table);
  try {
    // Renaming the second prescribed column is refused even though the column count is the same.
    Load(R"({"columns":[{"name":"A","type":"int32"},{"name":"X","type":"int32"}],"rows":[[1,2]]})", table,
         ColumnRule::KeepPrescribed);
    FAIL() << "renaming must fail";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Additional columns must be added after the prescribed columns.");
  }
}

TEST(TableObjectTest, TableResultWithFewerColumnsLeavesTheRestEmpty) {
  MemTable table;
  Load(R"({"columns":[{"name":"A","type":"int32"},{"name":"B","type":"string"}],"rows":[]})", table);
  // A result with fewer columns fills what it has, and B stays null.
  Load(R"({"columns":[{"name":"A","type":"int32"}],"rows":[[5]]})", table, ColumnRule::KeepPrescribed);
  ASSERT_EQ(table.RecordCount(), 1u);
  EXPECT_EQ(table.FieldByName("A").AsInteger(), 5);
  EXPECT_TRUE(table.FieldByName("B").IsNull());
}

TEST(TableObjectTest, PacketReplacesTheColumns) {
  MemTable table;
  Load(R"({"columns":[{"name":"A","type":"int32"}],"rows":[[1]]})", table);
  Load(R"({"columns":[{"name":"Z","type":"string"}],"rows":[["q"]]})", table, ColumnRule::Replace);
  ASSERT_EQ(table.FieldCount(), 1u);
  EXPECT_EQ(table.Fields(0).FieldName(), "Z");
  EXPECT_EQ(table.FieldByName("Z").AsString(), "q");
}

TEST(TableObjectTest, MalformedObjectsFailAndLeaveNoHalfRow) {
  // Each case breaks one rule: not an object, or a missing columns or rows member. Others give an
  // unknown type, a column without a name, too many or too few values, or a wrong JSON type.
  // Others give a fraction for an integer, a number for a boolean, or text that is not base64. The
  // rest are a bad value in a later row, or integers one past their type's range.
  const std::vector<std::string> cases = {
      R"([1,2])",
      R"({"rows":[]})",
      R"({"columns":[]})",
      R"({"columns":[{"name":"A","type":"decimal"}],"rows":[]})",
      R"({"columns":[{"type":"int32"}],"rows":[]})",
      R"({"columns":[{"name":"A","type":"int32"}],"rows":[[1,2]]})",
      R"({"columns":[{"name":"A","type":"int32"},{"name":"B","type":"int32"}],"rows":[[1]]})",
      R"({"columns":[{"name":"A","type":"int32"}],"rows":[["bir"]]})",
      R"({"columns":[{"name":"A","type":"int32"}],"rows":[[1.5]]})",
      R"({"columns":[{"name":"A","type":"boolean"}],"rows":[[1]]})",
      R"({"columns":[{"name":"A","type":"blob"}],"rows":[["not base64!"]]})",
      R"({"columns":[{"name":"A","type":"int32"},{"name":"B","type":"int32"}],"rows":[[1,2],[3,"x"]]})",
      R"({"columns":[{"name":"A","type":"int16"}],"rows":[[32768]]})",
      R"({"columns":[{"name":"A","type":"int16"}],"rows":[[-32769]]})",
      R"({"columns":[{"name":"A","type":"int32"}],"rows":[[2147483648]]})",
      R"({"columns":[{"name":"A","type":"int64"}],"rows":[[1e300]]})",
      R"({"columns":[{"name":"A","type":"int64"}],"rows":[[9223372036854775808]]})",
  };
  for (const std::string& json : cases) {
    MemTable table;
    // A fresh table per case; after the throw it must not be active, so no partly loaded rows are
    // visible.
    EXPECT_THROW(Load(json, table), ProtocolError) << json;
    EXPECT_FALSE(table.Active()) << json;
  }
}

TEST(TableObjectTest, IntegersAtTheEdgesOfTheirColumnsLoad) {
  MemTable table;
  Load(R"({"columns":[{"name":"S","type":"int16"},{"name":"I","type":"int32"},{"name":"L","type":"int64"}],
           "rows":[[-32768,-2147483648,-9223372036854775808],[32767,2147483647,9223372036854775807]]})",
       table);
  // The cursor ends on the last row, so the maxima are read first and the minima after First.
  EXPECT_EQ(table.FieldByName("S").AsInteger(), 32767);
  EXPECT_EQ(table.FieldByName("I").AsInteger(), 2147483647);
  EXPECT_EQ(table.FieldByName("L").AsLargeInt(), 9223372036854775807);
  table.First();
  EXPECT_EQ(table.FieldByName("S").AsInteger(), -32768);
  EXPECT_EQ(table.FieldByName("L").AsLargeInt(), std::numeric_limits<std::int64_t>::min());
}

// Many columns and many empty rows: a few bytes a row, and every row refused.
TEST(TableObjectTest, RowsAnAnswerCannotHoldReserveNoMemoryForThem) {
  std::string json = R"({"columns":[)";
  for (int column = 0; column < 200; ++column)
    json += R"({"name":"S)" + std::to_string(column) + R"(","type":"string"},)";
  // Replaces the trailing comma with the closing bracket.
  json.back() = ']';
  json += R"(,"rows":[)";
  for (int row = 0; row < 100000; ++row) json += "[],";
  json.back() = ']';
  json += '}';
  // Parsed before the meter starts, so only the load's own allocations count.
  const TableObject object = TableObject::FromJson(json);
  MemTable table;
  const test::AllocationMeter meter;
  EXPECT_THROW(LoadTableObject(object, table, ColumnRule::Replace), ProtocolError);
  // The text is 306,312 bytes, so the bound is about 19.6 million bytes. Reserving 200 values for
  // each of the 100,000 rows would pass it even at one byte a value.
  EXPECT_LT(meter.PeakBytes(), 64 * json.size());
}

TEST(TableObjectTest, InvalidJsonIsAProtocolError) {
  // Truncated JSON fails in FromJson, before any table is involved.
  EXPECT_THROW(TableObject::FromJson("{\"columns\":"), ProtocolError);
}

TEST(TableReaderTest, ReadsRowByRowAndLoadsIntoATable) {
  TableReader reader(TableObject::FromJson(
      R"({"columns":[{"name":"SIRANO","type":"int32"},{"name":"ADI","type":"string"}],"rows":[[1,"Kargo"],[2,"Elden"]]})"));
  ASSERT_EQ(reader.ColumnCount(), 2u);
  EXPECT_EQ(reader.Column(1).name, "ADI");
  std::vector<std::pair<int, std::string>> rows;
  while (reader.Next()) rows.emplace_back(reader.Value(0).AsInteger(), reader.Value(1).AsString());
  EXPECT_EQ(rows, (std::vector<std::pair<int, std::string>>{{1, "Kargo"}, {2, "Elden"}}));
  // Next returns false after the last row, and again when called after that.
  EXPECT_FALSE(reader.Next());

  MemTable table;
  // LoadTable still loads both rows after the reader was walked to the end, and leaves the cursor
  // on the last one.
  LoadTable(reader, table);
  EXPECT_EQ(table.RecordCount(), 2u);
  EXPECT_EQ(table.FieldByName("ADI").AsString(), "Elden");
}

TEST(TableReaderTest, EmptyResultHasNoRows) {
  TableReader reader(TableObject::FromJson(R"({"columns":[{"name":"A","type":"int32"}],"rows":[]})"));
  // With no rows, the first Next already returns false.
  EXPECT_FALSE(reader.Next());
}

}  // namespace
}  // namespace zorvat
