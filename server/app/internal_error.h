// A failure of the server's own (the database, a fault in a handler) is for the operator to
// read, not the caller: its full text goes to standard error, and the caller learns only
// that the request could not be completed. The database's messages name tables, columns
// and statements, which are nobody's business outside.
#pragma once

#include <string_view>

namespace zorvat::server {

// What the caller reads instead of the cause.
inline constexpr std::string_view kInternalErrorText =
    "Sunucu isteğinizi tamamlayamadı. Lütfen biraz sonra yeniden deneyin.";

// Writes "zorvatoto-server: <where>: <cause>" to standard error as one line: control
// characters (a line break a caller put into a method name, say) become blanks.
void LogInternalError(std::string_view where, std::string_view cause);

}  // namespace zorvat::server
