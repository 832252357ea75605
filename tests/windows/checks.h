// The Windows test program's plain checks. Each check prints one line: "OK name",
// "FAIL name: detail" or "SKIP name: reason"; the summary closes the run, and the program
// fails when any check failed. A check that Wine cannot run is skipped by name, never passed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvat::windows_checks {

void Check(std::string_view name, bool passed, std::string_view detail = {});
void Skip(std::string_view name, std::string_view reason);

// Passes when the texts are equal; otherwise shows both.
void Equal(std::string_view name, std::string_view actual, std::string_view expected);

// Prints the summary line; the program's exit code: 1 when a check failed, else 0.
int Summary();

// A folder of its own under the user's temporary folder, removed afterwards.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A file's bytes; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

// A folder by its CSIDL through the system's older folder interface: a second view of the
// folders the client asks for by their known-folder IDs. Empty when the system has none.
std::filesystem::path SystemFolder(int csidl);

// Text bytes as C escapes, so that an encoding mistake shows in a failure line.
std::string Visible(std::string_view bytes);

// The groups of checks, one per platform concept.
void CheckMachineIdentity();
void CheckIdentityWithoutWmi();
void CheckSettingsFile(const std::filesystem::path& folder);
void CheckSettingsFileWesternCodePage(const std::filesystem::path& folder);
void CheckFolders();
void CheckClock();
// `recorder`: the argument recorder; `signedSetup`: a copy of it signed for the required signer.
void CheckSetupLaunch(const std::filesystem::path& recorder, const std::filesystem::path& signedSetup,
                      const std::filesystem::path& folder);

}  // namespace zorvat::windows_checks
