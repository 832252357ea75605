// The server's database, whichever engine holds it: one connection per worker thread,
// prepared statements kept per connection, every change inside a transaction. The engine
// is behind Connection (connection.h); SQLite's is sqlite_connection.h.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zorvat::server {

class DatabaseError : public std::runtime_error {
 public:
  // What went wrong, as far as a caller can act on it.
  enum class Kind {
    // Another connection's work stood in the way (SQLite: busy or locked); the same work
    // may succeed when tried again.
    Conflict,
    // The data broke a rule of the schema: a key, a reference, a check.
    Constraint,
    Other,
  };

  explicit DatabaseError(const std::string& what, Kind kind = Kind::Other) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// A prepared statement of a connection. Bind with 1-based indexes, step, read 0-based
// columns. Reset before each use by Database::Prepare. Text and Blob stay valid until the
// next Step or Reset.
class Statement {
 public:
  virtual ~Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, std::int64_t value) {
    BindInteger(index, value);
    return *this;
  }
  Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
  Statement& Bind(int index, double value) {
    BindReal(index, value);
    return *this;
  }
  Statement& Bind(int index, std::string_view value) {
    BindText(index, value);
    return *this;
  }
  Statement& Bind(int index, const char* value) { return Bind(index, std::string_view(value)); }
  Statement& Bind(int index, const std::string& value) { return Bind(index, std::string_view(value)); }
  Statement& BindBlob(int index, const void* data, std::size_t size) {
    BindBytes(index, data, size);
    return *this;
  }

  // Binds the values to parameters 1, 2, ... in order.
  template <class... Values>
  Statement& BindAll(const Values&... values) {
    int index = 0;
    (Bind(++index, values), ...);
    return *this;
  }

  // Moves to the next row; false when there is none.
  virtual bool Step() = 0;
  // Runs a statement that returns no rows.
  void Run();

  // Known before the first Step.
  virtual int ColumnCount() const = 0;
  virtual bool IsNull(int column) const = 0;
  // Any stored value as a number, as SQLite converts it.
  virtual std::int64_t Int(int column) const = 0;
  virtual double Double(int column) const = 0;
  virtual std::string_view Text(int column) const = 0;
  virtual std::string_view Blob(int column) const = 0;

  // Back to before the first row, the parameters unbound.
  virtual void Reset() = 0;

 protected:
  Statement() = default;

 private:
  virtual void BindInteger(int index, std::int64_t value) = 0;
  virtual void BindReal(int index, double value) = 0;
  virtual void BindText(int index, std::string_view value) = 0;
  virtual void BindBytes(int index, const void* data, std::size_t size) = 0;
};

// Runs an INSERT ... RETURNING of one row and gives the number it returns: the key the
// engine gave the new row.
std::int64_t InsertedKey(Statement& insert);

class Connection;

class Database {
 public:
  // Opens (creating when asked) the database.
  explicit Database(const std::string& path, bool create = false);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // A statement prepared once per connection and reset for this use.
  Statement& Prepare(std::string_view sql);
  // Runs one or more statements without results.
  void Execute(std::string_view sql);
  // The rows the last statement run inserted, changed or deleted.
  int Changes() const;

  // The connection of this worker thread for the given database.
  static Database& ForThisThread(const std::string& path);

 private:
  friend class Transaction;
  friend class ReadSnapshot;

  std::unique_ptr<Connection> connection_;
  // Declared after the connection, so they are finalized before it closes.
  std::unordered_map<std::string, std::unique_ptr<Statement>> statements_;
};

// Everything between construction and Commit happens at once or not at all; leaving the
// scope without Commit rolls back.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  Database& db_;
  bool done_ = false;
};

// The reads between construction and destruction see the database as it was at the first
// of them, whatever other connections write meanwhile.
class ReadSnapshot {
 public:
  explicit ReadSnapshot(Database& db);
  ~ReadSnapshot();
  ReadSnapshot(const ReadSnapshot&) = delete;
  ReadSnapshot& operator=(const ReadSnapshot&) = delete;

 private:
  Database& db_;
};

}  // namespace zorvat::server
