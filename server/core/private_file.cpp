#include "server/core/private_file.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zorvat::server {

void CreatePrivateFile(const std::string& path) {
#ifndef _WIN32
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return;  // it exists, or it cannot be made: opening it says why
  // The umask may have taken bits from the mode open gave; the owner keeps both.
  ::fchmod(file, S_IRUSR | S_IWUSR);
  ::close(file);
#endif
}

}  // namespace zorvat::server
