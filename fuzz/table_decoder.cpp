// A table object as an answer carries it, loaded by both column rules, then every cell of
// every row read in every form a window reads it.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "protocol/errors.h"
#include "protocol/table_codec.h"

namespace {

using namespace zorvat;

void ReadEveryCell(MemTable& table) {
  for (table.First(); !table.Eof(); table.Next()) {
    for (std::size_t column = 0; column < table.FieldCount(); ++column) {
      const Field& field = table.Fields(column);
      (void)field.AsString();
      (void)field.DisplayText();
      // A text cell that is no number refuses the numeric forms.
      try {
        (void)field.AsFloat();
        (void)field.AsLargeInt();
      } catch (const std::invalid_argument&) {
      }
    }
  }
}

void Load(const TableObject& object, ColumnRule rule) {
  MemTable table;
  if (rule == ColumnRule::KeepPrescribed) {
    // The table a result is loaded into keeps its prescribed columns.
    table.AddField(FieldDef{"STOK_STOKNO", FieldType::Integer});
    table.AddField(FieldDef{"ADI", FieldType::String, 100});
  }
  try {
    LoadTableObject(object, table, rule);
  } catch (const ProtocolError&) {
    return;
  } catch (const std::runtime_error&) {
    return;  // a renamed prescribed column
  }
  ReadEveryCell(table);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TableObject object;
  try {
    object = TableObject::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const ProtocolError&) {
    return 0;
  }
  Load(object, ColumnRule::Replace);
  Load(object, ColumnRule::KeepPrescribed);
  return 0;
}
