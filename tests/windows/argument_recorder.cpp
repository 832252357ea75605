// Stands in for a downloaded setup program: writes the arguments it was started with, one per
// line in UTF-8, to its own path + ".args", and ends. The file appears whole, so that the
// waiting test never reads half of it.
// Windows wants its headers in this order.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <string>

#include "platform/system_text.h"

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr) return 1;
  std::string text;
  for (int i = 1; i < count; ++i) text += zorvat::platform::Utf8(arguments[i]) + "\n";
  LocalFree(arguments);

  wchar_t self[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return 1;
  const std::wstring target = std::wstring(self) + L".args";
  const std::wstring partial = target + L".yarim";
  HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != FALSE;
  CloseHandle(file);
  return ok && MoveFileExW(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
