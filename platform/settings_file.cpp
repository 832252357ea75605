#include "platform/settings_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "platform/folders.h"
#include "platform/system_text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zorvat {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSection = "kullanici";
constexpr std::string_view kName = "isim";
constexpr std::string_view kPassword = "sifre";
constexpr std::string_view kRemember = "hatırla";

#ifdef _WIN32
constexpr std::string_view kLineEnd = "\r\n";
#else
constexpr std::string_view kLineEnd = "\n";
#endif

// ---- Encodings -------------------------------------------------------------------------

bool ValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byteValue = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    char32_t kod = byteValue;
    char32_t smallest = 0;
    if (byteValue >= 0x80) {
      if ((byteValue & 0xE0) == 0xC0) {
        length = 2, kod = byteValue & 0x1F, smallest = 0x80;
      } else if ((byteValue & 0xF0) == 0xE0) {
        length = 3, kod = byteValue & 0x0F, smallest = 0x800;
      } else if ((byteValue & 0xF8) == 0xF0) {
        length = 4, kod = byteValue & 0x07, smallest = 0x10000;
      } else {
        return false;
      }
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto more = static_cast<unsigned char>(text[i + k]);
      if ((more & 0xC0) != 0x80) return false;
      kod = (kod << 6) | (more & 0x3F);
    }
    if (kod < smallest || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

#ifdef _WIN32

// A file that is not UTF-8 was written in this system's ANSI code page.
std::string ToUtf8(std::string_view ansi) { return platform::Utf8(platform::Wide(ansi, CP_ACP)); }

// ANSI when every character fits the code page, as the system's profile functions write it;
// otherwise UTF-8, which the reader accepts too, so that no typed letter turns into "?".
// Without "no best fit" a code page lacking a letter would quietly take the nearest one
// ("Ş" as "S", the key "hatırla" as "hatirla") and report nothing missing.
std::string FileEncoding(const std::string& utf8) {
  const std::wstring wide = platform::Wide(utf8);
  const int length = static_cast<int>(wide.size());
  BOOL missing = FALSE;
  const int boy = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), length, nullptr, 0, nullptr, &missing);
  if (missing || (boy == 0 && !wide.empty())) return utf8;
  std::string ansi(static_cast<std::size_t>(boy), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), length, ansi.data(), boy, nullptr, nullptr);
  return ansi;
}

#else

// Windows-1254 (Turkish): 0x80..0x9F, then six Turkish letters in place of Latin-1's.
// Bytes the code page leaves undefined map to the control character of the same number.
constexpr std::array<char16_t, 32> kCp1254Upper = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
};

char16_t Cp1254Character(unsigned char byteValue) {
  if (byteValue >= 0x80 && byteValue < 0xA0) return kCp1254Upper[byteValue - 0x80];
  switch (byteValue) {
    case 0xD0:
      return u'Ğ';
    case 0xDD:
      return u'İ';
    case 0xDE:
      return u'Ş';
    case 0xF0:
      return u'ğ';
    case 0xFD:
      return u'ı';
    case 0xFE:
      return u'ş';
    default:
      return byteValue;
  }
}

void AppendUtf16Unit(std::string& text, char16_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
  } else if (character < 0x800) {
    text += static_cast<char>(0xC0 | (character >> 6));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (character >> 12));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  }
}

// A file that is not UTF-8 comes from a Turkish Windows.
std::string ToUtf8(std::string_view cp1254) {
  std::string result;
  for (char byteValue : cp1254) AppendUtf16Unit(result, Cp1254Character(static_cast<unsigned char>(byteValue)));
  return result;
}

std::string FileEncoding(const std::string& utf8) { return utf8; }

#endif

std::string FileText(std::string byteValue) {
  if (byteValue.starts_with("\xEF\xBB\xBF")) byteValue.erase(0, 3);
  return ValidUtf8(byteValue) ? byteValue : ToUtf8(byteValue);
}

// ---- Lines of an INI file ----------------------------------------------------------------

bool SameName(std::string_view a, std::string_view b) {
  auto small = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return small(x) == small(y); });
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream input(text);
  for (std::string line; std::getline(input, line);) {
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  const auto last = line.find(']');
  if (!line.starts_with('[') || last == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, last - 1));
}

struct KeyValue {
  std::string_view key;
  std::string_view value;
};

std::optional<KeyValue> KeyLine(std::string_view line) {
  const auto equals = line.find('=');
  if (Trim(line).starts_with(';') || equals == std::string_view::npos) return std::nullopt;
  return KeyValue{Trim(line.substr(0, equals)), line.substr(equals + 1)};
}

// The lines [first, last) of the first section of the name, header excluded; none when absent.
struct SectionRange {
  std::size_t first;
  std::size_t last;
};

std::optional<SectionRange> FindSection(const std::vector<std::string>& lines, std::string_view section) {
  auto isSection = [](const std::string& line) { return SectionName(line).has_value(); };
  const auto baslik = std::ranges::find_if(lines, [section](const std::string& line) {
    const auto name = SectionName(line);
    return name && SameName(*name, section);
  });
  if (baslik == lines.end()) return std::nullopt;
  const auto next = std::find_if(baslik + 1, lines.end(), isSection);
  return SectionRange{static_cast<std::size_t>(baslik - lines.begin()) + 1,
                      static_cast<std::size_t>(next - lines.begin())};
}

