// The settings file on Windows: written in the ANSI code page as the system's profile functions
// write it, read back whole, and readable both by and from those functions.
// Windows wants its headers in this order.
// clang-format off
#include <windows.h>
#include <shlobj.h>
// clang-format on

#include <span>
#include <string>

#include "platform/folders.h"
#include "platform/settings_file.h"
#include "platform/system_text.h"
#include "tests/windows/checks.h"

namespace zorvat::windows_checks {

namespace fs = std::filesystem;

namespace {

constexpr UINT kTurkish = 1254;
constexpr UINT kWestern = 1252;

std::string Setting(const UserSetting& setting) {
  return setting.name + "|" + setting.sifre + "|" + (setting.remember ? "1" : "0");
}

std::string ReadBack(const fs::path& file) {
  const auto read = ReadSettingsFile(file);
  return read ? Setting(*read) : "(not read)";
}

// A setting and the file it must become.
struct FileCase {
  const char* name;
  UserSetting setting;
  std::string bytes;
};

const FileCase kTurkishCases[] = {
    {"settings file in Windows-1254: ş, ğ, İ",
     {"ŞAHİN DOĞAN", "ğüş İı", true},
     "[kullanici]\r\nisim=\xDE\x41H\xDDN DO\xD0\x41N\r\nsifre=\xF0\xFC\xFE \xDD\xFD\r\nhat\xFDrla=1\r\n"},
    {"settings file keeps a letter outside the code page (UTF-8)",
     {"ŞAHİN Ωmega", "ş", false},
     "[kullanici]\r\nisim=\xC5\x9E\x41H\xC4\xB0N \xCE\xA9mega\r\nsifre=\xC5\x9F\r\nhat\xC4\xB1rla=0\r\n"},
};

// The code page lacks the Turkish letters and the "ı" of the key "hatırla": every letter must
// stay, not turn into the nearest Latin one.
const FileCase kWesternCases[] = {
    {"settings file under a Western code page keeps ş, ğ, İ (UTF-8)",
     {"ŞAHİN DOĞAN", "ğüş İı", false},
     "[kullanici]\r\nisim=ŞAHİN DOĞAN\r\nsifre=ğüş İı\r\nhatırla=0\r\n"},
};

// Writes each case's setting, reads it back and compares the file's bytes when the expected
// code page is the system's.
void CheckWrittenFiles(std::span<const FileCase> cases, const fs::path& folder, UINT codePage) {
  const UINT system = GetACP();
  Check("the ANSI code page is " + std::to_string(codePage), system == codePage,
        "the code page is " + std::to_string(system) + "; the locale the checks run under decides it");
  for (const FileCase& file : cases) {
    const fs::path path = folder / "ayar.ini";
    fs::remove(path);
    if (!WriteSettingsFile(file.setting, path)) {
      Check(file.name, false, "not written");
      continue;
    }
    Equal(std::string(file.name) + ": read back", ReadBack(path), Setting(file.setting));
    if (system == codePage) {
      Equal(std::string(file.name) + ": bytes on disk", FileBytes(path), file.bytes);
    } else {
      Skip(std::string(file.name) + ": bytes on disk", "the ANSI code page is " + std::to_string(system));
    }
  }
}

std::wstring ProfileValue(const fs::path& file, const wchar_t* key) {
  wchar_t value[256] = {};
  GetPrivateProfileStringW(L"kullanici", key, L"", value, 256, file.c_str());
  return value;
}

// Users of the earlier client have files the profile functions wrote; the system reads ours too.
void CheckProfileFunctions(const fs::path& folder) {
  const fs::path theirs = folder / "profil.ini";
  WritePrivateProfileStringW(L"kullanici", L"isim", platform::Wide("ŞÜKRÜ ÇAĞLAR").c_str(), theirs.c_str());
  WritePrivateProfileStringW(L"kullanici", L"sifre", platform::Wide("İğış").c_str(), theirs.c_str());
  WritePrivateProfileStringW(L"kullanici", L"hatırla", L"0", theirs.c_str());
  Equal("a file the profile functions wrote is read", ReadBack(theirs), "ŞÜKRÜ ÇAĞLAR|İğış|0");

  const fs::path ours = folder / "bizim.ini";
  WriteSettingsFile({"ŞAHİN", "ğİ", true}, ours);
  Equal("the profile functions read the written file",
        platform::Utf8(ProfileValue(ours, L"isim") + L"|" + ProfileValue(ours, L"sifre") + L"|" +
                       ProfileValue(ours, L"hatırla")),
        "ŞAHİN|ğİ|1");
}

void CheckPlace() {
  const fs::path roaming = SystemFolder(CSIDL_APPDATA);
  Check("settings file lies in the roaming folder's zorvatoto",
        !roaming.empty() && SettingsFilePath() == roaming / "zorvatoto" / "ayar.ini" &&
            fs::is_directory(roaming / "zorvatoto"),
        "\"" + Utf8Text(SettingsFilePath()) + "\", roaming \"" + Utf8Text(roaming) + "\"");
  Check("settings file written at its place", WriteSettingsFile({"AHMET", "1234", true}) && ReadSettingsFile(),
        Utf8Text(SettingsFilePath()));
}

}  // namespace

void CheckSettingsFile(const fs::path& folder) {
  CheckWrittenFiles(kTurkishCases, folder, kTurkish);
  CheckProfileFunctions(folder);
  CheckPlace();
}

void CheckSettingsFileWesternCodePage(const fs::path& folder) { CheckWrittenFiles(kWesternCases, folder, kWestern); }

}  // namespace zorvat::windows_checks
