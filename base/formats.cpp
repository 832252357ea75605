/*
 * Formats numbers, query values, comma text and day serials for the client. Every double is first
 * turned into a decimal digit string of 15 significant digits. Rounding, pattern formatting,
 * FloatToStr and Yuvarla2 all work on those digits, so a rounded value agrees with the digits
 * shown rather than with the binary fraction. Patterns are split into sections and parsed before
 * any value is looked at. The separators live in one process-wide atomic that SetSeparators
 * replaces.
 */
#include "base/formats.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace zorvat {

namespace {

// Holds EnglishSeparators until SetSeparators runs. Relaxed order is enough because the pair is
// read and written whole, and the assert keeps those reads lock-free.
std::atomic<NumberSeparators> currentSeparators{EnglishSeparators};
static_assert(std::atomic<NumberSeparators>::is_always_lock_free);

// Printable ASCII that is not a digit, so '\0', '\t' or '5' are rejected.
bool UsableSeparator(char c) { return c >= ' ' && c <= '~' && (c < '0' || c > '9'); }

// A finite number as (-)0.d1d2d3... x 10^us, without trailing zero digits; no digits is zero.
struct DecimalNumber {
  // The value is 0.digits × 10^us; for example 123.45 has digits "12345" and us 3.
  bool negative = false;
  std::string digits;
  int us = 0;

  bool Zero() const { return digits.empty(); }
};

void DropTrailingZeros(DecimalNumber& sayi) {
  const auto lastDigit = sayi.digits.find_last_not_of('0');
  // find_last_not_of gives npos when every digit is '0', and erasing from 0 then leaves the empty
  // zero.
  sayi.digits.erase(lastDigit == std::string::npos ? 0 : lastDigit + 1);
  // Every zero gets us 0, so zeros compare alike whatever they were rounded from.
  if (sayi.Zero()) sayi.us = 0;
}

// The decimal form with 15 significant digits, the precision money values are shown with.
// std::to_chars is exact and ignores the C locale, which the toolkit may have changed.
DecimalNumber FifteenDigits(double value) {
  char text[32];
  // Scientific form with 14 digits after the point gives 15 significant digits; 32 bytes hold the
  // sign, digits, point and a three-digit exponent.
  const auto last = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14).ptr;
  // metin is "[-]d.dddddddddddddde(+|-)xx".
  DecimalNumber sayi;
  const char* p = text;
  if (*p == '-') {
    sayi.negative = true;
    ++p;
  }
  for (; *p != 'e'; ++p) {
    if (*p != '.') sayi.digits.push_back(*p);
  }
  ++p;
  if (*p == '+') ++p;
  std::from_chars(p, last, sayi.us);
  // to_chars writes d.ddd×10^e, and the struct keeps 0.dddd×10^(e+1). For example, 123.45 is
  // written as "1.23450000000000e+02", which becomes us 3, and trimming the zeros leaves digits
  // "12345".
  ++sayi.us;
  DropTrailingZeros(sayi);
  return sayi;
}

void AddOneToTheLastDigit(DecimalNumber& sayi) {
  // Carries from the last digit. With all nines, "999" at us 1 (9.99) becomes "000", then gets a
  // leading '1' and us 2, which is 0.1000×10^2 = 10.
  for (auto i = sayi.digits.size(); i-- > 0;) {
    if (sayi.digits[i] != '9') {
      ++sayi.digits[i];
      return;
    }
    sayi.digits[i] = '0';
  }
  sayi.digits.insert(0, 1, '1');
  ++sayi.us;
}