// A value surrounded by quotes loses them, as the profile functions read it.
std::string ReadValue(std::string_view ham) {
  std::string_view value = Trim(ham);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

// Line breaks would start a new line of the file and are dropped; a value that the reader
// would trim or unquote is put in quotes, so that it comes back exactly as typed.
std::string WriteValue(std::string value) {
  std::erase_if(value, [](char c) { return c == '\r' || c == '\n'; });
  const bool trimmed = value != Trim(value);
  const bool quoted =
      value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
  return trimmed || quoted ? '"' + value + '"' : value;
}

std::optional<std::string> FindValue(const std::vector<std::string>& lines, SectionRange bolum, std::string_view key) {
  for (std::size_t i = bolum.first; i < bolum.last; ++i) {
    const auto line = KeyLine(lines[i]);
    if (line && SameName(line->key, key)) return ReadValue(line->value);
  }
  return std::nullopt;
}

// Delphi-style boolean: an integer, non-zero meaning true; anything else keeps the default.
bool Logical(const std::optional<std::string>& value, bool fallback) {
  if (!value) return fallback;
  std::istringstream input(*value);
  long sayi = 0;
  if (!(input >> sayi) || !(input >> std::ws).eof()) return fallback;
  return sayi != 0;
}

// Replaces the key's line in the section, or adds it after the section's last key.
void PutValue(std::vector<std::string>& lines, SectionRange& bolum, std::string_view key, const std::string& value) {
  std::string fresh = std::string(key) + "=" + WriteValue(value);
  std::size_t lastKey = bolum.first;
  for (std::size_t i = bolum.first; i < bolum.last; ++i) {
    const auto line = KeyLine(lines[i]);
    if (!line) continue;
    if (SameName(line->key, key)) {
      lines[i] = std::move(fresh);
      return;
    }
    lastKey = i + 1;
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastKey), std::move(fresh));
  ++bolum.last;
}

SectionRange PrepareSection(std::vector<std::string>& lines, std::string_view section) {
  if (const auto bolum = FindSection(lines, section)) return *bolum;
  lines.push_back("[" + std::string(section) + "]");
  return {lines.size(), lines.size()};
}

// ---- Files -------------------------------------------------------------------------------

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream input(file, std::ios::binary);
  if (!input) return std::nullopt;
  std::ostringstream content;
  content << input.rdbuf();
  return content.str();
}

fs::path TemporaryName(const fs::path& file) {
#ifdef _WIN32
  const auto process = GetCurrentProcessId();
#else
  const auto process = getpid();
#endif
  fs::path temporary = file;
  temporary += "." + std::to_string(process) + ".yeni";
  return temporary;
}

#ifdef _WIN32

bool WriteInteger(const fs::path& file, const std::string& content) {
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(handle, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
                  written == content.size() && FlushFileBuffers(handle);
  return CloseHandle(handle) && ok;
}

bool Substitute(const fs::path& temporary, const fs::path& file) {
  return MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

#else

// The file holds a password: only its owner may read it.
bool WriteInteger(const fs::path& file, const std::string& content) {
  const int handle = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (handle < 0) return false;
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t part = write(handle, content.data() + written, content.size() - written);
    if (part <= 0) break;
    written += static_cast<std::size_t>(part);
  }
  const bool ok = written == content.size() && fsync(handle) == 0;
  return close(handle) == 0 && ok;
}

bool Substitute(const fs::path& temporary, const fs::path& file) {
  return std::rename(temporary.c_str(), file.c_str()) == 0;
}

#endif

bool WriteSafely(const fs::path& file, const std::string& content) {
  const fs::path temporary = TemporaryName(file);
  if (WriteInteger(temporary, content) && Substitute(temporary, file)) return true;
  std::error_code hata;
  fs::remove(temporary, hata);
  return false;
}

// The file's lines, or nothing when there is no settings file to read.
std::optional<std::vector<std::string>> ReadLines(const fs::path& file) {
  if (file.empty()) return std::nullopt;
  const auto content = ReadFile(file);
  if (!content) return std::nullopt;
  return Lines(FileText(*content));
}

}  // namespace

// A file that exists but cannot be read is not overwritten: its other sections would be lost.
bool WriteSettings(std::string_view section, const SettingValues& values, const fs::path& file) {
  if (file.empty()) return false;
  std::error_code hata;
  const auto old = ReadFile(file);
  if (!old && fs::exists(file, hata)) return false;
  auto lines = Lines(FileText(old.value_or("")));
  SectionRange bolum = PrepareSection(lines, section);
  for (const auto& [key, value] : values) PutValue(lines, bolum, key, value);
  std::string text;
  for (const auto& line : lines) text.append(line).append(kLineEnd);
  return WriteSafely(file, FileEncoding(text));
}

fs::path SettingsFilePath() {
  const fs::path folder = AyarKlasoru();
  return folder.empty() ? fs::path() : folder / "ayar.ini";
}

std::optional<UserSetting> ReadSettingsFile(const fs::path& file) {
  const auto lines = ReadLines(file);
  if (!lines) return std::nullopt;
  UserSetting setting;
  if (const auto bolum = FindSection(*lines, kSection)) {
    setting.name = FindValue(*lines, *bolum, kName).value_or("");
    setting.sifre = FindValue(*lines, *bolum, kPassword).value_or("");
    setting.remember = Logical(FindValue(*lines, *bolum, kRemember), true);
  }
  return setting;
}

bool WriteSettingsFile(const UserSetting& setting, const fs::path& file) {
  return WriteSettings(kSection,
                       {{kName, setting.name}, {kPassword, setting.sifre}, {kRemember, setting.remember ? "1" : "0"}},
                       file);
}

std::optional<std::string> ReadSetting(std::string_view section, std::string_view key, const fs::path& file) {
  const auto lines = ReadLines(file);
  if (!lines) return std::nullopt;
  const auto bolum = FindSection(*lines, section);
  return bolum ? FindValue(*lines, *bolum, key) : std::nullopt;
}

}  // namespace zorvat
