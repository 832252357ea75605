/*
 * Outside Windows no setup starts, and every signature reads untrusted with a stated reason.
 */
#include "platform/setup_launch.h"

namespace zorvat {

bool ShellOpen(const std::filesystem::path&, const std::string&) { return false; }

CodeSignature ReadCodeSignature(const std::filesystem::path&) {
  return {false, "", "Bu sistemde kod imzası denetlenemez"};
}

}  // namespace zorvat
