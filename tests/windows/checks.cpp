/*
 * Counts passed, failed and skipped checks in file-local counters that Check, Skip and Equal
 * raise, each printing one flushed line. Summary belongs last, since it prints the totals and
 * turns any failure into exit code 1. Equal builds its failure detail through Visible, so bytes
 * outside printable ASCII show as escapes. TemporaryFolder, FileBytes and WriteBytes give the
 * checks files to work on.
 */
#include "tests/windows/checks.h"

#include <cstdio>
#include <fstream>
#include <iterator>
// Windows wants its headers in this order.
// clang-format off
#include <windows.h>
#include <shlobj.h>
// clang-format on

namespace zorvat::windows_checks {

namespace {

int passed = 0;
int failed = 0;
int skipped = 0;

}  // namespace

void Check(std::string_view name, bool ok, std::string_view detail) {
  if (ok) {
    ++passed;
    std::printf("OK %.*s\n", static_cast<int>(name.size()), name.data());
  } else {
    ++failed;
    std::printf("FAIL %.*s: %.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(detail.size()),
                detail.data());
  }
  // Flushed at once, so a printed line is not left in the buffer if a later check ends the
  // process.
  std::fflush(stdout);
}

void Skip(std::string_view name, std::string_view reason) {
  ++skipped;
  std::printf("SKIP %.*s: %.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(reason.size()),
              reason.data());
  std::fflush(stdout);
}

void Equal(std::string_view name, std::string_view actual, std::string_view expected) {
  Check(name, actual == expected, "got \"" + Visible(actual) + "\", expected \"" + Visible(expected) + "\"");
}

int Summary() {
  std::printf("windows checks: %d OK, %d FAIL, %d SKIP\n", passed, failed, skipped);
  std::fflush(stdout);
  return failed > 0 ? 1 : 0;
}

TemporaryFolder::TemporaryFolder() {
  // Named by process ID, so two runs at once get separate folders; process 4321 gives
  // "zorvat-4321". This overload of create_directories throws on failure.
  path_ = std::filesystem::temp_directory_path() / ("zorvat-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  // The error_code overload keeps the destructor from throwing, and a folder that cannot be
  // removed stays silently.
  std::filesystem::remove_all(path_, error);
}

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  // A missing file leaves the stream failed, so both iterators meet at once and the result is
  // empty.
  return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::filesystem::path SystemFolder(int csidl) {
  wchar_t path[MAX_PATH] = {};
  return SUCCEEDED(SHGetFolderPathW(nullptr, csidl, nullptr, 0, path)) ? std::filesystem::path(path)
                                                                       : std::filesystem::path();
}

std::string Visible(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto value = static_cast<unsigned char>(c);
    // The backslash is escaped too, so an escape in the output is never confused with text: 0xDE
    // becomes "\xDE" and '\' becomes "\x5C".
    if (value >= 0x20 && value < 0x7F && c != '\\') {
      text += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", value);
      text += escape;
    }
  }
  return text;
}

}  // namespace zorvat::windows_checks
