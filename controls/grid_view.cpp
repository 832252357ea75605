/*
 * Keeps the state behind a data grid's table view over an in-memory table and rebuilds its rows
 * from it. Rebuild filters, sorts and groups records_, the record numbers that pass, then builds
 * display rows and restores the focused row from the table's current record; the filter, sort,
 * group and data-source setters all go through it. Notify reports each change through Changed
 * unless an update lock is held, and table reloads during a lock only set pendingRebuild_ for
 * EndUpdate. Focus follows the table both ways: Scrolled events move focusedRow_, and focusing a
 * row moves the table, guarded by movingTable_.
 */
#include "controls/grid_view.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "base/formats.h"
#include "base/text.h"
#include "base/unicode.h"

namespace zorvat {

namespace {

// Cell padding and the room a header keeps for its filter button.
constexpr int kCellPadding = 16;
constexpr int kFilterButtonRoom = 22;
// BestFitWidth never sizes an icon or tick column's content below this, whatever its header.
constexpr int kIconCellWidth = 36;
// How many of a column's longest texts best-fit measures, and how many rows of a column
// whose text width cannot be guessed from its length.
constexpr std::size_t kLongestTexts = 12;
// Rows sampled from the start of records_ for memo and custom columns and for text columns of
// other field types.
constexpr std::size_t kSampledRows = 200;

// A header this high holds two lines of its 13-pixel letters.
constexpr int kTwoHeaderLines = 32;

// The guess used while no TextMeasure is set: 8 pixels per code point for bold header text and 7
// for cell text, so a 10-letter caption guesses 80. Counting through Utf32 gives a multi-byte
// letter the width of one.
int ApproximateWidth(std::string_view text, bool header) {
  return static_cast<int>(Utf32(text).size()) * (header ? 8 : 7);
}

// The width a caption needs: on one line, or, where the header holds two lines, broken at the
// blank whose two lines are the narrowest.
template <class Measure>
int CaptionWidth(std::string_view caption, bool twoLines, const Measure& measure) {
  // Starts from the one-line width, which a caption without blanks, or a header too low for two
  // lines, keeps. With the 8-pixel guess, "Ab Cdef" is 56 on one line; breaking at its blank gives
  // max(16, 32) = 32, which wins.
  int narrowest = measure(caption, true);
  for (std::size_t blank = caption.find(' '); twoLines && blank != std::string_view::npos;
       blank = caption.find(' ', blank + 1)) {
    narrowest = std::min(narrowest,
                         std::max(measure(caption.substr(0, blank), true), measure(caption.substr(blank + 1), true)));
  }
  return narrowest;
}

}  // namespace

GridView::GridView(std::string name) : name_(std::move(name)) {}

// The subscription exists exactly while table_ is set, so the table cannot call Observe on a
// destroyed view.
GridView::~GridView() {
  if (table_ != nullptr) table_->Unsubscribe(tableSubscription_);
}

// ---- Columns

GridColumn& GridView::AddColumn(GridColumn column) {
  columns_.push_back(std::move(column));
  Notify(GridChange::Columns);
  return columns_.back();
}

GridColumn& GridView::AddColumn(std::string name, std::string fieldName, std::string caption) {
  GridColumn column;
  column.name = std::move(name);
  column.fieldName = std::move(fieldName);
  column.caption = std::move(caption);
  return AddColumn(std::move(column));
}

// Linear search by component name; the first match wins. Unknown names throw, so Column,
// SetColumnVisible and SetColumnWidth throw too, while FindColumn returns nullptr instead.
std::size_t GridView::ColumnIndex(std::string_view name) const {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i].name == name) return i;
  }
  throw std::out_of_range("Izgarada böyle bir sütun yok: " + std::string(name));
}

GridColumn& GridView::Column(std::string_view name) { return columns_[ColumnIndex(name)]; }

const GridColumn* GridView::FindColumn(std::string_view name) const {
  auto found = std::find_if(columns_.begin(), columns_.end(), [name](const GridColumn& c) { return c.name == name; });
  return found == columns_.end() ? nullptr : &*found;
}

