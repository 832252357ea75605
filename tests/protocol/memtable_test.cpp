/*
 * Tests MemTable, an in-memory dataset with a cursor, on a four-column, three-row table loaded
 * fresh for each test. It covers cursor moves with Bof and Eof, and Locate. It covers the Edit or
 * Append then Post or Cancel cycle that field writes require, and Delete. It also covers display
 * text under a format and the current separators, observers muted while controls are disabled,
 * Close keeping the columns, and Exchange swapping contents while each table keeps its own
 * observers.
 */
#include "protocol/memtable.h"

#include <gtest/gtest.h>

#include "base/formats.h"
#include "protocol/table_codec.h"

namespace zorvat {
namespace {

// A basket-like table: SIRANO, ADI, TUTAR (float), SEC.
class MemTableTest : public ::testing::Test {
 protected:
  // Replace makes the table's columns exactly those of the object, whatever it had before.
  void SetUp() override {
    LoadTableObject(TableObject::FromJson(R"({"columns":[
        {"name":"SIRANO","type":"int32"},{"name":"ADI","type":"string"},
        {"name":"TUTAR","type":"float"},{"name":"SEC","type":"int16"}],
        "rows":[[10,"BALATA",100.5,0],[20,"DİSK",1234567.5,1],[30,"FİLTRE",null,0]]})"),
                    table, ColumnRule::Replace);
  }
  MemTable table;
};

TEST_F(MemTableTest, WalkingSetsBofAndEof) {
  table.First();
  EXPECT_TRUE(table.Bof());
  EXPECT_FALSE(table.Eof());
  table.Next();
  table.Next();
  EXPECT_EQ(table.RecNo(), 3u);
  EXPECT_FALSE(table.Eof());
  // RecNo counts from one. A Next past the last row sets Eof but leaves RecNo at 3, and Prior from
  // there goes to row 2.
  table.Next();
  EXPECT_TRUE(table.Eof());
  EXPECT_EQ(table.RecNo(), 3u);
  table.Prior();
  EXPECT_EQ(table.RecNo(), 2u);
}

TEST_F(MemTableTest, LocateMovesToTheFirstMatchOrStays) {
  table.First();
  EXPECT_TRUE(table.Locate("SIRANO", 20));
  EXPECT_EQ(table.RecNo(), 2u);
  EXPECT_TRUE(table.Locate("ADI", "FİLTRE"));
  EXPECT_EQ(table.RecNo(), 3u);
  // A failed search leaves the cursor where it was; an unknown column name throws instead of
  // returning false.
  EXPECT_FALSE(table.Locate("SIRANO", 99));
  EXPECT_EQ(table.RecNo(), 3u);
  EXPECT_THROW(table.Locate("YOK", 1), std::out_of_range);
}

TEST_F(MemTableTest, EditPostAndCancel) {
  table.First();
  // Writing a field outside Edit or Append throws logic_error.
  EXPECT_THROW(table.FieldByName("SEC").SetAsLargeInt(1), std::logic_error);
  table.Edit();
  table.FieldByName("SEC").SetAsLargeInt(1);
  table.FieldByName("ADI").SetAsString("ÖN BALATA");
  table.Post();
  EXPECT_EQ(table.FieldByName("SEC").AsInteger(), 1);
  EXPECT_EQ(table.FieldByName("ADI").AsString(), "ÖN BALATA");

  table.Edit();
  table.FieldByName("TUTAR").Clear();
  // Cancel restores the row as it stood at Edit, so the cleared TUTAR is back while the ADI posted
  // earlier stays.
  table.Cancel();
  EXPECT_DOUBLE_EQ(table.FieldByName("TUTAR").AsFloat(), 100.5);
  EXPECT_EQ(table.FieldByName("ADI").AsString(), "ÖN BALATA");
}

TEST_F(MemTableTest, AppendAndDelete) {
  table.Append();
  table.FieldByName("SIRANO").SetAsLargeInt(40);
  table.Post();
  EXPECT_EQ(table.RecordCount(), 4u);
  EXPECT_EQ(table.RecNo(), 4u);
  // Columns not set in an appended row read as null.
  EXPECT_TRUE(table.FieldByName("ADI").IsNull());

  table.Append();
  // Cancelling an Append adds no row.
  table.Cancel();
  EXPECT_EQ(table.RecordCount(), 4u);

  table.First();
  table.Delete();
  EXPECT_EQ(table.RecordCount(), 3u);
  // After deleting the first row, the cursor is on the row that followed it.
  EXPECT_EQ(table.FieldByName("SIRANO").AsInteger(), 20);
}

