#include "server/store/sqlite_connection.h"

#include <sqlite3.h>
#include <string>
#include <string_view>

#include "server/core/private_file.h"
#include "server/store/sql_functions.h"

namespace zorvat::server {

namespace {

DatabaseError::Kind KindOf(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return DatabaseError::Kind::Conflict;
    case SQLITE_CONSTRAINT:
      return DatabaseError::Kind::Constraint;
    default:
      return DatabaseError::Kind::Other;
  }
}

[[noreturn]] void Fail(sqlite3* db, int code, const std::string& what) {
  throw DatabaseError(what + ": " + (db ? sqlite3_errmsg(db) : "veritabanı açılamadı"), KindOf(code));
}

std::string_view Bytes(const void* bytes, int size) {
  return bytes ? std::string_view(static_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string_view();
}

// Parameters are numbered ?1 to ?N without a gap: an engine that learns each parameter's
// type from the statement must find every one of them used.
void CheckNumbering(sqlite3_stmt* statement) {
  for (int index = 1; index <= sqlite3_bind_parameter_count(statement); ++index) {
    if (sqlite3_bind_parameter_name(statement, index) == nullptr) {
      throw DatabaseError("Sorgu hazırlanamadı: parametreler ?1'den başlayıp boşluksuz numaralanmalı (?" +
                          std::to_string(index) + " yok)");
    }
  }
}

class SqliteStatement final : public Statement {
 public:
  explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}
  ~SqliteStatement() override { sqlite3_finalize(statement_); }

  bool Step() override {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    Fail(sqlite3_db_handle(statement_), code, "Sorgu çalıştırılamadı");
  }

  int ColumnCount() const override { return sqlite3_column_count(statement_); }
  bool IsNull(int column) const override { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
  std::int64_t Int(int column) const override { return sqlite3_column_int64(statement_, column); }
  double Double(int column) const override { return sqlite3_column_double(statement_, column); }
  std::string_view Text(int column) const override {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    return Bytes(text, sqlite3_column_bytes(statement_, column));
  }
  std::string_view Blob(int column) const override {
    const void* bytes = sqlite3_column_blob(statement_, column);
    return Bytes(bytes, sqlite3_column_bytes(statement_, column));
  }

  void Reset() override {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }

 private:
  void Check(int code) const {
    if (code != SQLITE_OK) Fail(sqlite3_db_handle(statement_), code, "Sorgu değeri bağlanamadı");
  }

  void BindInteger(int index, std::int64_t value) override { Check(sqlite3_bind_int64(statement_, index, value)); }
  void BindReal(int index, double value) override { Check(sqlite3_bind_double(statement_, index, value)); }
  void BindText(int index, std::string_view value) override {
    Check(sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
  }
  void BindBytes(int index, const void* data, std::size_t size) override {
    Check(sqlite3_bind_blob(statement_, index, data, static_cast<int>(size), SQLITE_TRANSIENT));
  }

  sqlite3_stmt* statement_;
};

class SqliteConnection final : public Connection {
 public:
  SqliteConnection(const std::string& path, bool create) {
    // SQLite gives the -wal and -shm files it creates beside the main file that file's mode.
    // A database in memory has no file to make.
    if (create && path != ":memory:") CreatePrivateFile(path);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      const std::string message = db_ ? sqlite3_errmsg(db_) : "bellek yetersiz";
      sqlite3_close(db_);
      throw DatabaseError("Veritabanı açılamadı (" + path + "): " + message);
    }
    // Writers of other threads wait for each other instead of failing at once.
    sqlite3_busy_timeout(db_, 10000);
    RegisterSqlFunctions(db_);
    // FULL: a commit returns only when the write-ahead log is on the disk, so an order or a
    // balance change the caller was told of survives a power cut, not just a crash.
    Execute("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON; PRAGMA synchronous=FULL;");
    // Reads map the file instead of copying each page through a read() call: a search walks
    // thousands of pages, and the mapping is the system's page cache, shared by every
    // worker's connection.
    Execute("PRAGMA mmap_size=1073741824;");
  }

  ~SqliteConnection() override { sqlite3_close(db_); }

  std::unique_ptr<Statement> Prepare(std::string_view sql) override {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                        &statement, nullptr);
    if (code != SQLITE_OK) Fail(db_, code, "Sorgu hazırlanamadı");
    auto prepared = std::make_unique<SqliteStatement>(statement);
    CheckNumbering(statement);
    return prepared;
  }

  void Execute(std::string_view sql) override {
    char* error = nullptr;
    const int code = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
      const std::string message = error ? error : "bilinmeyen hata";
      sqlite3_free(error);
      throw DatabaseError("Veritabanı komutu çalışmadı: " + message, KindOf(code));
    }
  }

  int Changes() const override { return sqlite3_changes(db_); }

  // IMMEDIATE takes the write lock at once: writers queue at the start (busy_timeout) and
  // never fail halfway for a lock another took first. DEFERRED reads from the snapshot its
  // first read takes.
  void Begin(TransactionKind kind) override {
    Execute(kind == TransactionKind::Write ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
  }
  void Commit() override { Execute("COMMIT"); }
  void Rollback() override { Execute("ROLLBACK"); }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace

std::unique_ptr<Connection> OpenSqlite(const std::string& path, bool create) {
  return std::make_unique<SqliteConnection>(path, create);
}

}  // namespace zorvat::server
