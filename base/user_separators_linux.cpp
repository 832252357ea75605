/*
 * Takes the decimal and thousands separators from the user's locale, or the English ones when that
 * locale cannot be built.
 */
#include <locale>
#include <stdexcept>

#include "base/formats.h"

namespace zorvat {

NumberSeparators LocaleSeparators() {
  try {
    return FindSeparators(std::locale(""));
  } catch (const std::runtime_error&) {
    return EnglishSeparators;
  }
}

}  // namespace zorvat
