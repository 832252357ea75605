// The text inputs of the server's targets: a few lines that say who calls what, then the
// request body as the rest of the input.
#pragma once

#include <string_view>

namespace zorvat::fuzz {

// The text up to the first line break, which is taken off `rest` with it; the whole of
// `rest` when there is none.
inline std::string_view TakeLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return line;
}

}  // namespace zorvat::fuzz