// Rounds to the given number of decimals, halves away from zero.
void Round(DecimalNumber& sayi, int decimal) {
  // remaining is how many digits survive. For 0.125 to 2 decimals, digits "125" at us 0 keep 2,
  // and the dropped '5' rounds "12" up to "13", giving 0.13.
  const long remaining = static_cast<long>(sayi.us) + decimal;
  if (remaining >= static_cast<long>(sayi.digits.size())) return;
  // Fewer than zero kept digits means the value is below a tenth of the last place kept, so it is
  // zero. With zero kept, the first digit decides: 0.005 (digits "5", us −2) rounds up to digits
  // "1" at us −1, which is 0.01.
  if (remaining < 0) {
    sayi.digits.clear();
    sayi.us = 0;
    return;
  }
  // The digits are the magnitude with the sign kept apart, so rounding up the magnitude rounds
  // halves away from zero for negatives too.
  const bool up = sayi.digits[static_cast<std::size_t>(remaining)] >= '5';
  sayi.digits.erase(static_cast<std::size_t>(remaining));
  if (up) AddOneToTheLastDigit(sayi);
  DropTrailingZeros(sayi);
}

// The digits before the decimal point, padded with zeros to the given count.
std::string IntegerDigits(const DecimalNumber& sayi, int least) {
  std::string tam;
  if (sayi.us > 0) {
    const auto us = static_cast<std::size_t>(sayi.us);
    tam = sayi.digits.substr(0, us);
    // Pads a value whose digits end before the point; 1200 is digits "12" at us 4, which gives
    // "1200".
    tam.append(us - tam.size(), '0');
  }
  // A pattern's required integer zeros pad at the front; "000" turns 7 into "007".
  if (tam.size() < static_cast<std::size_t>(least)) tam.insert(0, least - tam.size(), '0');
  return tam;
}

std::string FractionDigits(const DecimalNumber& sayi) {
  if (sayi.us >= 0) {
    const auto us = static_cast<std::size_t>(sayi.us);
    return us < sayi.digits.size() ? sayi.digits.substr(us) : std::string();
  }
  // A negative us puts zeros between the point and the digits; 0.005 (digits "5", us −2) gives
  // "005".
  return std::string(static_cast<std::size_t>(-sayi.us), '0') + sayi.digits;
}

std::string GroupThousands(std::string_view tam, char thousands) {
  std::string result;
  result.reserve(tam.size() + tam.size() / 3);
  for (std::size_t i = 0; i < tam.size(); ++i) {
    // A separator goes before each position with a multiple of three digits left after it:
    // "1234567" becomes "1,234,567".
    if (i > 0 && (tam.size() - i) % 3 == 0) result.push_back(thousands);
    result.push_back(tam[i]);
  }
  return result;
}

std::string NonNumberText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

struct NumberPattern {
  bool groupThousands = false;
  int leastIntegerDigits = 0;
  int leastDecimals = 0;
  int mostDecimals = 0;
  std::string prefix;  // literal text before the number
  std::string suffix;  // literal text after it
};

[[noreturn]] void PatternError(std::string_view pattern) {
  throw std::invalid_argument("Desteklenmeyen sayı biçimi: \"" + std::string(pattern) + "\"");
}

bool Placeholder(char c) { return c == '0' || c == '#' || c == ',' || c == '.'; }

// The sections of a pattern, split at the semicolons outside quoted text: positive,
// negative, zero.
std::vector<std::string_view> Sections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  // Quote state is tracked so a ';' inside quoted text does not split the pattern. An unclosed
  // quote or a fourth section throws.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  if (quote != 0) PatternError(pattern);
  sections.push_back(pattern.substr(start));
  if (sections.size() > 3) PatternError(pattern);
  return sections;
}

