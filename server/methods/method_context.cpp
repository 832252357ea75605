/*
 * Gathers one call's inputs and builds its answer. The constructor opens {"result":[, each Return
 * method appends one value and counts it, and Answer checks that count against the method's
 * outputs before closing the JSON. Tables come from a query or from rows a handler made, through
 * the same table writer; ReturnKept can reuse an encoded answer from the AnswerCache.
 * MethodRegistry keeps handlers by name in the order they were added.
 */
#include "server/methods/method_context.h"

#include "protocol/base64.h"

namespace zorvat::server {

MethodContext::MethodContext(const MethodDecl& method, std::vector<Argument> arguments, Database& db, Caller caller,
                             AnswerCache* keptAnswers)
    : method_(method),
      arguments_(std::move(arguments)),
      db_(db),
      caller_(std::move(caller)),
      keptAnswers_(keptAnswers) {
  writer_.BeginObject();
  writer_.Key("result");
  writer_.BeginArray();
}

// A method has a handful of parameters: a walk over them is as quick as any index.
std::size_t MethodContext::ArgumentIndex(std::string_view name) const {
  // Only input parameters count, so with params (a in, b out, c in), c has index 1 into
  // arguments_.
  std::size_t index = 0;
  for (const ParamDecl& parameter : method_.params) {
    if (parameter.output) continue;
    if (parameter.name == name) return index;
    ++index;
  }
  // An unknown name throws logic_error, not a MethodError for the user.
  throw std::logic_error(std::string(method_.name) + ": \"" + std::string(name) + "\" adlı girdi parametresi yok");
}

template <class T>
const T& MethodContext::Get(std::string_view name) const {
  const std::size_t index = ArgumentIndex(name);
  // A missing argument and one holding another type both give the same logic_error.
  const T* value = index < arguments_.size() ? std::get_if<T>(&arguments_[index]) : nullptr;
  if (value == nullptr) {
    throw std::logic_error(std::string(method_.name) + ": \"" + std::string(name) + "\" parametresi bu türde değil");
  }
  return *value;
}

const std::string& MethodContext::Text(std::string_view name) const { return Get<std::string>(name); }
std::int32_t MethodContext::Integer(std::string_view name) const { return Get<std::int32_t>(name); }
double MethodContext::Double(std::string_view name) const { return Get<double>(name); }
bool MethodContext::Boolean(std::string_view name) const { return Get<bool>(name); }

const TSonucBilgisi& MethodContext::Record(std::string_view name) const {
  const auto& record = Get<std::optional<TSonucBilgisi>>(name);
  // An absent record is the caller's omission, so it gets a MethodError for the user.
  if (!record) throw MethodError("Oturum bilgisi gönderilmedi");
  return *record;
}

const User& MethodContext::SessionUser() const {
  if (!caller_.user) throw std::logic_error(std::string(method_.name) + " oturumsuz çağrıldı");
  return *caller_.user;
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

// A stream fills two result slots: its byte length, then its bytes in Base64, so 3 bytes give 3
// and a 4-character string.
void MethodContext::ReturnStream(std::string_view bytes) {
  writer_.Int(static_cast<std::int64_t>(bytes.size()));
  writer_.String(Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
  written_ += 2;
}

namespace {

// The result rows of a query as the table writer reads them.
class StatementRows final : public TableRowSource {
 public:
  explicit StatementRows(Statement& statement) : statement_(statement) {}

  bool Next() override { return statement_.Step(); }
  bool IsNull(std::size_t column) const override { return statement_.IsNull(Index(column)); }
  std::int64_t Integer(std::size_t column) const override { return statement_.Int(Index(column)); }
  double Real(std::size_t column) const override { return statement_.Double(Index(column)); }
  std::string_view Text(std::size_t column) const override { return statement_.Text(Index(column)); }
  std::string_view Binary(std::size_t column) const override { return statement_.Blob(Index(column)); }

 private:
  static int Index(std::size_t column) { return static_cast<int>(column); }
  Statement& statement_;
};

// Rows the handler made, as the table writer reads them.
class MadeRows final : public TableRowSource {
 public:
  explicit MadeRows(std::span<const Row> rows) : rows_(rows) {}

  // next_ counts rows handed out, so At reads rows_[next_ - 1]; with 2 rows, Next is true twice
  // and then false.
  bool Next() override { return ++next_ <= rows_.size(); }
  // Made rows have no null cells.
  bool IsNull(std::size_t) const override { return false; }
  std::int64_t Integer(std::size_t column) const override { return std::get<std::int64_t>(At(column)); }
  double Real(std::size_t column) const override { return std::get<double>(At(column)); }
  std::string_view Text(std::size_t column) const override { return std::get<std::string>(At(column)); }
  // Binary reads the cell as a string, the same way Text does.
  std::string_view Binary(std::size_t column) const override { return Text(column); }

 private:
  const Cell& At(std::size_t column) const { return rows_[next_ - 1].at(column); }
  std::span<const Row> rows_;
  std::size_t next_ = 0;
};

}  // namespace

void MethodContext::ReturnRows(std::span<const TableColumn> columns, std::span<const Row> rows) {
  MadeRows source(rows);
  WriteTableObject(writer_, columns, source);
  ++written_;
}

void MethodContext::WriteTable(JsonWriter& writer, Statement& rows, std::span<const TableColumn> columns) const {
  // A query whose column count differs from the declaration is refused before any row is written.
  if (static_cast<std::size_t>(rows.ColumnCount()) != columns.size()) {
    throw std::logic_error(std::string(method_.name) + ": sorgunun sütun sayısı tanımla uyuşmuyor");
  }
  StatementRows source(rows);
  WriteTableObject(writer, columns, source);
  // Resetting after the rows are written lets the prepared statement be bound and run again.
  rows.Reset();
}

void MethodContext::ReturnTable(Statement& rows, std::span<const TableColumn> columns) {
  WriteTable(writer_, rows, columns);
  ++written_;
}

std::string MethodContext::EncodeTable(Statement& rows, std::span<const TableColumn> columns) const {
  // Encodes into a separate writer, giving the table's JSON alone, which ReturnKept can keep or
  // write.
  JsonWriter writer;
  WriteTable(writer, rows, columns);
  return writer.Take();
}

void MethodContext::ReturnKept(const std::string& key, std::int64_t version,
                               const std::function<std::string()>& encode) {
  // Without a cache, encode runs on every call.
  if (keptAnswers_ == nullptr) {
    writer_.Raw(encode());
  } else {
    // The key is the method name, a NUL, then the handler's key, so two methods with the same key
    // never share an answer.
    const std::string methodsKey = std::string(method_.name) + '\0' + key;
    // A hit needs the same data version; otherwise encode runs, and its JSON is written and kept
    // in place of any older version's.
    if (const AnswerCache::Answer kept = keptAnswers_->Find(methodsKey, version)) {
      writer_.Raw(*kept);
    } else {
      std::string json = encode();
      writer_.Raw(json);
      keptAnswers_->Keep(methodsKey, version, std::move(json));
    }
  }
  // Counts one output whichever path ran.
  ++written_;
}

std::string MethodContext::Answer() {
  // A handler that wrote too few or too many values throws logic_error with both counts, before
  // the JSON is closed.
  if (written_ != method_.OutputCount()) {
    throw std::logic_error(std::string(method_.name) + " " + std::to_string(method_.OutputCount()) + " değer yerine " +
                           std::to_string(written_) + " değer yazdı");
  }
  writer_.EndArray();
  writer_.EndObject();
  return writer_.Take();
}

void MethodRegistry::Add(std::string_view name, MethodHandler handler) {
  // Names are not checked for duplicates; Find returns the first handler added under a name.
  handlers_.emplace_back(name, std::move(handler));
}

const MethodHandler* MethodRegistry::Find(std::string_view name) const {
  for (const auto& [handlerName, handler] : handlers_) {
    if (handlerName == name) return &handler;
  }
  return nullptr;
}

std::vector<std::string_view> MethodRegistry::Names() const {
  std::vector<std::string_view> names;
  // Names come back in the order they were added.
  for (const auto& entry : handlers_) names.push_back(entry.first);
  return names;
}

}  // namespace zorvat::server
