// The settings file ayar.ini: the remembered user name and password of the login window,
// and the choices the program remembers between starts, each in a section of its own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvat {

// Section "kullanici" of ayar.ini.
struct UserSetting {
  std::string name;      // key "isim"
  std::string sifre;     // key "sifre"
  bool remember = true;  // key "hatırla", "1" or "0"; true when missing or unreadable
};

// AyarKlasoru() + "ayar.ini"; empty when the settings folder is not known.
std::filesystem::path SettingsFilePath();

// The file's values; nothing when the file does not exist or cannot be read. Accepts a file
// in UTF-8 or in the Windows code page it was written in (Windows-1254 on other systems).
std::optional<UserSetting> ReadSettingsFile(const std::filesystem::path& file = SettingsFilePath());

// Writes the three keys into section "kullanici", keeping every other section and key of the
// file. The new content replaces the file in one step, so it is never left half written.
// Returns false when the file could not be written.
bool WriteSettingsFile(const UserSetting& setting, const std::filesystem::path& file = SettingsFilePath());

// One remembered choice: the key's value in the section (names compared blind to ASCII
// case, quotes taken off as above); nothing when the file, the section or the key is absent.
std::optional<std::string> ReadSetting(std::string_view section, std::string_view key,
                                       const std::filesystem::path& file);
// Keys and their values, in the order they are written.
using SettingValues = std::vector<std::pair<std::string_view, std::string>>;
// Writes the keys into the section as WriteSettingsFile writes its own, in one write: every
// other section and key kept, the file replaced in one step. False when the file could not
// be written.
bool WriteSettings(std::string_view section, const SettingValues& values, const std::filesystem::path& file);

}  // namespace zorvat
