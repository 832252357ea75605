#include "history/table_load.h"

#include <stdexcept>
#include <string>

#include "protocol/memtable.h"
#include "protocol/table_codec.h"

namespace zorvat {

void LoadResult(const TableReader* reader, MemTable& table, const char* ne) {
  if (reader == nullptr) throw std::runtime_error(std::string("Sunucu ") + ne + " göndermedi");
  table.DisableControls();
  try {
    LoadTable(*reader, table);
  } catch (...) {
    table.EnableControls();
    throw;
  }
  table.EnableControls();
}

}  // namespace zorvat
