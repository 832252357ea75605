// A request's target as the edge hands it on.
#pragma once

#include <string>
#include <string_view>

namespace zorvat::server::http {

// Splits "/path?query" into the path, percent-decoded, and the query as sent.
void SplitTarget(std::string_view target, std::string& path, std::string& query);

}  // namespace zorvat::server::http
