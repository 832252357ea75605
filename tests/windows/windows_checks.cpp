// The Windows test program: runs the Windows-only code of platform/ on Windows (or Wine) and
// prints one line per check and a summary. "--western-without-wmi": the caller has switched WMI
// off and runs under a Western code page; the computer ID's fallback and the settings file
// under that code page are checked then.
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
  const TemporaryFolder folder;
  if (argc > 1 && std::strcmp(argv[1], "--western-without-wmi") == 0) {
    CheckIdentityWithoutWmi();
    CheckSettingsFileWesternCodePage(folder.path());
    return Summary();
  }
  CheckMachineIdentity();
  CheckSettingsFile(folder.path());
  CheckFolders();
  CheckClock();
  const std::filesystem::path here = ThisProgram().parent_path();
  CheckSetupLaunch(here / "argument_recorder.exe", here / "signed_setup.exe", folder.path());
  return Summary();
}
