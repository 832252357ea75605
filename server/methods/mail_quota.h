// The mail users leave through the server (table posta) is read by the dealer's staff. A
// day's quota per user keeps one user, or whoever holds his session, from burying the
// others' mail or filling the disk.
#pragma once

#include <string_view>

#include "server/store/database.h"

namespace zorvat::server {

// Far above what anyone sends by hand from the mail form and the password change request
// in a day, far below a flood.
inline constexpr int kMailsPerDay = 20;

// Throws MethodError with a Turkish message when the computer (one user's, as the call's
// check made sure) has left kMailsPerDay mails in the last 24 hours.
void CheckMailQuota(Database& db, std::string_view computerId);

}  // namespace zorvat::server
