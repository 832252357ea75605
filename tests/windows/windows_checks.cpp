// The Windows test program: runs the Windows-only code of platform/ on Windows (or Wine) and
// prints one line per check and a summary. "--without-wmi": the caller has switched WMI off;
// only the computer ID's fallback is checked then.
#include <cstring>
#include <windows.h>

#include "tests/windows/checks.h"

namespace {

std::filesystem::path ThisProgram() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zorvat::windows_checks;
  SetConsoleOutputCP(CP_UTF8);
  if (argc > 1 && std::strcmp(argv[1], "--without-wmi") == 0) {
    CheckIdentityWithoutWmi();
    return Summary();
  }
  const TemporaryFolder folder;
  CheckMachineIdentity();
  CheckSettingsFile(folder.path());
  CheckFolders();
  CheckClock();
  const std::filesystem::path here = ThisProgram().parent_path();
  CheckSetupLaunch(here / "argument_recorder.exe", here / "signed_setup.exe", folder.path());
  return Summary();
}
