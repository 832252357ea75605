// The database's tables, and the changes the server's command line makes to them.
#pragma once

#include <cstdint>
#include <string>

#include "server/store/database.h"

namespace zorvat::server {

// Creates every table and index that is missing, and hashes passwords an older database
// kept in plain text.
void CreateSchema(Database& db);

// What a code of the items' code index stok_kod is (its column tur). An item's own codes
// (its dealer's code and its barcode) name it alone, so a code lookup takes them first.
enum class CodeKind { DealerCode = 1, Barcode = 2, MakerCode = 3, FinishCode = 4, OemNumber = 5 };

// The kind as a number written into SQL.
inline std::string SqlNumber(CodeKind kind) { return std::to_string(static_cast<int>(kind)); }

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

// Applies the password change request kept in posta under that number (sirano): the user
// registered for the computer that sent it gets the password it asks for (its scrypt hash,
// as kept), and his sessions end; the request then keeps no hash, so it is applied once.
// Returns the user's name. Throws DatabaseError with a clear message, changing nothing, when
// there is no such request, it carries no password, nobody is registered for its computer
// any more, or its user name is not the name of that computer's user.
std::string ApplyPasswordRequest(Database& db, std::int64_t requestNo);

}  // namespace zorvat::server
