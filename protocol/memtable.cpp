/*
 * Keeps a table of rows in memory, column by column, with a cursor and dataset-like states. Each
 * Field keeps its cells in one of three vectors chosen by its type (integers, reals or texts) plus
 * a null flag per row; text cells are spans into one shared byte buffer. MemTable owns the fields,
 * moves the cursor and switches between Inactive, Browse, Edit and Insert, and fields read and
 * write the current row through it. Loading goes BeginRows, per-field Append calls, then EndRows;
 * changes are reported to subscribed observers unless controls are disabled.
 */
#include "protocol/memtable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "base/formats.h"

namespace zorvat {

namespace {

// The number the whole text spells; anything else throws the message, which is built only then.
template <class Number, class Message>
Number ParseWhole(std::string_view text, Message message) {
  Number value{};
  // from_chars must consume the whole text: "12" parses, while "12a", "" and text with leading
  // blanks or a '+' sign throw.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) throw std::invalid_argument(message());
  return value;
}

// The whole part of a number, for an integer read of a real; a number whose whole part a
// 64-bit integer cannot hold is refused like a text that is no integer.
std::int64_t WholePart(double value) {
  // The negated test also refuses NaN, whose comparisons are all false. 2^63 itself is out, since
  // the largest int64 is 2^63-1, while -2^63 is in.
  if (!(value >= -0x1p63 && value < 0x1p63)) {
    throw std::invalid_argument("'" + FloatToStr(value) + "' 64 bitlik bir tamsayıya sığmıyor");
  }
  // The cast truncates toward zero: 2.9 gives 2, -2.9 gives -2.
  return static_cast<std::int64_t>(value);
}

std::string IntegerText(std::int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Dates the way a Turkish user reads them; a serial outside the calendar shows as a number.
std::string DateText(double serial) {
  try {
    // A serial that DayText rejects with out_of_range shows as its number instead of failing the
    // whole row.
    return DayText(serial);
  } catch (const std::out_of_range&) {
    return FloatToStr(serial);
  }
}

std::string DateTimeText(double serial) {
  // A serial with no fraction shows as the date alone: 45000.0 gives only the date, 45000.5 adds
  // the time of day.
  if (serial == std::floor(serial)) return DateText(serial);
  return DateText(serial) + " " + TimeOfDayText(serial);
}

}  // namespace

TextColumn::Span TextColumn::Store(std::string_view text) {
  // Offsets and lengths are 32-bit, so the whole buffer may not pass 4 GiB; the check runs before
  // any byte is appended.
  if (bytes_.size() + text.size() > UINT32_MAX) throw std::length_error("Tablo sütunu 4 GB metni aşıyor");
  const Span span{static_cast<std::uint32_t>(bytes_.size()), static_cast<std::uint32_t>(text.size())};
  bytes_.append(text);
  return span;
}

void TextColumn::Append(std::string_view text) { spans_.push_back(Store(text)); }

void TextColumn::Set(std::size_t row, std::string_view text) {
  Span& span = spans_[row];
  // A text that fits is written over the old one in place, so the buffer does not grow; the old
  // bytes past the new length stay unused. memmove allows the text to overlap the buffer.
  if (text.size() <= span.size) {
    std::memmove(bytes_.data() + span.begin, text.data(), text.size());
    span.size = static_cast<std::uint32_t>(text.size());
    return;
  }
  // The text may lie in this buffer, which appending can move: copy it first.
  const std::string copy(text);
  // A longer text goes to the end of the buffer; its old bytes stay there, no longer referenced.
  span = Store(copy);
}

Field::Field(MemTable& table, FieldDef def) : table_(&table), def_(std::move(def)), store_(StoreOf(def_.type)) {}

// Chooses the cell vector by type: SmallInt, Integer, LargeInt and Boolean use Ints; Float,
// Currency, BCD and the date and time serials use Reals; String and Blob use Texts.
Field::Store Field::StoreOf(FieldType type) {
  switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Boolean:
      return Store::Ints;
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::BCD:
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
      return Store::Reals;
    case FieldType::String:
    case FieldType::Blob:
      return Store::Texts;
  }
  return Store::Texts;
}

std::size_t Field::CurrentRow() const {
  // Reading through the cursor needs an open table with at least one row, which makes current_ a
  // valid row.
  table_->RequireActive();
  if (table_->rowCount_ == 0) throw std::logic_error("Tabloda kayıt yok");
  return table_->current_;
}

void Field::RequireEditable() const {
  // Setters work only between Edit or Append and Post or Cancel.
  if (table_->state_ != DataSetState::Edit && table_->state_ != DataSetState::Insert) {
    throw std::logic_error("Tablo düzenleme kipinde değil: " + def_.name);
  }
}

bool Field::IsNull() const { return IsNullAt(CurrentRow()); }
std::int64_t Field::AsLargeInt() const { return LargeIntAt(CurrentRow()); }
std::int32_t Field::AsInteger() const { return static_cast<std::int32_t>(AsLargeInt()); }
double Field::AsFloat() const { return FloatAt(CurrentRow()); }
bool Field::AsBoolean() const { return AsLargeInt() != 0; }
std::string Field::AsString() const { return StringAt(CurrentRow()); }
std::string Field::DisplayText() const { return DisplayTextAt(CurrentRow()); }

std::int64_t Field::LargeIntAt(std::size_t row) const {
  // A null cell reads as 0 in every store, as do 0.0 and "" in the readers below.
  if (nulls_[row]) return 0;
  switch (store_) {
    case Store::Ints:
      return ints_[row];
    case Store::Reals:
      // A real is truncated: 3.7 reads as 3; outside the int64 range it throws.
      return WholePart(reals_[row]);
    case Store::Texts: {
      const std::string_view text = texts_.At(row);
      // The message lambda runs only on failure, so rows that parse build no string.
      return ParseWhole<std::int64_t>(text, [&] { return "'" + std::string(text) + "' geçerli bir tamsayı değil"; });
    }
  }
  return 0;
}

double Field::FloatAt(std::size_t row) const {
  if (nulls_[row]) return 0.0;
  switch (store_) {
    case Store::Ints:
      return static_cast<double>(ints_[row]);
    case Store::Reals:
      return reals_[row];
    case Store::Texts: {
      const std::string_view text = texts_.At(row);
      return ParseWhole<double>(text, [&] { return "'" + std::string(text) + "' geçerli bir sayı değil"; });
    }
  }
  return 0.0;
}

std::string Field::StringAt(std::size_t row) const {
  if (nulls_[row]) return {};
  switch (store_) {
    case Store::Ints:
      // Boolean cells print as "True" or "False" here; DisplayTextAt gives the Turkish words
      // instead.
      if (def_.type == FieldType::Boolean) return ints_[row] ? "True" : "False";
      return IntegerText(ints_[row]);
    case Store::Reals:
      switch (def_.type) {
        case FieldType::Date:
          return DateText(reals_[row]);
        case FieldType::Time:
          return TimeOfDayText(reals_[row]);
        case FieldType::DateTime:
          return DateTimeText(reals_[row]);
        default:
          return FloatToStr(reals_[row]);
      }
    case Store::Texts:
      return std::string(texts_.At(row));
  }
  return {};
}

std::string_view Field::TextAt(std::size_t row) const {
  // Empty for non-text fields and for nulls, so callers cannot tell those apart from an empty
  // text.
  if (store_ != Store::Texts || nulls_[row]) return {};
  return texts_.At(row);
}

std::string Field::DisplayTextAt(std::size_t row) const {
  if (nulls_[row]) return {};
  // Boolean always lives in ints_ (see StoreOf), so its cell is read directly.
  if (def_.type == FieldType::Boolean) return ints_[row] ? "Evet" : "Hayır";
  if (def_.type == FieldType::Blob) return "(Veri)";
  // With a display format set, a numeric cell is formatted from its double value; without one it
  // falls through to StringAt.
  if (IsNumeric(def_.type) && !displayFormat_.empty()) return FormatFloat(displayFormat_, FloatAt(row));
  return StringAt(row);
}

void Field::SetAsLargeInt(std::int64_t value) {
  RequireEditable();
  const std::size_t row = CurrentRow();
  switch (store_) {
    case Store::Ints:
      ints_[row] = value;
      break;
    case Store::Reals:
      reals_[row] = static_cast<double>(value);
      break;
    case Store::Texts:
      texts_.Set(row, IntegerText(value));
      break;
  }
  // A set that succeeds clears the null flag; when parsing or WholePart throws, the cell and its
  // flag stay as they were.
  nulls_[row] = 0;
}

void Field::SetAsFloat(double value) {
  RequireEditable();
  const std::size_t row = CurrentRow();
  switch (store_) {
    case Store::Ints:
      // Rounds to nearest with halves away from zero: 2.5 gives 3, -2.5 gives -3.
      ints_[row] = static_cast<std::int64_t>(std::llround(value));
      break;
    case Store::Reals:
      reals_[row] = value;
      break;
    case Store::Texts:
      texts_.Set(row, FloatToStr(value));
      break;
  }
  nulls_[row] = 0;
}

void Field::SetAsString(std::string_view value) {
  RequireEditable();
  const std::size_t row = CurrentRow();
  switch (store_) {
    case Store::Ints:
    case Store::Reals: {
      // Text for a number column must parse entirely as a double; an Ints column then truncates
      // it, so "7.9" stores 7.
      const double number =
          ParseWhole<double>(value, [&] { return "'" + std::string(value) + "' geçerli bir sayı değil"; });
      if (store_ == Store::Ints) {
        ints_[row] = WholePart(number);
      } else {
        reals_[row] = number;
      }
      break;
    }
    case Store::Texts:
      texts_.Set(row, value);
      break;
  }
  nulls_[row] = 0;
}

void Field::Clear() {
  RequireEditable();
  // Only the flag changes; the old value stays in the vector, hidden by the flag.
  nulls_[CurrentRow()] = 1;
}

// This and the other Append calls add one cell to this field only; MemTable::EndRows checks that
// all fields reach the same count.
void Field::AppendNull() {
  switch (store_) {
    case Store::Ints:
      ints_.push_back(0);
      break;
    case Store::Reals:
      reals_.push_back(0.0);
      break;
    case Store::Texts:
      texts_.Append({});
      break;
  }
  nulls_.push_back(1);
}

void Field::AppendInt(std::int64_t value) {
  switch (store_) {
    case Store::Ints:
      ints_.push_back(value);
      break;
    case Store::Reals:
      reals_.push_back(static_cast<double>(value));
      break;
    case Store::Texts:
      texts_.Append(IntegerText(value));
      break;
  }
  nulls_.push_back(0);
}

void Field::AppendReal(double value) {
  switch (store_) {
    case Store::Ints:
      ints_.push_back(static_cast<std::int64_t>(std::llround(value)));
      break;
    case Store::Reals:
      reals_.push_back(value);
      break;
    case Store::Texts:
      texts_.Append(FloatToStr(value));
      break;
  }
  nulls_.push_back(0);
}

void Field::AppendText(std::string_view value) {
  if (store_ != Store::Texts) {
    // Text for a number column is parsed as a double first, and an Ints column then takes the
    // value cast to int64, so "7.9" becomes 7.
    const double number = ParseWhole<double>(
        value, [&] { return def_.name + " alanına sayı olmayan değer geldi: '" + std::string(value) + "'"; });
    if (store_ == Store::Ints) {
      AppendInt(static_cast<std::int64_t>(number));
    } else {
      AppendReal(number);
    }
    return;
  }
  texts_.Append(value);
  nulls_.push_back(0);
}

void Field::ResizeRows(std::size_t rows) {
  switch (store_) {
    case Store::Ints:
      ints_.resize(rows);
      break;
    case Store::Reals:
      reals_.resize(rows);
      break;
    case Store::Texts:
      texts_.Resize(rows);
      break;
  }
  // Cells added by growing start null, so a row from Append is all nulls until its fields are set.
  nulls_.resize(rows, 1);
}

void Field::ClearRows() {
  ints_.clear();
  reals_.clear();
  texts_.Clear();
  nulls_.clear();
}

void Field::ReserveRows(std::size_t rows) {
  switch (store_) {
    case Store::Ints:
      ints_.reserve(rows);
      break;
    case Store::Reals:
      reals_.reserve(rows);
      break;
    case Store::Texts:
      texts_.Reserve(rows);
      break;
  }
  nulls_.reserve(rows);
}

void Field::EraseRow(std::size_t row) {
  switch (store_) {
    case Store::Ints:
      ints_.erase(ints_.begin() + static_cast<std::ptrdiff_t>(row));
      break;
    case Store::Reals:
      reals_.erase(reals_.begin() + static_cast<std::ptrdiff_t>(row));
      break;
    case Store::Texts:
      texts_.Erase(row);
      break;
  }
  nulls_.erase(nulls_.begin() + static_cast<std::ptrdiff_t>(row));
}

// ---------------------------------------------------------------------------------------

Field* MemTable::FindField(std::string_view name) {
  for (auto& field : fields_) {
    if (field->FieldName() == name) return field.get();
  }
  return nullptr;
}

const Field* MemTable::FindField(std::string_view name) const { return const_cast<MemTable*>(this)->FindField(name); }

Field& MemTable::FieldByName(std::string_view name) {
  Field* field = FindField(name);
  if (!field) throw std::out_of_range("Tabloda '" + std::string(name) + "' alanı yok");
  return *field;
}

const Field& MemTable::FieldByName(std::string_view name) const {
  return const_cast<MemTable*>(this)->FieldByName(name);
}

void MemTable::DefineFields(const std::vector<FieldDef>& defs) {
  // Redefining fields closes the table first, dropping every row.
  Close();
  // With the same definitions the Field objects are kept, so references to them stay valid; only
  // display formats are reset.
  const bool same = defs.size() == fields_.size() &&
                    std::equal(defs.begin(), defs.end(), fields_.begin(),
                               [](const FieldDef& def, const auto& field) { return def == field->def_; });
  if (same) {
    for (auto& field : fields_) field->displayFormat_.clear();
    Notify(TableEvent::Changed);
    return;
  }
  // Otherwise every Field is replaced, so Field pointers and references taken earlier no longer
  // refer to this table's fields.
  fields_.clear();
  fields_.reserve(defs.size());
  for (const FieldDef& def : defs) {
    fields_.push_back(std::make_unique<Field>(*this, def));
  }
  Notify(TableEvent::Changed);
}

void MemTable::AddField(const FieldDef& def) {
  Close();
  fields_.push_back(std::make_unique<Field>(*this, def));
  Notify(TableEvent::Changed);
}

// Opens the table empty in Browse, with bof and eof both true and the cursor at 0; from Edit or
// Insert it drops the pending row without Cancel.
void MemTable::CreateDataSet() {
  for (auto& field : fields_) field->ClearRows();
  rowCount_ = 0;
  current_ = 0;
  bof_ = eof_ = true;
  state_ = DataSetState::Browse;
  Notify(TableEvent::Changed);
}

void MemTable::Close() {
  // Closing an inactive table does nothing and sends no event.
  if (state_ == DataSetState::Inactive) return;
  for (auto& field : fields_) field->ClearRows();
  rowCount_ = 0;
  current_ = 0;
  bof_ = eof_ = true;
  state_ = DataSetState::Inactive;
  Notify(TableEvent::Changed);
}

void MemTable::Exchange(MemTable& other) {
  // Neither table may be in Edit or Insert, because the values saved for Cancel stay with the
  // table while the fields are swapped.
  for (const MemTable* table : {this, &other}) {
    if (table->state_ == DataSetState::Edit || table->state_ == DataSetState::Insert) {
      throw std::logic_error("Düzenlenen tablo değiştirilemez");
    }
  }
  std::swap(fields_, other.fields_);
  // Each Field points back to its table, so after the swap every pointer is turned to the new
  // owner.
  for (auto& field : fields_) field->table_ = this;
  for (auto& field : other.fields_) field->table_ = &other;
  std::swap(state_, other.state_);
  std::swap(rowCount_, other.rowCount_);
  std::swap(current_, other.current_);
  std::swap(bof_, other.bof_);
  std::swap(eof_, other.eof_);
  Notify(TableEvent::Changed);
  other.Notify(TableEvent::Changed);
}

void MemTable::EmptyDataSet() {
  RequireActive();
  CreateDataSet();
}

void MemTable::RequireActive() const {
  if (state_ == DataSetState::Inactive) throw std::logic_error("Tablo açık değil");
}

void MemTable::SetCursorToRow(std::size_t row) {
  current_ = row;
  Notify(TableEvent::Scrolled);
}

void MemTable::First() {
  RequireActive();
  bof_ = true;
  // First sets bof even on an empty table, and eof only when there are no rows.
  eof_ = rowCount_ == 0;
  SetCursorToRow(0);
}

void MemTable::Next() {
  RequireActive();
  // At the last row Next does not move and only sets eof; bof is cleared only when the cursor
  // moves.
  if (rowCount_ != 0 && current_ + 1 < rowCount_) {
    bof_ = false;
    SetCursorToRow(current_ + 1);
  } else {
    eof_ = true;
  }
}

void MemTable::Prior() {
  RequireActive();
  if (current_ > 0) {
    eof_ = false;
    SetCursorToRow(current_ - 1);
  } else {
    bof_ = true;
  }
}

void MemTable::MoveTo(std::size_t row) {
  RequireActive();
  if (row >= rowCount_) throw std::out_of_range("Tabloda böyle bir satır yok");
  bof_ = eof_ = false;
  SetCursorToRow(row);
}

bool MemTable::Locate(std::string_view fieldName, std::int64_t value) {
  RequireActive();
  const Field& field = FieldByName(fieldName);
  for (std::size_t row = 0; row < rowCount_; ++row) {
    // Null cells never match, even when value is 0 and LargeIntAt would give 0 for them. A text
    // cell that is no integer throws.
    if (!field.IsNullAt(row) && field.LargeIntAt(row) == value) {
      MoveTo(row);
      return true;
    }
  }
  return false;
}

bool MemTable::Locate(std::string_view fieldName, std::string_view value) {
  RequireActive();
  const Field& field = FieldByName(fieldName);
  for (std::size_t row = 0; row < rowCount_; ++row) {
    // Text fields compare their stored bytes directly; others compare their StringAt form, so a
    // Boolean matches "True".
    const bool equal =
        field.store_ == Field::Store::Texts ? field.texts_.At(row) == value : field.StringAt(row) == value;
    if (!field.IsNullAt(row) && equal) {
      MoveTo(row);
      return true;
    }
  }
  return false;
}

void MemTable::Edit() {
  RequireActive();
  // Calling Edit in Edit or Insert does nothing, so the first snapshot is kept.
  if (state_ != DataSetState::Browse) return;
  if (rowCount_ == 0) throw std::logic_error("Tabloda düzenlenecek kayıt yok");
  savedTexts_.clear();
  savedInts_.clear();
  savedReals_.clear();
  savedNulls_.clear();
  // Saves the current row of every field, one entry per field in fields_ order, for Cancel to
  // restore.
  for (auto& field : fields_) {
    savedNulls_.push_back(field->nulls_[current_]);
    savedInts_.push_back(field->store_ == Field::Store::Ints ? field->ints_[current_] : 0);
    savedReals_.push_back(field->store_ == Field::Store::Reals ? field->reals_[current_] : 0.0);
    savedTexts_.push_back(field->store_ == Field::Store::Texts ? std::string(field->texts_.At(current_))
                                                               : std::string());
  }
  state_ = DataSetState::Edit;
}

void MemTable::Append() {
  RequireActive();
  if (state_ != DataSetState::Browse) Post();
  // The new row goes at the end with all cells null, and the cursor moves onto it; a pending edit
  // was posted just before.
  for (auto& field : fields_) field->ResizeRows(rowCount_ + 1);
  ++rowCount_;
  bof_ = eof_ = false;
  state_ = DataSetState::Insert;
  SetCursorToRow(rowCount_ - 1);
}

void MemTable::Post() {
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
  state_ = DataSetState::Browse;
  // Post only leaves the edit state; the setters have already written the values.
  Notify(TableEvent::Record);
}

void MemTable::Cancel() {
  if (state_ == DataSetState::Insert) {
    // Cancelling an insert removes the row at the cursor, which Append placed at the end; the
    // cursor then falls back to the new last row.
    for (auto& field : fields_) field->EraseRow(current_);
    --rowCount_;
    state_ = DataSetState::Browse;
    if (rowCount_ == 0) bof_ = eof_ = true;
    SetCursorToRow(rowCount_ == 0 ? 0 : std::min(current_, rowCount_ - 1));
    Notify(TableEvent::Changed);
  } else if (state_ == DataSetState::Edit) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      Field& field = *fields_[i];
      field.nulls_[current_] = savedNulls_[i];
      switch (field.store_) {
        case Field::Store::Ints:
          field.ints_[current_] = savedInts_[i];
          break;
        case Field::Store::Reals:
          field.reals_[current_] = savedReals_[i];
          break;
        case Field::Store::Texts:
          // Text is restored through Set, which may append to the shared buffer instead of
          // overwriting.
          field.texts_.Set(current_, savedTexts_[i]);
          break;
      }
    }
    state_ = DataSetState::Browse;
    Notify(TableEvent::Record);
  }
}