std::vector<std::size_t> GridView::VisibleColumns() const {
  std::vector<std::size_t> visible;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i].visible) visible.push_back(i);
  }
  return visible;
}

void GridView::SetColumnVisible(std::string_view name, bool visible) {
  GridColumn& column = Column(name);
  if (column.visible == visible) return;
  column.visible = visible;
  Notify(GridChange::Columns);
}

void GridView::SetColumnWidth(std::string_view name, int width) {
  GridColumn& column = Column(name);
  // Cleared even when the width is unchanged: an explicit width means a later SetTextMeasure must
  // not redo a guessed best fit over it.
  guessedFit_ = false;
  if (column.width == width) return;
  column.width = width;
  Notify(GridChange::Columns);
}

void GridView::MoveColumn(std::size_t from, std::size_t to) {
  if (from >= columns_.size() || to >= columns_.size() || from == to) return;
  // Rotation shifts the columns between the two positions by one. With [A,B,C,D], from 1 to 3
  // gives [A,C,D,B]; from 3 to 1 gives [A,D,B,C].
  if (from < to) {
    std::rotate(columns_.begin() + static_cast<std::ptrdiff_t>(from),
                columns_.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                columns_.begin() + static_cast<std::ptrdiff_t>(to) + 1);
  } else {
    std::rotate(columns_.begin() + static_cast<std::ptrdiff_t>(to),
                columns_.begin() + static_cast<std::ptrdiff_t>(from),
                columns_.begin() + static_cast<std::ptrdiff_t>(from) + 1);
  }
  Notify(GridChange::Columns);
}

void GridView::ColumnsChanged() { Notify(GridChange::Columns); }

// The widget already shows this width, so no Columns change is emitted; like SetColumnWidth it
// cancels a pending re-fit.
void GridView::ColumnResizedByUser(std::size_t index, int width) {
  columns_.at(index).width = width;
  guessedFit_ = false;
}

// ---- Data source and update lock

void GridView::SetDataSource(MemTable* table) {
  // Re-attaching the same table neither resubscribes nor rebuilds.
  if (table == table_) return;
  if (table_ != nullptr) table_->Unsubscribe(tableSubscription_);
  table_ = table;
  if (table_ != nullptr) tableSubscription_ = table_->Subscribe([this](TableEvent event) { Observe(event); });
  if (table_ == nullptr) {
    // A detached view must not read the table any more, locked or not: a worker is about
    // to fill it.
    Rebuild();
    Changed.Emit(GridChange::Rows);
    return;
  }
  // Attaching while locked only marks the rebuild; EndUpdate performs it on the last unlock.
  if (Locked()) {
    pendingRebuild_ = true;
    return;
  }
  Rebuild();
  Notify(GridChange::Rows);
}

void GridView::BeginUpdate() { ++lockCount_; }

void GridView::EndUpdate() {
  // Extra calls at zero are ignored; nested locks release only on the outermost call.
  if (lockCount_ == 0 || --lockCount_ > 0) return;
  if (std::exchange(pendingRebuild_, false)) Rebuild();
  // Emitted directly and always as Columns on the final unlock, whatever changed meanwhile;
  // changes raised while locked were dropped by Notify, not queued.
  Changed.Emit(GridChange::Columns);
}

void GridView::Notify(GridChange change) {
  if (!Locked()) Changed.Emit(change);
}

// Every reader of the table below checks this first, so a detached or inactive table yields no
// rows, texts or summaries.
bool GridView::ShowsRows() const { return table_ != nullptr && table_->Active(); }

void GridView::Observe(TableEvent event) {
  switch (event) {
    case TableEvent::Changed:
      if (Locked()) {
        pendingRebuild_ = true;
        return;
      }
      Rebuild();
      Notify(GridChange::Rows);
      return;
    // Values of existing records changed: the row set stays, so only values and footers are
    // redrawn, with no rebuild.
    case TableEvent::Record:
      Notify(GridChange::Values);
      return;
    case TableEvent::Scrolled:
      // Ignored while FocusTableRecord itself moves the table, so the view does not chase its own
      // move. A record that has no row, being filtered out or collapsed, leaves focus where it is.
      if (movingTable_ || !ShowsRows() || table_->RecordCount() == 0) return;
      if (auto row = RowOfRecord(table_->CurrentRow()); row && row != focusedRow_) {
        focusedRow_ = row;
        Notify(GridChange::Focus);
        if (OnFocusedRecordChanged) OnFocusedRecordChanged();
      }
      return;
  }
}

