/*
 * Writes whole documents through a sibling temporary file that is renamed over the target, and
 * picks an unused numbered name beside a file that is already there.
 */
#include "platform/document_file.h"

#include <fstream>
#include <string>
#include <system_error>

namespace zorvat {

namespace fs = std::filesystem;

bool WriteInPlaceOf(const fs::path& target, const std::vector<std::uint8_t>& bytes) {
  fs::path part = target;
  part += ".tmp";
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // The stream state is tested after close, so a failed write and a failed final flush both skip
    // the rename.
    if (file) {
      std::error_code failure;
      fs::rename(part, target, failure);
      if (!failure) return true;
    }
  }
  std::error_code ignored;
  fs::remove(part, ignored);
  return false;
}

fs::path FreeNameFor(const fs::path& wanted) {
  std::error_code ignored;
  fs::path candidate = wanted;
  // With a.pdf and a (2).pdf present, the loop returns a (3).pdf. An error while checking makes
  // exists false, so that name counts as free.
  for (int number = 2; fs::exists(candidate, ignored); ++number) {
    fs::path name = wanted.stem();
    name += " (" + std::to_string(number) + ")";
    name += wanted.extension();
    candidate = wanted.parent_path() / name;
  }
  return candidate;
}

}  // namespace zorvat
