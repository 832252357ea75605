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

#include "server/store/accounts.h"
#include "server/store/database.h"

namespace zorvat::server {

// How a login ended, so a dealer sees who tried which name: a session opened; the name and
// password refused (wrong ones, an inactive user, or a computer nobody may log in from); not
// checked, because the address or the user had failed too often; or not checked, because
// too many password checks were running.
enum class LoginOutcome : std::uint8_t { None, Opened, Refused, Throttled, Busy };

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
