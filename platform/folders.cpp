/*
 * Finds the user's documents, settings and local data folders, through known-folder identifiers on
 * Windows and through environment variables, the passwd entry and user-dirs.dirs on Linux. An
 * empty path means the system gave no place. Settings folders are created on both systems and the
 * Linux data folder too, while on Linux a documents folder is accepted only if it exists. Chrome
 * is found by trying a fixed list of install paths in order.
 */
#include "platform/folders.h"

#include "base/text.h"
#include "platform/machine_identity.h"

#ifdef _WIN32
// Windows wants its headers in this order.
// clang-format off
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
// clang-format on
#else
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

#endif

namespace zorvat {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSettingsFolderName = "zorvatoto";

// The folder is created with its parents: a new Linux account may not have ~/.config yet.
fs::path Create(const fs::path& folder) {
  // The error is dropped, so the path is returned even when it could not be created.
  std::error_code hata;
  fs::create_directories(folder, hata);
  return folder;
}

#ifdef _WIN32

fs::path KnownFolder(REFKNOWNFOLDERID identity) {
  PWSTR path = nullptr;
  fs::path result;
  // The buffer is freed whether or not the call succeeded, and freeing a null pointer does
  // nothing.
  if (SUCCEEDED(SHGetKnownFolderPath(identity, 0, nullptr, &path))) result = path;
  CoTaskMemFree(path);
  return result;
}

#else

fs::path EnvironmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value ? fs::path(value) : fs::path();
}

fs::path HomeFromThePasswordDatabase() {
  const long boy = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system sets no limit, and a 16384-byte buffer is used then.
  std::string tampon(boy > 0 ? static_cast<std::size_t>(boy) : 16384, '\0');
  passwd record{};
  passwd* found = nullptr;
  // An error and a missing entry both give an empty path, which EnvironmentFolders then carries as
  // no home.
  if (getpwuid_r(geteuid(), &record, tampon.data(), tampon.size(), &found) != 0 || !found) {
    return {};
  }
  return found->pw_dir;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  // Appending an empty element adds a trailing separator, so /home/a and /home/a/ compare equal.
  // Symbolic links are not resolved.
  return (a / "").lexically_normal() == (b / "").lexically_normal();
}

// XDG_DOCUMENTS_DIR="$HOME/Belgeler" or an absolute path; a folder equal to the home folder
// means the user switched it off.
fs::path XdgDocuments(const UserFolders& folders) {
  std::ifstream file(folders.settingsRoot / "user-dirs.dirs");
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
  for (std::string line; std::getline(file, line);) {
    std::string_view value = Trim(line);
    if (!value.starts_with(kKey)) continue;
    value.remove_prefix(kKey.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    fs::path path;
    if (value.starts_with("$HOME") && !folders.home.empty()) {
      // With home /home/a, the value $HOME/Belgeler becomes /home/a/Belgeler.
      path = folders.home.string() + std::string(value.substr(5));
    } else if (value.starts_with("/")) {
      path = value;
    }
    // The first XDG_DOCUMENTS_DIR line decides. A value of any other form leaves path empty, and
    // since that is not absolute it yields nothing.
    if (!path.is_absolute() || SameFolder(path, folders.home)) return {};
    return path;
  }
  return {};
}

#endif

}  // namespace

// The bytes are copied into a u8string, so the path constructor reads them as UTF-8 rather than in
// the native narrow encoding.
fs::path Utf8Path(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Utf8Text(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

#ifdef _WIN32

fs::path BelgelerKlasoru() { return KnownFolder(FOLDERID_Documents); }

fs::path AyarKlasoru() {
  const fs::path walked = KnownFolder(FOLDERID_RoamingAppData);
  return walked.empty() ? fs::path() : Create(walked / kSettingsFolderName);
}

fs::path LocalDataFolder() { return KnownFolder(FOLDERID_LocalAppData); }

#else

UserFolders EnvironmentFolders() {
  UserFolders folders{EnvironmentPath("HOME"), EnvironmentPath("XDG_CONFIG_HOME")};
  // An empty or relative HOME is replaced by the passwd entry's folder.
  if (!folders.home.is_absolute()) folders.home = HomeFromThePasswordDatabase();
  if (!folders.settingsRoot.is_absolute()) {
    // With no home either, the settings root stays empty and AyarKlasoru returns an empty path.
    folders.settingsRoot = folders.home.empty() ? fs::path() : folders.home / ".config";
  }
  return folders;
}

fs::path BelgelerKlasoru(const UserFolders& folders) {
  std::error_code hata;
  const fs::path xdg = XdgDocuments(folders);
  if (fs::is_directory(xdg, hata)) return xdg;
  const fs::path fallback = folders.home / "Documents";
  // The home must be absolute, so an empty home cannot turn into a relative Documents in the
  // working folder.
  if (folders.home.is_absolute() && fs::is_directory(fallback, hata)) return fallback;
  return {};
}

fs::path AyarKlasoru(const UserFolders& folders) {
  return folders.settingsRoot.empty() ? fs::path() : Create(folders.settingsRoot / kSettingsFolderName);
}

fs::path BelgelerKlasoru() { return BelgelerKlasoru(EnvironmentFolders()); }

fs::path AyarKlasoru() { return AyarKlasoru(EnvironmentFolders()); }

fs::path LocalDataFolder() {
  const fs::path xdg = EnvironmentPath("XDG_DATA_HOME");
  if (xdg.is_absolute()) return Create(xdg);
  const fs::path home = EnvironmentFolders().home;
  return home.empty() ? fs::path() : Create(home / ".local" / "share");
}

#endif

std::vector<fs::path> ChromeCandidates(System system, std::string_view userName) {
  if (system == System::Linux) {
    return {"/usr/bin/google-chrome", "/usr/bin/google-chrome-stable", "/usr/bin/chromium", "/usr/bin/chromium-browser",
            "/snap/bin/chromium"};
  }
  // The last candidate joins userName into the path through Utf8Path, so a non-ASCII user name
  // keeps its characters.
  return {
      R"(C:\Program Files (x86)\Google\Chrome\Application\chrome.exe)",
      R"(C:\Program Files (x86)\Google\Application\chrome.exe)",
      R"(C:\Program Files\Google\Chrome\Application\chrome.exe)",
      R"(C:\Program Files\Google\Chrome\chrome.exe)",
      Utf8Path(std::string(R"(C:\Users\)") + std::string(userName) +
               R"(\AppData\Local\Google\Chrome\Application\chrome.exe)"),
  };
}

bool FileExists(const fs::path& path) {
  std::error_code hata;
  // The error_code overload returns false instead of throwing when the path cannot be examined.
  return fs::is_regular_file(path, hata);
}

fs::path ChromeYoluBul(const std::function<bool(const fs::path&)>& exists) {
  for (const fs::path& candidate : ChromeCandidates(kThisSystem, WindowsKullaniciAl())) {
    if (exists(candidate)) return candidate;
  }
  return {};
}

}  // namespace zorvat