// ---- Rows

void GridView::Rebuild() {
  // Order matters: sorting works on the filtered records_, grouping re-sorts them stably by group
  // key so the column order survives within each group, and display rows read the groups.
  FilterRecords();
  SortRecords();
  BuildGroups();
  BuildDisplayRows();
  focusedRow_.reset();
  if (!ShowsRows() || RowCount() == 0) return;
  focusedRow_ = table_->RecordCount() > 0 ? RowOfRecord(table_->CurrentRow()) : std::nullopt;
  // The current record has no row: focus row 0 and move the table there. If row 0 is a group
  // header, FocusedRecord is empty and the table stays put.
  if (!focusedRow_) {
    focusedRow_ = 0;
    FocusTableRecord();
  }
}

void GridView::FilterRecords() {
  records_.clear();
  if (!ShowsRows()) return;
  const auto count = static_cast<std::uint32_t>(table_->RecordCount());
  if (filters_.empty()) {
    records_.resize(count);
    std::iota(records_.begin(), records_.end(), 0u);
    return;
  }
  records_.reserve(count);
  for (std::uint32_t record = 0; record < count; ++record) {
    // A record must pass every filter. Values compare by CellText, so a filter on a tick column
    // holds "Evet" or "Hayır". A filter whose column no longer exists lets everything through.
    const bool passes = std::all_of(filters_.begin(), filters_.end(), [&](const auto& filter) {
      const GridColumn* column = FindColumn(filter.first);
      return column == nullptr || filter.second.contains(CellText(record, *column));
    });
    if (passes) records_.push_back(record);
  }
}

void GridView::SortRecords() {
  const GridColumn* column = FindColumn(sortColumn_);
  if (column == nullptr || records_.empty()) return;
  const Field* field = BoundField(*column);
  const bool ascending = sortAscending_;
  // Numeric bound columns compare by value; icon columns go to the text branch and compare by icon
  // description.
  if (field != nullptr && IsNumeric(field->DataType()) && column->kind != CellKind::Icon) {
    std::stable_sort(records_.begin(), records_.end(), [field, ascending](std::uint32_t a, std::uint32_t b) {
      // Nulls take the lowest double, so they come first ascending and last descending.
      const double left = field->IsNullAt(a) ? -1e308 : field->FloatAt(a);
      const double right = field->IsNullAt(b) ? -1e308 : field->FloatAt(b);
      return ascending ? left < right : right < left;
    });
    return;
  }
  // Keys are indexed by record number, so the vector spans the whole table though only filtered
  // records get a text; each text is built once rather than per comparison.
  std::vector<std::string> keys(table_->RecordCount());
  for (std::uint32_t record : records_) keys[record] = CellText(record, *column);
  std::stable_sort(records_.begin(), records_.end(), [&keys, ascending](std::uint32_t a, std::uint32_t b) {
    const int order = CompareTurkish(keys[a], keys[b]);
    return ascending ? order < 0 : order > 0;
  });
}

void GridView::BuildGroups() {
  groups_.clear();
  // No group field, a detached table or a field the table lacks leaves the view ungrouped, and
  // RowCount falls back to records_.
  const Field* field = ShowsRows() && !groupField_.empty() ? table_->FindField(groupField_) : nullptr;
  if (field == nullptr) return;
  std::vector<std::string> keys(table_->RecordCount());
  for (std::uint32_t record : records_) keys[record] = field->DisplayTextAt(record);
  std::stable_sort(records_.begin(), records_.end(),
                   [&keys](std::uint32_t a, std::uint32_t b) { return CompareTurkish(keys[a], keys[b]) < 0; });
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const std::string& key = keys[records_[i]];
    // Equal keys are adjacent after the sort, so a group opens whenever the key changes: keys
    // A,A,B give A over [0,2) and B over [2,3). A value in collapsed_ starts collapsed, so
    // collapsing survives reloads.
    if (groups_.empty() || groups_.back().value != key) groups_.push_back({key, i, i, !collapsed_.contains(key)});
    groups_.back().last = i + 1;
  }
}

