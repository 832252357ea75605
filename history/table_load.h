// Loading a document's table result, as every window of the order history does.
#pragma once

namespace zorvat {

class MemTable;
class TableReader;

// Loads the result into the table with its controls switched off, so that a bound grid
// shows it once, whole. A missing result throws, naming what the server did not send
// (`ne`: "fatura satırlarını").
void LoadResult(const TableReader* reader, MemTable& table, const char* ne);

}  // namespace zorvat
