// The database's tables, and the changes the server's command line makes to them.
#pragma once

#include <string>

#include "server/database.h"

namespace zorvat::server {

// Creates every table and index that is missing, and hashes passwords an older database
// kept in plain text.
void CreateSchema(Database& db);

// Counts every change to what a stock list shows; equal counts, equal lists.
std::int64_t CatalogueVersion(Database& db);

// The client version the server offers at login (3 unless set).
int ClientVersion(Database& db);
void SetClientVersion(Database& db, int version);

// Registers the computer ID for the user with that name (ADI); throws DatabaseError with a
// clear message when there is no such user.
void RegisterComputer(Database& db, const std::string& computerId, const std::string& userName);

// Gives the user with that name (ADI) a new password, kept hashed, and ends his sessions;
// throws DatabaseError with a clear message when there is no such user or the password is
// empty.
void SetPassword(Database& db, const std::string& userName, const std::string& password);

}  // namespace zorvat::server
