// One connection of a database engine, as Database uses it: Database keeps the prepared
// statements and the transactions' scopes, the engine runs them its own way.
#pragma once

#include <memory>
#include <string_view>

#include "server/store/database.h"

namespace zorvat::server {

enum class TransactionKind {
  // Changes: at once or not at all (Transaction).
  Write,
  // Reads only, all of them seeing one state of the database (ReadSnapshot).
  ReadSnapshot,
};

class Connection {
 public:
  virtual ~Connection() = default;

  // A new prepared statement; throws DatabaseError when the engine refuses the SQL.
  virtual std::unique_ptr<Statement> Prepare(std::string_view sql) = 0;
  // Runs one or more statements without results.
  virtual void Execute(std::string_view sql) = 0;
  // The rows the last statement run inserted, changed or deleted.
  virtual int Changes() const = 0;

  virtual void Begin(TransactionKind kind) = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
};

}  // namespace zorvat::server
