/*
 * Received throws on a missing result before the controls are touched, and the controls come back
 * on both the normal and the throwing path.
 */
#include "history/table_load.h"

#include "protocol/errors.h"
#include "protocol/memtable.h"
#include "protocol/table_codec.h"

namespace zorvat {

void LoadResult(const TableReader* reader, MemTable& table, const char* ne) {
  const TableReader& result = Received(reader, ne);
  table.DisableControls();
  try {
    LoadTable(result, table);
  } catch (...) {
    table.EnableControls();
    throw;
  }
  table.EnableControls();
}

}  // namespace zorvat