void GridView::BuildDisplayRows() {
  displayRows_.clear();
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    const GridGroup& group = groups_[g];
    // With group summaries and default options, two groups of 3 and 2 records, the first
    // collapsed, give 1 + (1 + 2 + 1) = 5 rows: a collapsed group gets no footer.
    displayRows_.push_back({RowKind::GroupHeader, g});
    if (group.expanded) {
      for (std::size_t i = group.first; i < group.last; ++i) displayRows_.push_back({RowKind::Data, records_[i]});
    }
    if (!groupSummaries_.empty() && (group.expanded || options_.groupFootersAlwaysVisible)) {
      displayRows_.push_back({RowKind::GroupFooter, g});
    }
  }
}

// While ungrouped, rows are records_ directly and displayRows_ is unused, so each row lookup
// branches on groups_ being empty.
std::size_t GridView::RowCount() const { return groups_.empty() ? records_.size() : displayRows_.size(); }

GridRow GridView::Row(std::size_t row) const {
  if (groups_.empty()) return {RowKind::Data, records_.at(row)};
  return displayRows_.at(row);
}

// Linear search; nullopt for a record that is filtered out or inside a collapsed group.
std::optional<std::size_t> GridView::RowOfRecord(std::size_t record) const {
  if (groups_.empty()) {
    auto found = std::find(records_.begin(), records_.end(), record);
    if (found == records_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - records_.begin());
  }
  auto found = std::find_if(displayRows_.begin(), displayRows_.end(),
                            [record](const GridRow& row) { return row.kind == RowKind::Data && row.index == record; });
  if (found == displayRows_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - displayRows_.begin());
}

// ---- Cells

const Field* GridView::BoundField(const GridColumn& column) const {
  if (!ShowsRows() || column.fieldName.empty()) return nullptr;
  return table_->FindField(column.fieldName);
}

std::string GridView::CellText(std::size_t record, const GridColumn& column) const {
  // A record number beyond the table, for example one kept across a reload, yields empty text.
  if (!ShowsRows() || record >= table_->RecordCount()) return {};
  // Custom cells need no bound field: the owner's callback alone builds their text, empty when
  // none is set.
  if (column.kind == CellKind::Custom) return column.customText ? column.customText(record) : std::string();
  const Field* field = BoundField(column);
  if (field == nullptr) return {};
  switch (column.kind) {
    case CellKind::Icon: {
      const IconValue* icon = CellIcon(record, column);
      return icon == nullptr ? std::string() : icon->description;
    }
    case CellKind::Check:
      return CellChecked(record, column) ? "Evet" : "Hayır";
    case CellKind::Picture:
      return {};
    default:
      return field->DisplayTextAt(record);
  }
}

std::string_view GridView::CellPicture(std::size_t record, const GridColumn& column) const {
  const Field* field = BoundField(column);
  if (column.kind != CellKind::Picture || field == nullptr || record >= table_->RecordCount() ||
      field->IsNullAt(record)) {
    return {};
  }
  return field->TextAt(record);
}

const IconValue* GridView::CellIcon(std::size_t record, const GridColumn& column) const {
  const Field* field = BoundField(column);
  // The value's string form is matched against each IconValue::value, first match wins; the
  // pointer points into column.icons.
  if (field == nullptr || record >= table_->RecordCount() || field->IsNullAt(record)) return nullptr;
  const std::string value = field->StringAt(record);
  auto found = std::find_if(column.icons.begin(), column.icons.end(),
                            [&value](const IconValue& icon) { return icon.value == value; });
  return found == column.icons.end() ? nullptr : &*found;
}

bool GridView::CellChecked(std::size_t record, const GridColumn& column) const {
  const Field* field = BoundField(column);
  if (field == nullptr || record >= table_->RecordCount() || field->IsNullAt(record)) return false;
  const std::string value = field->StringAt(record);
  // Only the exact strings "1" and "True" tick; "0", "true" or null leave the box empty.
  return value == "1" || value == "True";
}

