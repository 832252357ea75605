// The mode of a file the server made, and the umask it was made under.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zorvat::test {

// The process's umask for one scope.
class Umask {
 public:
  explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
  ~Umask() { ::umask(previous_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t previous_;
};

// Umasks from the most permissive to one that would leave the owner unable to write.
inline constexpr mode_t kUmasks[] = {0, 022, 077, 0277};

inline mode_t ModeOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) ADD_FAILURE() << file << " yok";
  return status.st_mode & 0777;
}

}  // namespace zorvat::test
