/*
 * Converts in-memory tables to and from the JSON table object
 * {"columns":[{"name","type","size"}],"rows":[[...]]}. Loading reads the column definitions and
 * applies them to the target table by a ColumnRule: replace them, or keep the prescribed columns
 * and append extras. It then appends each row's cells column by column, with a cell kind chosen
 * once per column. Writing walks a TableRowSource over the given column descriptions, and
 * MemTableRows serves a MemTable's rows by index. TableReader decodes its object into its own
 * table on first use, while LoadTable and AssignPacket load by the keep and replace rules.
 */
#include "protocol/table_codec.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "protocol/base64.h"
#include "protocol/errors.h"

namespace zorvat {

namespace {

// Pairs a wire type name with its field type. kWireTypes is searched linearly in both directions,
// so the first matching entry wins either way.
struct WireType {
  std::string_view name;
  FieldType type;
};

constexpr std::array<WireType, 12> kWireTypes{{
    {"int16", FieldType::SmallInt},
    {"int32", FieldType::Integer},
    {"int64", FieldType::LargeInt},
    {"float", FieldType::Float},
    {"currency", FieldType::Currency},
    {"bcd", FieldType::BCD},
    {"boolean", FieldType::Boolean},
    {"string", FieldType::String},
    {"date", FieldType::Date},
    {"time", FieldType::Time},
    {"datetime", FieldType::DateTime},
    {"blob", FieldType::Blob},
}};

// How the cells of one column are read off the wire, decided once per column.
enum class CellKind { Integer, Real, Boolean, Text, Binary };

// The integer types share one reader that checks their range later. Every type not listed here,
// including currency, BCD and the date and time types, is read as a double.
CellKind CellKindOf(FieldType type) {
  switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
      return CellKind::Integer;
    case FieldType::Boolean:
      return CellKind::Boolean;
    case FieldType::String:
      return CellKind::Text;
    case FieldType::Blob:
      return CellKind::Binary;
    default:
      return CellKind::Real;
  }
}

namespace dom = simdjson::dom;

// All messages share one prefix and travel as ProtocolError.
[[noreturn]] void Malformed(const std::string& why) { throw ProtocolError("Tablo nesnesi bozuk: " + why); }

// Throws when the key is missing or is not a string, and names the key.
std::string_view TextMember(dom::object object, std::string_view key) {
  std::string_view text;
  if (object.at_key(key).get_string().get(text)) Malformed("sütunun \"" + std::string(key) + "\" metni yok");
  return text;
}

// A column's name and type are required, and an unknown type name throws. "size" is optional: it
// is copied only when it is an integer, and otherwise the default is kept.
std::vector<FieldDef> ReadColumns(dom::array columns) {
  std::vector<FieldDef> defs;
  defs.reserve(columns.size());
  for (dom::element element : columns) {
    dom::object column;
    if (element.get_object().get(column)) Malformed("sütun tanımı nesne değil");
    FieldDef def;
    def.name = std::string(TextMember(column, "name"));
    def.type = FieldTypeFromWire(TextMember(column, "type"));
    std::int64_t size = 0;
    if (!column.at_key("size").get_int64().get(size)) def.size = static_cast<int>(size);
    defs.push_back(std::move(def));
  }
  return defs;
}

// Sets the table's columns for a load by the rule.
void ApplyColumns(MemTable& table, const std::vector<FieldDef>& wire, ColumnRule rule) {
  // Under Replace, the wire columns become the table's whole definition.
  if (rule == ColumnRule::Replace) {
    table.DefineFields(wire);
    return;
  }
  // Keeps the prescribed columns and compares names pairwise, in order; types are not compared.
  // With prescribed A,B,C, wire A,B,C,D adds D, wire A,X throws at index 1, and wire A,B keeps C,
  // which ReadRows fills with nulls.
  table.Close();
  const std::size_t prescribed = table.FieldCount();
  for (std::size_t i = 0; i < wire.size() && i < prescribed; ++i) {
    if (table.Fields(i).FieldName() != wire[i].name) {
      throw std::runtime_error("Additional columns must be added after the prescribed columns.");
    }
  }
  for (std::size_t i = prescribed; i < wire.size(); ++i) table.AddField(wire[i]);
}

// Whether an integer fits the column: a small integer in 16 bits, an integer in 32.
bool FitsColumn(FieldType type, std::int64_t number) {
  // A SmallInt cell of 40000 fails here and makes the object malformed. LargeInt and the other
  // types accept any int64.
  switch (type) {
    case FieldType::SmallInt:
      return std::in_range<std::int16_t>(number);
    case FieldType::Integer:
      return std::in_range<std::int32_t>(number);
    default:
      return true;
  }
}

// A null is appended as null whatever the column's kind. Any other value must match the kind, and
// a mismatch names the column and its wire type.
void AppendCell(Field& field, CellKind kind, dom::element value) {
  if (value.is_null()) {
    field.AppendNull();
    return;
  }
  bool ok = false;
  switch (kind) {
    case CellKind::Integer: {
      std::int64_t number = 0;
      ok = !value.get_int64().get(number) && FitsColumn(field.DataType(), number);
      if (ok) field.AppendInt(number);
      break;
    }
    case CellKind::Real: {
      double number = 0;
      ok = !value.get_double().get(number);
      if (ok) field.AppendReal(number);
      break;
    }
    case CellKind::Boolean: {
      bool flag = false;
      ok = !value.get_bool().get(flag);
      // Booleans are stored as 1 or 0. The writer reads them back through Integer and compares
      // with zero.
      if (ok) field.AppendInt(flag ? 1 : 0);
      break;
    }
    case CellKind::Text: {
      std::string_view text;
      ok = !value.get_string().get(text);
      if (ok) field.AppendText(text);
      break;
    }
    case CellKind::Binary: {
      std::string_view text;
      std::optional<std::vector<std::uint8_t>> bytes;
      // A binary cell must be a string that base64 decodes. The decoded bytes are kept raw in text
      // storage, and MemTableRows::Binary hands them back for encoding.
      ok = !value.get_string().get(text) && (bytes = Base64Decode(text));
      if (ok) field.AppendText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
      break;
    }
  }
  if (!ok)
    Malformed(field.FieldName() + " sütununda " + std::string(WireTypeName(field.DataType())) +
              " türüne uymayan değer");
}

// The most rows of this many columns an answer of this size can carry: each cell takes at
// least a value and a separator. An object that claims more is malformed, and reserving
// for its claim would take memory its rows never fill.
std::size_t RowsTheAnswerHolds(std::size_t answerBytes, std::size_t wireColumns) {
  // For example, 1000 bytes over 3 columns allow at most 1000 / 7 = 142 rows. With zero columns
  // the divisor is 1.
  return answerBytes / (2 * wireColumns + 1);
}

[[noreturn]] void WrongRowLength(std::size_t rowNumber, std::size_t wireColumns) {
  Malformed(std::to_string(rowNumber) + ". satırda " + std::to_string(wireColumns) + " değer bekleniyordu");
}

// Each row must be an array of exactly wireColumns values, appended in column order. Columns past
// the wire count, which exist only under KeepPrescribed, get a null for each row. Fields and kinds
// are looked up once for all rows.
void ReadRows(dom::array rows, MemTable& table, std::size_t wireColumns, std::size_t answerBytes) {
  const std::size_t columns = table.FieldCount();
  std::vector<CellKind> kinds;
  std::vector<Field*> fields;
  for (std::size_t i = 0; i < columns; ++i) {
    fields.push_back(&table.Fields(i));
    kinds.push_back(CellKindOf(fields.back()->DataType()));
  }
  // Reserves no more than the answer's size allows, however many rows the array claims.
  table.BeginRows(std::min(rows.size(), RowsTheAnswerHolds(answerBytes, wireColumns)));
  std::size_t rowNumber = 0;
  for (dom::element element : rows) {
    ++rowNumber;
    dom::array row;
    if (element.get_array().get(row)) WrongRowLength(rowNumber, wireColumns);
    // Counted cell by cell: the parser's own count of a long array stops at its limit.
    std::size_t column = 0;
    for (dom::element value : row) {
      // Checked before appending, so an overlong row fails before its extra value lands in a
      // column the wire does not carry.
      if (column == wireColumns) WrongRowLength(rowNumber, wireColumns);
      AppendCell(*fields[column], kinds[column], value);
      ++column;
    }
    // Catches rows that are too short.
    if (column != wireColumns) WrongRowLength(rowNumber, wireColumns);
    // Prescribed columns that the result does not carry stay empty.
    for (; column < columns; ++column) fields[column]->AppendNull();
  }
  table.EndRows();
}

// The rows of an in-memory table, first to last, without moving its current row.
class MemTableRows final : public TableRowSource {
 public:
  explicit MemTableRows(const MemTable& table) : table_(table) {}

