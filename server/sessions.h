// Sessions: a login's random token goes to the client as the cookie "oturum"; the server
// keeps only the token's SHA-256 (table oturum), so a copy of the database opens no
// session. A session ends after a day without a call, a week after its login however busy
// it is, or when its user is made inactive.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/accounts.h"
#include "server/database.h"

namespace zorvat::server {

inline constexpr std::chrono::hours kSessionIdleLimit{24};
// A client left running calls every few minutes, so the idle limit alone would keep its
// session, and a token copied from it, good for ever. However busy, a session ends a week
// after its login: the user types his password again at most once a week, and a password
// change or a leaked token is caught up with within that week.
inline constexpr std::chrono::days kSessionLifetime{7};

// Opens a session for the user; returns its token.
std::string OpenSession(Database& db, std::int64_t sirano, std::string_view address);

// The user of a live session; none for an unknown, idle, too old or ended one. A call keeps
// the session from idling out.
std::optional<User> SessionUser(Database& db, std::string_view token);

}  // namespace zorvat::server
