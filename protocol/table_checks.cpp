/*
 * Tests tables for rows and for a marked row, and sets money formats on floating-point fields.
 * SeciliVarmi moves the table's cursor as it searches.
 */
#include "protocol/table_checks.h"

#include "base/formats.h"
#include "protocol/memtable.h"

namespace zorvat {

bool KayitVarmi(const MemTable& table) { return table.Active() && table.RecordCount() > 0; }

bool SeciliVarmi(MemTable& table) {
  if (!KayitVarmi(table)) return false;
  // The field reference reads the current row, so it follows the cursor as the loop moves.
  const Field& sec = table.FieldByName("SEC");
  for (table.First(); !table.Eof(); table.Next()) {
    if (sec.AsInteger() == 1) return true;
  }
  return false;
}

void FloatAlanBicimle(MemTable& table) {
  for (std::size_t i = 0; i < table.FieldCount(); ++i) {
    Field& alan = table.Fields(i);
    if (alan.DataType() == FieldType::Float) alan.SetDisplayFormat(std::string(MoneyFormat));
  }
}

}  // namespace zorvat