// ---- Filters

void GridView::SetFilter(std::string_view columnName, std::set<std::string> values) {
  // Replaces any earlier set for the column; an empty set hides every record, since no cell text
  // is contained in it.
  filters_[std::string(columnName)] = std::move(values);
  Rebuild();
  Notify(GridChange::Rows);
}

void GridView::ClearFilter(std::string_view columnName) {
  auto found = filters_.find(columnName);
  if (found == filters_.end()) return;
  filters_.erase(found);
  Rebuild();
  Notify(GridChange::Rows);
}

void GridView::ClearFilters() {
  if (filters_.empty()) return;
  filters_.clear();
  Rebuild();
  Notify(GridChange::Rows);
}

bool GridView::Filtered(std::string_view columnName) const { return filters_.find(columnName) != filters_.end(); }

const std::set<std::string>* GridView::Filter(std::string_view columnName) const {
  auto found = filters_.find(columnName);
  return found == filters_.end() ? nullptr : &found->second;
}

std::vector<std::string> GridView::FilterValues(std::string_view columnName) const {
  const GridColumn* column = FindColumn(columnName);
  if (column == nullptr || !ShowsRows()) return {};
  std::set<std::string> distinct;
  for (std::size_t record = 0; record < table_->RecordCount(); ++record) {
    // The column's own filter is skipped so the button offers every value it could let through,
    // not only those already chosen.
    const bool othersPass = std::all_of(filters_.begin(), filters_.end(), [&](const auto& filter) {
      if (filter.first == columnName) return true;
      const GridColumn* other = FindColumn(filter.first);
      return other == nullptr || filter.second.contains(CellText(record, *other));
    });
    if (othersPass) distinct.insert(CellText(record, *column));
  }
  // std::set dedupes by bytes; the list is then reordered with CompareTurkish for display.
  std::vector<std::string> values(distinct.begin(), distinct.end());
  std::sort(values.begin(), values.end(),
            [](const std::string& a, const std::string& b) { return CompareTurkish(a, b) < 0; });
  return values;
}

// ---- Sorting and grouping

void GridView::SortBy(std::string_view columnName, bool ascending) {
  sortColumn_ = columnName;
  sortAscending_ = ascending;
  Rebuild();
  Notify(GridChange::Rows);
}

void GridView::GroupBy(std::string_view fieldName) {
  // A new grouping forgets collapsed groups, whose values belonged to the old field.
  groupField_ = fieldName;
  collapsed_.clear();
  Rebuild();
  Notify(GridChange::Rows);
}

void GridView::SetGroupExpanded(std::size_t index, bool expanded) {
  GridGroup& group = groups_.at(index);
  if (group.expanded == expanded) return;
  group.expanded = expanded;
  if (expanded) {
    collapsed_.erase(group.value);
  } else {
    collapsed_.insert(group.value);
  }
  // Only display rows change: records_ and the groups' ranges stay, so nothing is refiltered or
  // resorted. Focus is dropped because row numbers shift.
  BuildDisplayRows();
  focusedRow_.reset();
  Notify(GridChange::Rows);
}

void GridView::FullCollapse() {
  for (GridGroup& group : groups_) {
    group.expanded = false;
    collapsed_.insert(group.value);
  }
  BuildDisplayRows();
  // Fully collapsed, row 0 is the first group header, which has no record, so the table is not
  // moved.
  focusedRow_ = groups_.empty() ? std::nullopt : std::optional<std::size_t>(0);
  Notify(GridChange::Rows);
}

// ---- Footers

double GridView::SummaryOver(const SummaryItem& item, std::size_t first, std::size_t last, bool& any) const {
  // Count needs no field and always reports a value, 0 for an empty range.
  if (item.kind == SummaryKind::Count) {
    any = true;
    return static_cast<double>(last - first);
  }
  const Field* field = ShowsRows() ? table_->FindField(item.fieldName) : nullptr;
  double sum = 0;
  std::size_t values = 0;
  // first and last index records_, not record numbers. Nulls are skipped in sum and count alike:
  // 2, null, 4 give Sum 6 and Average 6 / 2 = 3.
  for (std::size_t i = first; field != nullptr && i < last; ++i) {
    if (field->IsNullAt(records_[i])) continue;
    sum += field->FloatAt(records_[i]);
    ++values;
  }
  // False when the field is missing or every value is null, so the caller shows nothing rather
  // than 0.
  any = values > 0;
  if (item.kind == SummaryKind::Average && values > 0) return sum / static_cast<double>(values);
  return sum;
}

