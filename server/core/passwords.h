// Users' passwords are kept only as salted scrypt hashes, so a copy of the database gives
// nobody a password.
#pragma once

#include <string>
#include <string_view>

namespace zorvat::server {

// The stored form of a password: "scrypt$<log2 N>$<r>$<p>$<salt>$<key>", salt and key in
// base64, a fresh random salt each time.
std::string HashPassword(std::string_view password);

// Whether the password is the one the stored form was made of. A text that is not a stored
// form matches nothing.
bool PasswordMatches(std::string_view password, std::string_view stored);

// Whether the text is a stored form (and not a password kept in plain text by an older
// database).
bool IsPasswordHash(std::string_view stored);

}  // namespace zorvat::server
