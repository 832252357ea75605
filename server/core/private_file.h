// The files the server writes hold the dealer's data (customers, orders, who called when):
// one the server creates is readable and writable by the server's user alone, whatever the
// umask. A file that already exists keeps the mode its owner gave it.
#pragma once

#include <string>

namespace zorvat::server {

// Creates the empty file with mode 0600 when there is none at the path yet. One that cannot
// be made is left to the opening that follows, which says why.
void CreatePrivateFile(const std::string& path);

}  // namespace zorvat::server
