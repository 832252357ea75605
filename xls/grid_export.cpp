/*
 * Turns what a GridView shows into an Excel 97-2003 file. GridExcelKaydet asks the dialog service
 * for a name, normalises it with XlsFileName and passes the path to GridToXls. GridToXls flattens
 * the grid into a list of rows, with group header rows placed before their records when the grid
 * is grouped. It then hands WriteXlsFile a callback that fills one row's cells on demand.
 * TypedCell picks each cell's type from the column kind first and the field's data type second.
 */
#include "xls/grid_export.h"

#include "controls/grid_view.h"
#include "platform/folders.h"
#include "services/dialogs.h"
#include "services/services.h"
#include "xls/xls_writer.h"

namespace zorvat {

namespace {

// Called only with the three date types, so the default branch serves DateTime alone.
XlsFormat DateFormatOf(FieldType type) {
  switch (type) {
    case FieldType::Date:
      return XlsFormat::Date;
    case FieldType::Time:
      return XlsFormat::Time;
    default:
      return XlsFormat::DateTime;
  }
}

XlsCell TypedCell(const GridView& view, const GridColumn& column, std::size_t record) {
  const Field* field = view.DataSource() != nullptr && !column.fieldName.empty()
                           ? view.DataSource()->FindField(column.fieldName)
                           : nullptr;
  // Custom and Memo columns are written as the grid draws them, as wrapped text, even when the
  // field is null or missing; that is why this test comes before the null test.
  if (column.kind == CellKind::Custom || column.kind == CellKind::Memo) {
    return XlsCell::Text(view.CellText(record, column), XlsFormat::Wrapped);
  }
  // With no data source, no field name, no matching field or a null value, the cell is left
  // default-constructed.
  if (field == nullptr || field->IsNullAt(record)) return {};
  switch (column.kind) {
    case CellKind::Icon:
      return XlsCell::Text(view.CellText(record, column));
    case CellKind::Check:
      return XlsCell::Boolean(view.CellChecked(record, column));
    default:
      break;
  }
  switch (field->DataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
      // Every integer width goes through LargeIntAt, so a stored 42 becomes the number 42 in
      // General format.
      return XlsCell::Number(static_cast<double>(field->LargeIntAt(record)));
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::BCD:
      return XlsCell::Number(field->FloatAt(record),
                             field->DisplayFormat().empty() ? XlsFormat::General : XlsFormat::Money);
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
      // The field's float value is written as a number, and only the cell format makes it show as
      // a date, time or both.
      return XlsCell::Number(field->FloatAt(record), DateFormatOf(field->DataType()));
    case FieldType::Boolean:
      return XlsCell::Boolean(field->LargeIntAt(record) != 0);
    default:
      // Strings and any other type go out as the field's display text.
      return XlsCell::Text(field->DisplayTextAt(record));
  }
}

}  // namespace

std::string XlsFileName(std::string_view chosen) {
  const std::size_t folderEnd = chosen.find_last_of("\\/:");
  const std::size_t nameStart = folderEnd == std::string_view::npos ? 0 : folderEnd + 1;
  const std::size_t dot = chosen.rfind('.');
  // The dot is cut only when it lies in the last name part: "C:\Belge.v2\liste" keeps its dot and
  // becomes "C:\Belge.v2\liste.xls", while "liste.xlsx" becomes "liste.xls".
  if (dot != std::string_view::npos && dot >= nameStart) chosen = chosen.substr(0, dot);
  return std::string(chosen) + ".xls";
}

void GridToXls(const GridView& view, const std::filesystem::path& path) {
  std::vector<const GridColumn*> columns;
  std::vector<XlsColumn> captions;
  // The indices come in display order; columns and captions grow in step, so cell c of every row
  // lines up with caption c.
  for (std::size_t index : view.VisibleColumns()) {
    columns.push_back(&view.ColumnAt(index));
    captions.push_back({view.ColumnAt(index).HeaderText(), view.ColumnAt(index).width});
  }
  // Groups are written expanded: each group's row, then all of its records.
  std::vector<GridRow> rows;
  if (view.GroupCount() == 0) {
    for (std::uint32_t record : view.Records()) rows.push_back({RowKind::Data, record});
  } else {
    for (std::size_t g = 0; g < view.GroupCount(); ++g) {
      rows.push_back({RowKind::GroupHeader, g});
      const GridGroup& group = view.Group(g);
      // A group covers the half-open range [first, last) of view.Records(). The header row carries
      // the group index, not a record number.
      for (std::size_t i = group.first; i < group.last; ++i) rows.push_back({RowKind::Data, view.Records()[i]});
    }
  }
  // The header caption is the text of the column bound to the grouping field, or the raw field
  // name when no column has it.
  const std::string groupCaption = [&] {
    for (std::size_t i = 0; i < view.ColumnCount(); ++i) {
      if (view.ColumnAt(i).fieldName == view.GroupField()) return view.ColumnAt(i).HeaderText();
    }
    return view.GroupField();
  }();
  WriteXlsFile(path, "Sayfa1", captions, rows.size(), [&](std::size_t row, std::vector<XlsCell>& cells) {
    const GridRow& shown = rows[row];
    if (shown.kind == RowKind::GroupHeader) {
      // The group text fills the first cell only, for example "Marka : KORA"; with no visible
      // columns the row stays empty.
      if (!cells.empty()) cells[0] = XlsCell::Text(groupCaption + " : " + view.Group(shown.index).value);
      return;
    }
    // Only data rows reach this point, so shown.index is a record number here.
    for (std::size_t c = 0; c < columns.size(); ++c) cells[c] = TypedCell(view, *columns[c], shown.index);
  });
}

// The "*.xls*" filter also lets the user pick an existing .xlsx name, which XlsFileName turns into
// .xls. Cancelling returns before anything is written.
std::optional<std::string> GridExcelKaydet(const GridView& view) {
  FileChoice request;
  request.filterDescription = "Excel";
  request.filterPattern = "*.xls*";
  const std::optional<std::string> chosen = TheDialogs().AskSaveFile(request);
  if (!chosen) return std::nullopt;
  const std::string file = XlsFileName(*chosen);
  GridToXls(view, Utf8Path(file));
  return file;
}

}  // namespace zorvat
