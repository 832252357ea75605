// What a remote method's handler gets: its checked input parameters by the names the
// method catalogue gives them, this worker's database connection, and the writer of its
// answer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "protocol/json_writer.h"
#include "protocol/memtable.h"
#include "protocol/method_catalogue.h"
#include "protocol/record_codec.h"
#include "protocol/session_record.h"
#include "protocol/table_codec.h"
#include "server/core/method_error.h"
#include "server/methods/answer_cache.h"
#include "server/methods/sessions.h"
#include "server/store/accounts.h"
#include "server/store/database.h"

namespace zorvat::server {

class LoginThrottle;
class PasswordGate;

// Who is calling: his address, the name and password a login sends, and the user of the
// session the call came with (none before a login).
struct Caller {
  std::string address;
  std::optional<std::pair<std::string, std::string>> credentials;
  // Counts the logins of each address and user; none: not counted.
  LoginThrottle* loginThrottle = nullptr;
  // Bounds the password checks running at once; none: not bounded.
  PasswordGate* passwordGate = nullptr;
  std::optional<User> user;
  // The token of the session a login opened, for the answer's cookie.
  std::string openedSession;
  // How the call's login ended, for the request log.
  LoginOutcome login = LoginOutcome::None;
};

// One checked input value. A record parameter sent as null holds no record.
using Argument = std::variant<std::string, std::int32_t, double, bool, std::optional<TSonucBilgisi>>;

// A cell of a row a handler makes itself: a number, a real or a text.
using Cell = std::variant<std::int64_t, double, std::string>;
using Row = std::vector<Cell>;

class MethodContext {
 public:
  // The arguments are those of the method's input parameters, in the catalogue's order.
  // Answers kept by the server, if any, serve ReturnKept.
  MethodContext(const MethodDecl& method, std::vector<Argument> arguments, Database& db, Caller caller = {},
                AnswerCache* keptAnswers = nullptr);

  const MethodDecl& Method() const { return method_; }
  // An input parameter by its name in the catalogue. A name the method does not have as
  // an input, or a parameter of another kind, is a fault of the handler: std::logic_error.
  const std::string& Text(std::string_view name) const;
  std::int32_t Integer(std::string_view name) const;
  double Double(std::string_view name) const;
  bool Boolean(std::string_view name) const;
  // The session record argument; fails with a message for the user when it was sent as
  // null.
  const TSonucBilgisi& Record(std::string_view name) const;

  Database& Db() { return db_; }
  Caller& TheCaller() { return caller_; }
  // The session's user; a method that needs a session runs only with one.
  const User& SessionUser() const;

  // The answer: exactly one of these per output, in order (the stream helpers write the
  // length output and the stream together).
  void ReturnText(std::string_view text);
  void ReturnInteger(std::int32_t value);
  void ReturnBoolean(bool value);
  void ReturnNull();
  template <class Record>
  void ReturnRecord(const Record& record) {
    int nextId = 1;
    WriteRecord(writer_, record, nextId);
    ++written_;
  }
  // Writes every row of the statement as a table object with the given columns, which the
  // query selects in this order.
  void ReturnTable(Statement& rows, std::span<const TableColumn> columns);
  // Writes rows the handler made, each with a cell per column, as a table object.
  void ReturnRows(std::span<const TableColumn> columns, std::span<const Row> rows);
  // The JSON of a table result, for ReturnKept.
  std::string EncodeTable(Statement& rows, std::span<const TableColumn> columns) const;
  // The answer kept under this method and key for the data version this call reads, or
  // else the one `encode` makes, which is then kept for that version.
  void ReturnKept(const std::string& key, std::int64_t version, const std::function<std::string()>& encode);
  // The length output and the bytes of a stream result; empty bytes announce length 0.
  void ReturnStream(std::string_view bytes);

  // The finished "result" array; fails when the handler wrote the wrong number of values.
  std::string Answer();

 private:
  void WriteTable(JsonWriter& writer, Statement& rows, std::span<const TableColumn> columns) const;
  // The position among the arguments of the input parameter of that name.
  std::size_t ArgumentIndex(std::string_view name) const;
  template <class T>
  const T& Get(std::string_view name) const;

  const MethodDecl& method_;
  std::vector<Argument> arguments_;
  Database& db_;
  Caller caller_;
  AnswerCache* keptAnswers_;
  JsonWriter writer_;
  std::size_t written_ = 0;
};

using MethodHandler = std::function<void(MethodContext&)>;

// Handlers by method name.
class MethodRegistry {
 public:
  void Add(std::string_view name, MethodHandler handler);
  const MethodHandler* Find(std::string_view name) const;
  std::vector<std::string_view> Names() const;

 private:
  std::vector<std::pair<std::string_view, MethodHandler>> handlers_;
};

}  // namespace zorvat::server
