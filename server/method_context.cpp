/*
 * Collects one remote method's decoded arguments and builds its JSON answer while the handler
 * runs. The constructor opens {"result":[. Each Return call appends to that array, and Answer
 * closes it after checking that the count of values written matches the method's declaration.
 * Handlers read arguments by ordinal through typed getters, which throw when the slot holds
 * another type. MethodRegistry keeps the handlers by name, in the order they were added.
 */
#include "server/method_context.h"

#include "protocol/base64.h"
#include "protocol/table_codec.h"

namespace zorvat::server {

MethodContext::MethodContext(const MethodDecl& method, std::vector<Argument> arguments, Database& db,
                             const Settings& settings)
    : method_(method), arguments_(std::move(arguments)), db_(db), settings_(settings) {
  writer_.BeginObject();
  writer_.Key("result");
  writer_.BeginArray();
}

template <class T>
const T& MethodContext::Get(std::size_t ordinal) const {
  // An ordinal past the end and a slot holding another alternative fail the same way, with a
  // logic_error naming the method and the ordinal.
  const T* value = ordinal < arguments_.size() ? std::get_if<T>(&arguments_[ordinal]) : nullptr;
  if (value == nullptr) {
    throw std::logic_error(std::string(method_.name) + ": parametre " + std::to_string(ordinal) + " bu türde değil");
  }
  return *value;
}

const std::string& MethodContext::Text(std::size_t ordinal) const { return Get<std::string>(ordinal); }
std::int32_t MethodContext::Integer(std::size_t ordinal) const { return Get<std::int32_t>(ordinal); }
double MethodContext::Double(std::size_t ordinal) const { return Get<double>(ordinal); }
bool MethodContext::Boolean(std::size_t ordinal) const { return Get<bool>(ordinal); }

const std::optional<TSonucBilgisi>& MethodContext::RecordOrNull(std::size_t ordinal) const {
  return Get<std::optional<TSonucBilgisi>>(ordinal);
}

const TSonucBilgisi& MethodContext::Record(std::size_t ordinal) const {
  const auto& record = RecordOrNull(ordinal);
  // A session record sent as null is refused with a MethodError, unlike a wrong type, which is a
  // logic_error.
  if (!record) throw MethodError("Oturum bilgisi gönderilmedi");
  return *record;
}

void MethodContext::ReturnText(std::string_view text) {
  writer_.String(text);
  ++written_;
}

void MethodContext::ReturnInteger(std::int32_t value) {
  writer_.Int(value);
  ++written_;
}

void MethodContext::ReturnBoolean(bool value) {
  writer_.Bool(value);
  ++written_;
}

void MethodContext::ReturnNull() {
  writer_.Null();
  ++written_;
}

// A stream takes two slots of the result: its byte count, then its bytes in Base64. So it counts
// as two of the declared outputs; 3 bytes go out as 3 and a 4-character text.
void MethodContext::ReturnStream(std::string_view bytes) {
  writer_.Int(static_cast<std::int64_t>(bytes.size()));
  writer_.String(Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
  written_ += 2;
}

void MethodContext::ReturnTable(Statement& rows, std::span<const TableColumn> columns) {
  // The query's columns must match the declared ones one for one, because each cell below is
  // written by the type of the declared column at its index.
  if (static_cast<std::size_t>(rows.ColumnCount()) != columns.size()) {
    throw std::logic_error(std::string(method_.name) + ": sorgunun sütun sayısı tanımla uyuşmuyor");
  }
  writer_.BeginObject();
  writer_.Key("columns");
  writer_.BeginArray();
  for (const TableColumn& column : columns) {
    writer_.BeginObject();
    writer_.Key("name");
    writer_.String(column.name);
    writer_.Key("type");
    writer_.String(WireTypeName(column.type));
    if (column.size > 0) {
      writer_.Key("size");
      writer_.Int(column.size);
    }
    writer_.EndObject();
  }
  writer_.EndArray();
  writer_.Key("rows");
  writer_.BeginArray();
  while (rows.Step()) {
    writer_.BeginArray();
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
      // A null cell is written as null whatever its column's type.
      if (rows.IsNull(i)) {
        writer_.Null();
        continue;
      }
      switch (columns[static_cast<std::size_t>(i)].type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::LargeInt:
          writer_.Int(rows.Int(i));
          break;
        case FieldType::Boolean:
          writer_.Bool(rows.Int(i) != 0);
          break;
        case FieldType::String:
          writer_.String(rows.Text(i));
          break;
        case FieldType::Blob: {
          const std::string_view bytes = rows.Blob(i);
          writer_.String(Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
          break;
        }
        // Every field type not named above goes out as a double.
        default:
          writer_.Double(rows.Double(i));
      }
    }
    writer_.EndArray();
  }
  // The statement is reset only after Step has run out of rows.
  rows.Reset();
  writer_.EndArray();
  writer_.EndObject();
  // The whole table, its columns and rows together, counts as one output.
  ++written_;
}

std::string MethodContext::Answer() {
  // Throws when a handler wrote fewer or more values than the method declares, so a missing or
  // extra Return fails here rather than giving the client an answer of the wrong shape.
  if (written_ != method_.OutputCount()) {
    throw std::logic_error(std::string(method_.name) + " " + std::to_string(method_.OutputCount()) + " değer yerine " +
                           std::to_string(written_) + " değer yazdı");
  }
  writer_.EndArray();
  writer_.EndObject();
  return writer_.Take();
}

void MethodRegistry::Add(std::string_view name, MethodHandler handler) {
  handlers_.emplace_back(name, std::move(handler));
}

// This is a linear search; when two handlers share a name, the first one added wins.
const MethodHandler* MethodRegistry::Find(std::string_view name) const {
  for (const auto& [handlerName, handler] : handlers_) {
    if (handlerName == name) return &handler;
  }
  return nullptr;
}

std::vector<std::string_view> MethodRegistry::Names() const {
  std::vector<std::string_view> names;
  for (const auto& entry : handlers_) names.push_back(entry.first);
  return names;
}

}  // namespace zorvat::server