  // The first call moves to row 0 and later calls advance. The result is false once past
  // RecordCount, so an empty table yields no rows.
  bool Next() override {
    row_ = started_ ? row_ + 1 : 0;
    started_ = true;
    return row_ < table_.RecordCount();
  }
  // Reads by row index, so the table's own current row never changes.
  bool IsNull(std::size_t column) const override { return table_.Fields(column).IsNullAt(row_); }
  std::int64_t Integer(std::size_t column) const override { return table_.Fields(column).LargeIntAt(row_); }
  double Real(std::size_t column) const override { return table_.Fields(column).FloatAt(row_); }
  // Text and binary columns keep their bytes as they are.
  std::string_view Text(std::size_t column) const override { return table_.Fields(column).TextAt(row_); }
  std::string_view Binary(std::size_t column) const override { return table_.Fields(column).TextAt(row_); }

 private:
  const MemTable& table_;
  std::size_t row_ = 0;
  bool started_ = false;
};

}  // namespace

// Types missing from kWireTypes are written as "string".
std::string_view WireTypeName(FieldType type) {
  for (const WireType& wire : kWireTypes) {
    if (wire.type == type) return wire.name;
  }
  return "string";
}

// The match is exact and case-sensitive, and an unknown name throws.
FieldType FieldTypeFromWire(std::string_view name) {
  for (const WireType& wire : kWireTypes) {
    if (wire.name == name) return wire.type;
  }
  throw ProtocolError("Bilinmeyen sütun türü: " + std::string(name));
}

