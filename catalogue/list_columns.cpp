/*
 * Builds grid columns from static column tables and reads a row's fields by name, falling back to
 * a default when the column is missing. FocusedPart links the grid's focused row back to the
 * table's current record.
 */
#include "catalogue/list_columns.h"

namespace zorvat {

std::string ColumnName(std::string_view view, std::string_view field) {
  std::string name(view);
  name += field;
  return name;
}

void AddColumns(GridView& view, std::string_view prefix, std::span<const ListColumn> columns) {
  for (const ListColumn& definition : columns) {
    // The column's name is the prefix followed by the field: "cxGrid1DBTableView1" and "OEM1" give
    // "cxGrid1DBTableView1OEM1", which is the name other code uses to look columns up.
    GridColumn& gridColumn = view.AddColumn(ColumnName(prefix, definition.alan), definition.alan, definition.baslik);
    gridColumn.visible = definition.start == ColumnStart::Shown;
    // Only NotOffered clears offered, and Hidden columns stay in the chooser. StokKolonAyarla
    // reads this flag to keep such columns hidden on wide windows.
    gridColumn.offered = definition.start != ColumnStart::NotOffered;
    gridColumn.tag = definition.weight;
    gridColumn.kind = definition.kind;
    if (definition.icons != nullptr) gridColumn.icons = definition.icons();
  }
}

double FieldNumber(const MemTable& table, std::size_t record, std::string_view alan) {
  const Field* field = table.FindField(alan);
  // A missing field and a null value both read as 0.0, so loops over rows need no checks.
  return field == nullptr || field->IsNullAt(record) ? 0.0 : field->FloatAt(record);
}

std::string FieldText(const MemTable& table, std::size_t record, std::string_view alan) {
  const Field* field = table.FindField(alan);
  // Only a missing field gives empty text; a null value is left to StringAt.
  return field == nullptr ? std::string() : field->StringAt(record);
}

std::optional<std::int32_t> FocusedPart(const GridView& view, MemTable& table) {
  const std::optional<std::size_t> record = view.FocusedRecord();
  if (!record) return std::nullopt;
  // The field is found with FieldByName, not FindField, so no missing-column default applies here.
  // Locate then puts the table's current record on this part.
  const std::int64_t stokno = table.FieldByName("STOK_STOKNO").LargeIntAt(*record);
  table.Locate("STOK_STOKNO", stokno);
  return static_cast<std::int32_t>(stokno);
}

}  // namespace zorvat