TEST_F(MemTableTest, DisplayTextFollowsTheFormatAndTheSeparators) {
  table.FieldByName("TUTAR").SetDisplayFormat("#,###,##0.00");
  table.MoveTo(1);
  SetSeparators(EnglishSeparators);
  EXPECT_EQ(table.FieldByName("TUTAR").DisplayText(), "1,234,567.50");
  SetSeparators(TurkishSeparators);
  EXPECT_EQ(table.FieldByName("TUTAR").DisplayText(), "1.234.567,50");
  EXPECT_EQ(table.FieldByName("SIRANO").DisplayText(), "20");
  table.MoveTo(2);
  // A null float shows as empty text whatever the format.
  EXPECT_EQ(table.FieldByName("TUTAR").DisplayText(), "");
  // Separators are process-wide, so English is set back for the tests that follow.
  SetSeparators(EnglishSeparators);
}

TEST_F(MemTableTest, ObserversAreSilentWhileControlsAreDisabled) {
  std::vector<TableEvent> events;
  const int id = table.Subscribe([&](TableEvent event) { events.push_back(event); });
  table.DisableControls();
  table.First();
  table.Next();
  table.EmptyDataSet();
  // While controls are disabled, neither the moves nor the emptying raise an event; enabling sends
  // a single Changed.
  EXPECT_TRUE(events.empty());
  table.EnableControls();
  EXPECT_EQ(events, std::vector<TableEvent>{TableEvent::Changed});
  table.Unsubscribe(id);
  table.Close();
  // After Unsubscribe, Close reaches no callback, so the count stays at one.
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(MemTableTest, CloseDropsRowsButKeepsColumns) {
  table.Close();
  EXPECT_FALSE(table.Active());
  EXPECT_EQ(table.RecordCount(), 0u);
  EXPECT_EQ(table.FieldCount(), 4u);
  EXPECT_THROW(table.First(), std::logic_error);
  // CreateDataSet reopens with the kept columns and no rows.
  table.CreateDataSet();
  EXPECT_TRUE(table.Active());
  EXPECT_EQ(table.RecordCount(), 0u);
}

// A result loaded aside takes the shown table's place: the columns answer for their new
// table (editing one writes there), and each table's observers hear of it.
TEST_F(MemTableTest, ExchangeSwapsContentButNotObservers) {
  MemTable loaded;
  LoadTableObject(TableObject::FromJson(R"({"columns":[{"name":"BORC","type":"float"}],"rows":[[1.5],[2.5]]})"), loaded,
                  ColumnRule::Replace);
  int shownEvents = 0;
  int loadedEvents = 0;
  table.Subscribe([&](TableEvent) { ++shownEvents; });
  loaded.Subscribe([&](TableEvent) { ++loadedEvents; });

  table.Exchange(loaded);
  // Each table notifies only its own subscribers, once each, while the loaded table now holds the
  // old columns and rows.
  EXPECT_EQ(shownEvents, 1);
  EXPECT_EQ(loadedEvents, 1);
  ASSERT_EQ(table.FieldCount(), 1u);
  EXPECT_EQ(table.RecordCount(), 2u);
  EXPECT_EQ(loaded.FieldByName("ADI").StringAt(1), "DİSK");
  table.First();
  table.Edit();
  table.FieldByName("BORC").SetAsFloat(7);
  table.Post();
  // The edit lands in the column the table now holds, read back by row index.
  EXPECT_EQ(table.FieldByName("BORC").FloatAt(0), 7);

  loaded.Close();
  // Exchanging with a closed table swaps the active state too.
  table.Exchange(loaded);
  EXPECT_FALSE(table.Active()) << "a closed table is exchanged as it is";
  EXPECT_EQ(table.FieldCount(), 4u);
  EXPECT_TRUE(loaded.Active());
}

TEST_F(MemTableTest, ARowBeingEditedIsNeverExchanged) {
  MemTable other;
  table.First();
  table.Edit();
  // Exchange refuses while a row is in edit, and the table keeps its columns.
  EXPECT_THROW(table.Exchange(other), std::logic_error);
  EXPECT_EQ(table.FieldCount(), 4u);
}

}  // namespace
}  // namespace zorvat
