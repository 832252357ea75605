// The SQLite engine: a file in WAL mode, foreign keys on, commits that wait for the disk,
// the server's SQL functions (sql_functions.h) on every connection.
#pragma once

#include <memory>
#include <string>

#include "server/store/connection.h"

namespace zorvat::server {

// Opens (creating when asked) the database file; ":memory:" is a database in memory.
std::unique_ptr<Connection> OpenSqlite(const std::string& path, bool create);

}  // namespace zorvat::server