// One section: literal text, one unbroken run of '#', '0', ',' and '.', literal text. Quoted
// text is literal whatever it holds; an exponent ("E+", "E-") is not supported.
NumberPattern ParseSection(std::string_view section, std::string_view pattern) {
  NumberPattern d;
  enum class Part { Prefix, Number, Suffix } part = Part::Prefix;
  bool inFraction = false;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    std::string& literal = part == Part::Prefix ? d.prefix : d.suffix;
    if (c == '"' || c == '\'') {
      // Sections has already rejected unclosed quotes and splits only outside them, so the closing
      // quote is always inside this section.
      const std::size_t end = section.find(c, i + 1);
      literal.append(section.substr(i + 1, end - i - 1));
      i = end;
      // Quoted text right after the placeholders ends the number part, and any placeholder after
      // that throws below.
      if (part == Part::Number) part = Part::Suffix;
      continue;
    }
    if ((c == 'E' || c == 'e') && i + 1 < section.size() && (section[i + 1] == '+' || section[i + 1] == '-')) {
      PatternError(pattern);
    }
    if (!Placeholder(c)) {
      if (part == Part::Number) part = Part::Suffix;
      (part == Part::Prefix ? d.prefix : d.suffix).push_back(c);
      continue;
    }
    // Only one run of placeholders is allowed, so "0 x 0" is rejected.
    if (part == Part::Suffix) PatternError(pattern);
    part = Part::Number;
    if (c == '0' && inFraction) {
      // Every '0' after the point makes all decimals before it required as well: "0.#0" needs 2
      // decimals, and "0.0#" needs 1 and allows 2.
      d.leastDecimals = ++d.mostDecimals;
    } else if (c == '0') {
      ++d.leastIntegerDigits;
    } else if (c == '#') {
      if (inFraction) ++d.mostDecimals;
    } else if (c == ',' && !inFraction) {
      d.groupThousands = true;
    } else if (c == '.' && !inFraction) {
      inFraction = true;
    } else {
      // A second '.', or a ',' after the point, lands here.
      PatternError(pattern);
    }
  }
  return d;
}

std::string SignedText(const DecimalNumber& sayi, std::string_view absolute) {
  std::string text = sayi.negative && !sayi.Zero() ? "-" : "";
  text += absolute;
  return text;
}

std::string PlainForm(const DecimalNumber& sayi, char decimal) {
  std::string text = IntegerDigits(sayi, 1);
  const std::string fraction = FractionDigits(sayi);
  if (!fraction.empty()) text += decimal + fraction;
  return text;
}

std::string ScientificForm(const DecimalNumber& sayi, char decimal) {
  std::string text(1, sayi.digits.front());
  if (sayi.digits.size() > 1) text += decimal + sayi.digits.substr(1);
  return text + 'E' + std::to_string(sayi.us - 1);
}

bool HexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return c - 'a' + 10;
}

// Characters that would end or split a query value if they went through as they are.
bool QuerySeparator(char c) { return c == '&' || c == '=' || c == '+' || c == '#' || c == '%'; }

void AppendPercentCode(std::string& text, unsigned char byteValue) {
  static constexpr char digits[] = "0123456789ABCDEF";
  text.push_back('%');
  text.push_back(digits[byteValue >> 4]);
  text.push_back(digits[byteValue & 0x0F]);
}

[[noreturn]] void HexError(std::string_view part, std::size_t position) {
  std::string shown;
  // Non-printable bytes show as '?', so the message stays readable text.
  for (const char c : part) shown.push_back(c >= ' ' && c <= '~' ? c : '?');
  throw HexDecodeError("Onaltılık metin çözülemedi: " + std::to_string(position + 1) + ". karakterdeki \"" + shown +
                       "\" onaltılık bir sayı değil.");
}

bool NeedsQuotes(std::string_view line) {
  return std::any_of(line.begin(), line.end(), [](char c) {
    const auto byteValue = static_cast<unsigned char>(c);
    // Bytes from 0x80 up need no quotes; an empty line needs none either and is written as
    // nothing.
    return byteValue <= ' ' || byteValue == 0x7F || c == ',' || c == '"';
  });
}

void AppendQuotedLine(std::string& text, std::string_view line) {
  text.push_back('"');
  for (const char c : line) {
    // A quote inside a quoted line is doubled, so {"a\"b", "c"} becomes "\"a\"\"b\",c".
    if (c == '"') text.push_back('"');
    text.push_back(c);
  }
  text.push_back('"');
}

}  // namespace

