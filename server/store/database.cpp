/*
 * Wraps one engine Connection, caches prepared statements by their SQL text, and gives scopes for
 * writes and consistent reads. Transaction and ReadSnapshot begin on construction; a Transaction
 * rolls back on destruction unless committed, and a ReadSnapshot always does. ForThisThread keeps
 * one Database per path for each thread.
 */
#include "server/store/database.h"

#include <map>
#include <utility>

#include "server/store/connection.h"
#include "server/store/sqlite_connection.h"

namespace zorvat::server {

// Steps past every row, discarding them, then resets so the statement can run again.
void Statement::Run() {
  while (Step()) {
  }
  Reset();
}

// The insert must yield a row, and its first column is returned as the key; no row throws
// DatabaseError.
std::int64_t InsertedKey(Statement& insert) {
  if (!insert.Step()) throw DatabaseError("Eklenen satırın numarası okunamadı");
  const std::int64_t key = insert.Int(0);
  insert.Reset();
  return key;
}

// SQLite is the one engine so far.
Database::Database(const std::string& path, bool create) : connection_(OpenSqlite(path, create)) {}

Database::~Database() = default;

// The same SQL text always gets the same statement object, reset first, so a second Prepare of
// that text while the first is still being read would reset the first.
Statement& Database::Prepare(std::string_view sql) {
  std::string key(sql);
  if (const auto found = statements_.find(key); found != statements_.end()) {
    found->second->Reset();
    return *found->second;
  }
  return *statements_.emplace(std::move(key), connection_->Prepare(sql)).first->second;
}

void Database::Execute(std::string_view sql) { connection_->Execute(sql); }

int Database::Changes() const { return connection_->Changes(); }

// The map is thread_local, so each thread opens its own connection per path on first use and keeps
// it for its lifetime.
Database& Database::ForThisThread(const std::string& path) {
  thread_local std::map<std::string, std::unique_ptr<Database>> connections;
  auto& connection = connections[path];
  if (!connection) connection = std::make_unique<Database>(path);
  return *connection;
}

Transaction::Transaction(Database& db) : db_(db) { db_.connection_->Begin(TransactionKind::Write); }

// Without Commit, the destructor rolls back; errors are swallowed because a destructor must not
// throw.
Transaction::~Transaction() {
  if (!done_) {
    try {
      db_.connection_->Rollback();
    } catch (...) {
      // The connection is gone or the transaction already ended: nothing to undo.
    }
  }
}

// done_ is set only after Commit returns, so a failed commit is still rolled back by the
// destructor.
void Transaction::Commit() {
  db_.connection_->Commit();
  done_ = true;
}

ReadSnapshot::ReadSnapshot(Database& db) : db_(db) { db_.connection_->Begin(TransactionKind::ReadSnapshot); }

ReadSnapshot::~ReadSnapshot() {
  try {
    db_.connection_->Rollback();
  } catch (...) {
    // Nothing was written to undo; the read has ended either way.
  }
}

}  // namespace zorvat::server
