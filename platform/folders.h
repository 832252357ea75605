// Folders of the user that the client writes into, and where Chrome is installed.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvat {

// A path from UTF-8 text, whatever the system's own narrow encoding is.
std::filesystem::path Utf8Path(std::string_view utf8);
// A path as UTF-8 text, the way back: for the shell, messages and the user's eyes.
std::string Utf8Text(const std::filesystem::path& path);

// The user's Documents folder; empty when the system does not report one.
std::filesystem::path BelgelerKlasoru();

// The per-user settings folder "zorvatoto" (roaming application data on Windows,
// $XDG_CONFIG_HOME or ~/.config elsewhere), created when missing; empty when the system
// reports no place for it.
std::filesystem::path AyarKlasoru();

// The user's local application-data folder (not roaming; on Linux $XDG_DATA_HOME or
// ~/.local/share), created when missing; empty when the system reports none.
std::filesystem::path LocalDataFolder();

enum class System { Windows, Linux };

#ifdef _WIN32
inline constexpr System kThisSystem = System::Windows;
#else
inline constexpr System kThisSystem = System::Linux;
#endif

// The places Chrome is looked for, in order; on Windows the last one lies in the profile
// of `userName`.
std::vector<std::filesystem::path> ChromeCandidates(System system, std::string_view userName);

bool FileExists(const std::filesystem::path& path);

// The first of `ChromeCandidates` for this system and user that `exists` finds; empty when none.
std::filesystem::path ChromeYoluBul(const std::function<bool(const std::filesystem::path&)>& exists = FileExists);

#ifndef _WIN32
// Where a Linux user's folders start: the home folder and the configuration root.
struct UserFolders {
  std::filesystem::path home;
  std::filesystem::path settingsRoot;
};

// From $HOME (else the passwd entry) and $XDG_CONFIG_HOME (else ~/.config).
UserFolders EnvironmentFolders();

// XDG_DOCUMENTS_DIR of user-dirs.dirs, else ~/Documents; only a folder that exists.
std::filesystem::path BelgelerKlasoru(const UserFolders& folders);
std::filesystem::path AyarKlasoru(const UserFolders& folders);
#endif

}  // namespace zorvat