NumberSeparators CurrentSeparators() { return currentSeparators.load(std::memory_order_relaxed); }

void SetSeparators(NumberSeparators separators) { currentSeparators.store(separators, std::memory_order_relaxed); }

NumberSeparators UsableSeparators(NumberSeparators separators) {
  if (!UsableSeparator(separators.decimal)) return EnglishSeparators;
  // An unusable or duplicate thousands separator becomes whichever of ',' and '.' the decimal is
  // not; {',', ','} becomes {',', '.'}. An unusable decimal drops both to EnglishSeparators.
  if (!UsableSeparator(separators.thousands) || separators.thousands == separators.decimal) {
    separators.thousands = separators.decimal == ',' ? '.' : ',';
  }
  return separators;
}

NumberSeparators FindSeparators(const std::locale& locale) {
  const auto& punctuation = std::use_facet<std::numpunct<char>>(locale);
  return UsableSeparators({punctuation.decimal_point(), punctuation.thousands_sep()});
}

// The digits of the value by the section, without a sign.
std::string NumberText(const NumberPattern& d, DecimalNumber sayi, NumberSeparators separators) {
  std::string text = IntegerDigits(sayi, d.leastIntegerDigits);
  if (d.groupThousands) text = GroupThousands(text, separators.thousands);
  std::string fraction = FractionDigits(sayi);
  if (fraction.size() < static_cast<std::size_t>(d.leastDecimals)) fraction.resize(d.leastDecimals, '0');
  if (!fraction.empty()) text += separators.decimal + fraction;
  return text;
}

std::string FormatFloat(std::string_view pattern, double value, NumberSeparators separators) {
  const std::vector<std::string_view> sections = Sections(pattern);
  std::vector<NumberPattern> parsed;
  for (const std::string_view section : sections) parsed.push_back(ParseSection(section, pattern));
  // The pattern is parsed first, so a bad pattern throws even for NaN or an infinity.
  if (!std::isfinite(value)) return NonNumberText(value);
  DecimalNumber sayi = FifteenDigits(value);
  // The first section's decimals decide whether the value shows as zero. With "0.00;(0.00);-",
  // −0.004 rounds to zero and takes "-", while −1.5 takes the negative section and gives "(1.50)".
  Round(sayi, parsed[0].mostDecimals);
  // A value that shows as zero takes the zero section; a negative one the negative section,
  // which writes its own sign; an empty section stands for the first.
  const bool zero = sayi.Zero();
  std::size_t chosen = 0;
  if (zero && sections.size() > 2 && !sections[2].empty()) chosen = 2;
  if (!zero && sayi.negative && sections.size() > 1 && !sections[1].empty()) chosen = 1;
  const NumberPattern& d = parsed[chosen];
  if (chosen != 0) {
    // The section that was chosen may keep a different number of decimals, so it rounds again from
    // the value.
    sayi = FifteenDigits(value);
    Round(sayi, d.mostDecimals);
  }
  const std::string digits = NumberText(d, sayi, separators);
  // Only the first section writes the minus, and SignedText drops it on a zero, so −0.001 with
  // "0.00" shows "0.00".
  const std::string number = chosen == 0 ? SignedText(sayi, digits) : digits;
  return d.prefix + number + d.suffix;
}

int PatternDecimals(std::string_view pattern) { return ParseSection(Sections(pattern)[0], pattern).mostDecimals; }

std::string FloatToStr(double value, NumberSeparators separators) {
  if (!std::isfinite(value)) return NonNumberText(value);
  const DecimalNumber sayi = FifteenDigits(value);
  if (sayi.Zero()) return "0";
  // Plain form runs from 10^-5 up to, but not including, 10^15. For example, 0.00001 (us −4) shows
  // as "0.00001", while 0.000001 (us −5) shows as "1E-6".
  const bool scientific = sayi.us > 15 || sayi.us < -4;
  return SignedText(sayi, scientific ? ScientificForm(sayi, separators.decimal) : PlainForm(sayi, separators.decimal));
}

