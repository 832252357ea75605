// The one trim of the client: every value read from a box, a file, the system or an answer
// is trimmed the same way.
#pragma once

#include <string_view>

namespace zorvat {

// Removes every character up to and including the space from both ends, control characters
// included.
inline std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace zorvat
