// The C++ library of MinGW knows no locale but "C", so the user's regional settings are read
// from the system itself.
#include <windows.h>

#include "base/formats.h"

namespace zorvat {

namespace {

// The setting's one character, or '\0' when it is longer or no ASCII.
char LocaleCharacter(LCTYPE setting) {
  wchar_t text[8] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, setting, text, 8) == 0) return '\0';
  return text[0] > 0 && text[0] < 0x80 && text[1] == 0 ? static_cast<char>(text[0]) : '\0';
}

}  // namespace

NumberSeparators LocaleSeparators() {
  return UsableSeparators({LocaleCharacter(LOCALE_SDECIMAL), LocaleCharacter(LOCALE_STHOUSAND)});
}

}  // namespace zorvat
