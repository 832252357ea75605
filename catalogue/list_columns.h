// What the lists of parts share: their columns declared as a table, and reading a row's
// fields whether or not the server sent the column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controls/grid_view.h"

namespace zorvat {

// How a column starts: shown, hidden but offered in the column chooser, or never offered
// (shown later only by the rules of the user's kind).
enum class ColumnStart : std::uint8_t { Shown, Hidden, NotOffered };

struct ListColumn {
  const char* alan;
  const char* baslik;  // empty: the field name is the header
  ColumnStart start;
  int weight;  // the width weight (`Tag`)
  CellKind kind = CellKind::Text;
  std::vector<IconValue> (*icons)() = nullptr;
};

// The name of a field's column in a view: the view's name followed by the field's.
std::string ColumnName(std::string_view view, std::string_view field);

// Adds the columns in order, each named by the prefix and its field.
void AddColumns(GridView& view, std::string_view prefix, std::span<const ListColumn> columns);

// A row's number or text; 0 or empty when the column is missing or the value null.
double FieldNumber(const MemTable& table, std::size_t record, std::string_view alan);
std::string FieldText(const MemTable& table, std::size_t record, std::string_view alan);

// The stock number of the list's focused part, with the table's current record on it (the
// add and change dialogs read the part from there); nullopt when no row is focused.
std::optional<std::int32_t> FocusedPart(const GridView& view, MemTable& table);

}  // namespace zorvat
