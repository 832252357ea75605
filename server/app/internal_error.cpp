#include "server/app/internal_error.h"

#include <cstdio>
#include <string>

namespace zorvat::server {

namespace {

void AppendOnOneLine(std::string& line, std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    line += byte < 0x20 || byte == 0x7f ? ' ' : c;
  }
}

}  // namespace

void LogInternalError(std::string_view where, std::string_view cause) {
  std::string line = "zorvatoto-server: ";
  AppendOnOneLine(line, where);
  line += ": ";
  AppendOnOneLine(line, cause);
  line += '\n';
  // One write, so that the lines of workers failing at the same time do not mix.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace zorvat::server