std::optional<double> GridView::SummaryValue(const SummaryItem& item) const {
  bool any = false;
  const double value = SummaryOver(item, 0, records_.size(), any);
  return any ? std::optional<double>(value) : std::nullopt;
}

std::string GridView::SummaryText(const SummaryItem& item, std::size_t first, std::size_t last) const {
  bool any = false;
  const double value = SummaryOver(item, first, last, any);
  if (!any) return {};
  if (item.kind == SummaryKind::Count) return std::to_string(last - first);
  std::string format = item.format;
  if (format.empty()) {
    // No ShowsRows check needed: any is true, which for a Sum or Average means SummaryOver found
    // the field in an attached table.
    const Field* field = table_->FindField(item.fieldName);
    if (field != nullptr) format = field->DisplayFormat();
  }
  return format.empty() ? FloatToStr(value) : FormatFloat(format, value);
}

std::string GridView::SummaryTextUnder(const std::vector<SummaryItem>& items, std::string_view columnName,
                                       std::size_t first, std::size_t last) const {
  std::string text;
  for (const SummaryItem& item : items) {
    if (item.columnName != columnName) continue;
    const std::string line = SummaryText(item, first, last);
    if (line.empty()) continue;
    // Several items under one column stack as lines; an item with no value adds no blank line.
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

std::string GridView::FooterText(std::string_view columnName) const {
  return SummaryTextUnder(footerSummaries_, columnName, 0, records_.size());
}

std::string GridView::GroupFooterText(std::size_t group, std::string_view columnName) const {
  const GridGroup& g = groups_.at(group);
  return SummaryTextUnder(groupSummaries_, columnName, g.first, g.last);
}

// ---- Focus and search

std::optional<std::size_t> GridView::FocusedRecord() const {
  // A focus beyond RowCount counts as none; group header and footer rows have no record.
  if (!focusedRow_ || *focusedRow_ >= RowCount()) return std::nullopt;
  const GridRow row = Row(*focusedRow_);
  if (row.kind != RowKind::Data) return std::nullopt;
  return row.index;
}

void GridView::SetFocusedRow(std::optional<std::size_t> row) {
  if (row && *row >= RowCount()) row.reset();
  if (row == focusedRow_) return;
  focusedRow_ = row;
  // Any focus change ends the incremental search; IncSearch sets searchText_ again after calling
  // this.
  searchText_.clear();
  FocusTableRecord();
  Notify(GridChange::Focus);
  if (OnFocusedRecordChanged) OnFocusedRecordChanged();
}

void GridView::FocusTableRecord() {
  const auto record = FocusedRecord();
  if (!record || !ShowsRows() || table_->CurrentRow() == *record) return;
  // Makes Observe ignore the Scrolled event this move raises; reset even if MoveTo throws, so
  // later scrolls are still followed.
  movingTable_ = true;
  try {
    table_->MoveTo(*record);
  } catch (...) {
    movingTable_ = false;
    throw;
  }
  movingTable_ = false;
}

bool GridView::IncSearch(std::string text, std::string_view columnName) {
  // Empty text just ends the search and counts as found.
  if (text.empty()) {
    searchText_.clear();
    return true;
  }
  const GridColumn* column = FindColumn(columnName);
  const std::size_t rows = RowCount();
  if (column == nullptr || rows == 0) return false;
  // Starts at the focused row itself, so one more typed letter keeps the focus while that row
  // still matches, and wraps: with 5 rows and focus on 3 it tries 3, 4, 0, 1, 2.
  const std::size_t start = focusedRow_.value_or(0);
  for (std::size_t step = 0; step < rows; ++step) {
    const std::size_t row = (start + step) % rows;
    const GridRow shown = Row(row);
    if (shown.kind == RowKind::Data && StartsWithFolded(CellText(shown.index, *column), text)) {
      SetFocusedRow(row);
      searchText_ = std::move(text);
      return true;
    }
  }
  return false;
}

// ---- Widths

void GridView::ResizedTo(int width) {
  if (width == width_) return;
  width_ = width;
  if (OnResize) OnResize();
}

int GridView::BestFitWidth(const GridColumn& column) const {
  // Measures with the widget's measure once given, otherwise with the length guess, so widths can
  // be fitted before any widget exists.
  const auto measure = [this](std::string_view text, bool header) {
    return measure_ ? measure_(text, header) : ApproximateWidth(text, header);
  };
  int widest = CaptionWidth(column.HeaderText(), options_.headerHeight >= kTwoHeaderLines, measure) +
               (options_.filterButtons ? kFilterButtonRoom : 0);
  // Icon and tick cells have no text to measure: header or kIconCellWidth, whichever is larger,
  // plus padding.
  if (column.kind == CellKind::Icon || column.kind == CellKind::Check)
    return std::max(widest, kIconCellWidth) + kCellPadding;
  // A picture is fitted into the width the column has.
  if (column.kind == CellKind::Picture) return column.width;

  const Field* field = BoundField(column);
  const bool plain = column.kind == CellKind::Text && field != nullptr;
  std::vector<std::uint32_t> candidates;
  if (plain && IsNumeric(field->DataType())) {
    // The longest number text belongs to the smallest or the largest value.
    auto [low, high] = std::minmax_element(records_.begin(), records_.end(), [field](std::uint32_t a, std::uint32_t b) {
      return field->FloatAt(a) < field->FloatAt(b);
    });
    if (low != records_.end()) candidates = {*low, *high};
  } else if (plain && field->DataType() == FieldType::String) {
    // Text width follows its length closely enough to measure only the longest texts.
    candidates = records_;
    const std::size_t kept = std::min(candidates.size(), kLongestTexts);
    // Moves the longest texts by byte length to the front: 5 records keep all 5, 500 records keep
    // 12.
    std::partial_sort(
        candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(kept), candidates.end(),
        [field](std::uint32_t a, std::uint32_t b) { return field->TextAt(a).size() > field->TextAt(b).size(); });
    candidates.resize(kept);
  } else {
    candidates.assign(records_.begin(),
                      records_.begin() + static_cast<std::ptrdiff_t>(std::min(records_.size(), kSampledRows)));
  }
  for (std::uint32_t record : candidates) {
    // The lines point into the text, which must outlive the loop over them.
    const std::string text = CellText(record, column);
    // A multi-line text is as wide as its widest line.
    for (std::string_view line : TextLines(text)) widest = std::max(widest, measure(line, false));
  }
  return widest + kCellPadding;
}

int GridView::WholeValueWidth(const GridColumn& column) const {
  const Field* field = BoundField(column);
  if (column.kind != CellKind::Text || field == nullptr) return 0;
  const FieldType type = field->DataType();
  const bool dateOrTime = type == FieldType::Date || type == FieldType::Time || type == FieldType::DateTime;
  if (!IsNumeric(type) && !dateOrTime) return 0;
  // The footer counts only when shown and a widget can measure it; without a measure it adds only
  // padding, leaving BestFitWidth to decide.
  const int footer = options_.showFooter ? (measure_ ? measure_(FooterText(column.name), false) : 0) + kCellPadding : 0;
  return std::max(BestFitWidth(column), footer);
}

void GridView::SetTextMeasure(TextMeasure measure) {
  measure_ = std::move(measure);
  // Redoes a fit only if the last one was guessed and no width was set since.
  if (measure_ && guessedFit_) ApplyBestFit();
}

void GridView::ApplyBestFit() {
  // Marks the fit as guessed when nothing can measure, so SetTextMeasure later replaces these
  // widths. Hidden columns keep theirs.
  guessedFit_ = !measure_;
  for (std::size_t index : VisibleColumns()) columns_[index].width = BestFitWidth(columns_[index]);
  Notify(GridChange::Columns);
}

// ---- User actions

void GridView::DblClick() {
  if (OnDblClick) OnDblClick();
}

}  // namespace zorvat