double Yuvarla2(double value) {
  if (!std::isfinite(value)) return value;
  DecimalNumber sayi = FifteenDigits(value);
  Round(sayi, 2);
  if (sayi.Zero()) return 0.0;
  // Rebuilds the double from the rounded decimal digits. The double nearest 2.675 lies a little
  // below it, but its 15 digits are "2675", which rounds up to "268", giving 2.68 rather than
  // 2.67.
  const std::string text = (sayi.negative ? "-0." : "0.") + sayi.digits + 'e' + std::to_string(sayi.us);
  double result = value;
  // Only the largest doubles can round past the range; they have no decimals to round.
  const auto read = std::from_chars(text.data(), text.data() + text.size(), result);
  return read.ec == std::errc() ? result : value;
}

std::string UrlKodla(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 2);
  for (const char c : text) {
    const auto byteValue = static_cast<unsigned char>(c);
    // Below '!' covers space and control bytes, and above '~' covers every byte of a multibyte
    // UTF-8 character. For example, "A&B ç" becomes "A%26B%20" followed by two codes for 'ç'.
    if (byteValue < '!' || byteValue > '~' || QuerySeparator(c)) {
      AppendPercentCode(result, byteValue);
    } else {
      result.push_back(c);
    }
  }
  return result;
}

std::vector<std::uint8_t> HexCoz(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve((text.size() + 1) / 2);
  // Two characters make one byte; an odd last character stands alone, so "ABC" gives 0xAB and
  // 0x0C. HexError reports the pair's 1-based position.
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const std::string_view part = text.substr(i, 2);
    int value = 0;
    for (const char c : part) {
      if (!HexDigit(c)) HexError(part, i);
      value = value * 16 + HexValue(c);
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
  }
  return bytes;
}

std::string CommaText(std::span<const std::string> lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text.push_back(',');
    if (NeedsQuotes(lines[i])) {
      AppendQuotedLine(text, lines[i]);
    } else {
      text += lines[i];
    }
  }
  return text;
}

std::chrono::year_month_day CalendarDay(double daySerial) {
  using namespace std::chrono;
  constexpr sys_days kDayZero = sys_days{year{1899} / December / 30};
  // 1 January of the year 1 and 1 January of the year 10000.
  constexpr double kIlkGun = -693593;
  constexpr double kAfterTheLastDay = 2958466;
  // The negated test also rejects NaN. floor takes a negative fraction to the earlier day, so −0.5
  // is 29 December 1899.
  if (!(daySerial >= kIlkGun && daySerial < kAfterTheLastDay)) throw std::out_of_range("Geçersiz tarih");
  return year_month_day{kDayZero + days{static_cast<int>(std::floor(daySerial))}};
}

std::string DayText(double daySerial) {
  const std::chrono::year_month_day gun = CalendarDay(daySerial);
  char text[16];
  std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(gun.day()),
                static_cast<unsigned>(gun.month()), static_cast<int>(gun.year()) % 10000);
  return text;
}

std::string TimeOfDayText(double daySerial, bool withSeconds) {
  const double fraction = daySerial - std::floor(daySerial);
  // A fraction that rounds to a whole day stays 23:59:59 of the same day instead of wrapping to
  // 00:00; for example, 0.9999999 gives 86400, which is capped to 86399.
  const long seconds = std::min(86399L, std::lround(fraction * 86400));
  char text[16];
  if (withSeconds) {
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  } else {
    std::snprintf(text, sizeof text, "%02ld:%02ld", seconds / 3600 % 24, seconds / 60 % 60);
  }
  return text;
}

}  // namespace zorvat
