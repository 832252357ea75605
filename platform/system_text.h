// Texts from and to the system's own encodings (UTF-16 on Windows).
#pragma once

#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

namespace zorvat::platform {

#ifdef _WIN32
// The system reports texts in UTF-16; the rest of the client works in UTF-8.
inline std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int boy =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(boy), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), result.data(), boy, nullptr, nullptr);
  return result;
}

// Decodes bytes of the given code page (CP_UTF8, CP_ACP) to UTF-16.
inline std::wstring Wide(std::string_view text, UINT codePage = CP_UTF8) {
  if (text.empty()) return {};
  const int boy = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring result(static_cast<std::size_t>(boy), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), result.data(), boy);
  return result;
}
#endif

}  // namespace zorvat::platform