// The root element is taken before the document is moved in, so the object holds the element
// together with the parsed document it came from.
TableObject TableObject::FromJson(std::string_view json) {
  JsonDocumentPtr document = ParseJson(json);
  const dom::element root = document->root;
  return TableObject(std::move(document), root);
}

void LoadTableObject(const TableObject& object, MemTable& table, ColumnRule rule) {
  // An empty object is an error, not an empty table.
  if (object.Empty()) throw ProtocolError("Tablo nesnesi yok");
  dom::object root;
  dom::array columns;
  dom::array rows;
  if (object.Element().get_object().get(root)) Malformed("nesne değil");
  if (root.at_key("columns").get_array().get(columns)) Malformed("\"columns\" dizisi yok");
  if (root.at_key("rows").get_array().get(rows)) Malformed("\"rows\" dizisi yok");
  // The columns are settled before any row is read, so ReadRows sees the final field count.
  const std::vector<FieldDef> defs = ReadColumns(columns);
  ApplyColumns(table, defs, rule);
  try {
    ReadRows(rows, table, defs.size(), object.AnswerBytes());
  } catch (...) {
    // Never leave half a row behind: the table's columns would disagree on its length.
    table.Close();
    throw;
  }
}

void WriteTableObject(JsonWriter& writer, std::span<const TableColumn> columns, TableRowSource& rows) {
  writer.BeginObject();
  writer.Key("columns");
  writer.BeginArray();
  std::vector<CellKind> kinds;
  kinds.reserve(columns.size());
  for (const TableColumn& column : columns) {
    writer.BeginObject();
    writer.Key("name");
    writer.String(column.name);
    writer.Key("type");
    writer.String(WireTypeName(column.type));
    // The size is omitted when it is zero or negative, and a reader then keeps its default.
    if (column.size > 0) {
      writer.Key("size");
      writer.Int(column.size);
    }
    writer.EndObject();
    kinds.push_back(CellKindOf(column.type));
  }
  writer.EndArray();
  writer.Key("rows");
  writer.BeginArray();
  while (rows.Next()) {
    writer.BeginArray();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      // Null is checked before the kind, so a column of any kind can carry null.
      if (rows.IsNull(i)) {
        writer.Null();
        continue;
      }
      switch (kinds[i]) {
        case CellKind::Integer:
          writer.Int(rows.Integer(i));
          break;
        case CellKind::Real:
          writer.Double(rows.Real(i));
          break;
        case CellKind::Boolean:
          // Booleans come back through the Integer slot, and any value other than zero is true.
          writer.Bool(rows.Integer(i) != 0);
          break;
        case CellKind::Text:
          writer.String(rows.Text(i));
          break;
        case CellKind::Binary: {
          const std::string_view bytes = rows.Binary(i);
          // Binary bytes are base64 encoded, the reverse of AppendCell's decoding.
          writer.String(Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
          break;
        }
      }
    }
    writer.EndArray();
  }
  writer.EndArray();
  writer.EndObject();
}

// Describes each field from its definition and streams the rows through MemTableRows, leaving the
// table's cursor where it was.
void WriteTableObject(JsonWriter& writer, const MemTable& table) {
  std::vector<TableColumn> columns;
  columns.reserve(table.FieldCount());
  for (std::size_t i = 0; i < table.FieldCount(); ++i) {
    const FieldDef& def = table.Fields(i).Definition();
    columns.push_back({def.name, def.type, def.size});
  }
  MemTableRows rows(table);
  WriteTableObject(writer, columns, rows);
}

// Decodes the object into this reader's own table on first use. decoded_ is set only after
// success, so a failed decode runs again, and throws again, on the next call.
void TableReader::Decode() {
  if (decoded_) return;
  LoadTableObject(object_, rows_, ColumnRule::Replace);
  decoded_ = true;
}

std::size_t TableReader::ColumnCount() {
  Decode();
  return rows_.FieldCount();
}

const FieldDef& TableReader::Column(std::size_t index) {
  Decode();
  return rows_.Fields(index).Definition();
}

// The first call moves to the first row, or returns false when there are no rows. Later calls
// advance and return false once past the last row, so two rows give true, true, false.
bool TableReader::Next() {
  Decode();
  if (!started_) {
    started_ = true;
    if (rows_.RecordCount() == 0) return false;
    rows_.First();
    return true;
  }
  rows_.Next();
  return !rows_.Eof();
}

const Field& TableReader::Value(std::size_t column) {
  Decode();
  return rows_.Fields(column);
}

// The target's existing columns must lead the wire's columns, and any extra wire columns are
// appended.
void LoadTable(const TableReader& reader, MemTable& table) {
  LoadTableObject(reader.Object(), table, ColumnRule::KeepPrescribed);
}

// The packet's columns replace whatever columns the table had.
void AssignPacket(const DataPacket& packet, MemTable& table) {
  LoadTableObject(packet.object, table, ColumnRule::Replace);
}

}  // namespace zorvat