void MemTable::Delete() {
  RequireActive();
  if (state_ == DataSetState::Insert) {
    Cancel();
    return;
  }
  if (rowCount_ == 0) throw std::logic_error("Tabloda silinecek kayıt yok");
  state_ = DataSetState::Browse;
  for (auto& field : fields_) field->EraseRow(current_);
  --rowCount_;
  if (rowCount_ == 0) {
    bof_ = eof_ = true;
    current_ = 0;
  } else if (current_ >= rowCount_) {
    current_ = rowCount_ - 1;
  }
  Notify(TableEvent::Changed);
}

// Calls nest: controls come back only when every DisableControls has its EnableControls, which
// then sends one Changed.
void MemTable::DisableControls() { ++disableCount_; }

void MemTable::EnableControls() {
  if (disableCount_ == 0) return;
  if (--disableCount_ == 0) Notify(TableEvent::Changed);
}

int MemTable::Subscribe(Observer observer) {
  observers_.emplace_back(nextObserverId_, std::move(observer));
  // Ids only grow, so an id is never handed out again after Unsubscribe.
  return nextObserverId_++;
}

void MemTable::Unsubscribe(int id) {
  std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void MemTable::Notify(TableEvent event) {
  if (disableCount_ > 0) return;
  // Observers run in subscription order; while controls are disabled, events are dropped, not
  // queued.
  for (auto& [id, observer] : observers_) observer(event);
}

// Starts a bulk load: empties the table and reserves room, after which the fields' Append calls
// fill the rows.
void MemTable::BeginRows(std::size_t expectedRows) {
  CreateDataSet();
  for (auto& field : fields_) field->ReserveRows(expectedRows);
}

void MemTable::EndRows() {
  // The first field's cell count is taken as the row count; every field must match it, or the load
  // throws before rowCount_ is set.
  const std::size_t rows = fields_.empty() ? 0 : fields_.front()->CellCount();
  for (auto& field : fields_) {
    if (field->CellCount() != rows) {
      throw std::logic_error("Tablo yüklenirken " + field->FieldName() + " alanı eksik kaldı");
    }
    field->ReleaseSpare();
  }
  rowCount_ = rows;
  // After a load the cursor rests on the last row, with bof set only when there is at most one
  // row.
  bof_ = rows <= 1;
  eof_ = rows == 0;
  current_ = rows == 0 ? 0 : rows - 1;
  Notify(TableEvent::Changed);
}

}  // namespace zorvat
