/*
 * Checks the number helpers of base/formats.h with tables of cases. FormatFloat is driven by a
 * pattern and a pair of separators, and FloatToStr writes the general form. The file also covers
 * PatternDecimals, reading separators from a std::locale, Yuvarla2 rounding and the day-serial
 * date and time texts. Most tests pass their separators explicitly. CurrentSeparatorsTest alone
 * changes the process-wide setting and restores it in TearDown, so the tests do not depend on the
 * order they run in. Each parameterized suite runs once per case and prints the input when it
 * fails.
 */
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <string>

#include "base/formats.h"

namespace zorvat {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;

// NaN and infinity are named once so they can sit inside brace-initialised case tables and be
// shared by the FormatFloat, FloatToStr and Yuvarla2 suites.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinite = std::numeric_limits<double>::infinity();

// One expectation for FormatFloat: the pattern, the value, the separators to apply and the exact
// text that must come back. Plain C strings let each case be written as an aggregate.
struct FormatCase {
  const char* pattern;
  double value;
  NumberSeparators separators;
  const char* expected;
};

class FormatFloatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFloatTest, Formats) {
  const FormatCase& d = GetParam();
  // The streamed pattern and value identify the failing case, because gtest otherwise names a
  // parameterized case only by its index.
  EXPECT_EQ(FormatFloat(d.pattern, d.value, d.separators), d.expected) << d.pattern << " " << d.value;
}

INSTANTIATE_TEST_SUITE_P(
    MoneyFormat, FormatFloatTest,
    ::testing::Values(FormatCase{"#,###,##0.00", 1234567.5, EnglishSeparators, "1,234,567.50"},
                      FormatCase{"#,###,##0.00", 1234567.5, TurkishSeparators, "1.234.567,50"},
                      FormatCase{"#,###,##0.00", 0, TurkishSeparators, "0,00"},
                      FormatCase{"#,###,##0.00", 12.3, TurkishSeparators, "12,30"},
                      FormatCase{"#,###,##0.00", 999, EnglishSeparators, "999.00"},
                      FormatCase{"#,###,##0.00", 1000, EnglishSeparators, "1,000.00"},
                      FormatCase{"#,###,##0.00", -1234.5, TurkishSeparators, "-1.234,50"},
                      // Halves away from zero on the decimal form, not on the binary value.
                      FormatCase{"#,###,##0.00", 0.125, EnglishSeparators, "0.13"},
                      FormatCase{"#,###,##0.00", 1.005, EnglishSeparators, "1.01"},
                      FormatCase{"#,###,##0.00", 2.675, EnglishSeparators, "2.68"},
                      FormatCase{"#,###,##0.00", -0.125, EnglishSeparators, "-0.13"},
                      FormatCase{"#,###,##0.00", 0.1 + 0.2, EnglishSeparators, "0.30"},
                      FormatCase{"#,###,##0.00", 0.124999, EnglishSeparators, "0.12"},
                      // The carry of a rounding reaches a new digit and a new group.
                      FormatCase{"#,###,##0.00", 999.995, EnglishSeparators, "1,000.00"},
                      FormatCase{"#,###,##0.00", 999999.999, TurkishSeparators, "1.000.000,00"},
                      FormatCase{"#,###,##0.00", 0.005, EnglishSeparators, "0.01"},
                      // What rounds to zero has no sign.
                      FormatCase{"#,###,##0.00", -0.0, EnglishSeparators, "0.00"},
                      FormatCase{"#,###,##0.00", -0.004999, EnglishSeparators, "0.00"},
                      FormatCase{"#,###,##0.00", -1e-20, EnglishSeparators, "0.00"},
                      FormatCase{"#,###,##0.00", -0.005, EnglishSeparators, "-0.01"},
                      // Beyond 15 significant digits the places are zeros.
                      FormatCase{"#,###,##0.00", 1e15, EnglishSeparators, "1,000,000,000,000,000.00"},
                      FormatCase{"#,###,##0.00", 123456789012345678.0, EnglishSeparators, "123,456,789,012,346,000.00"},
                      FormatCase{"#,###,##0.00", 1.5e20, TurkishSeparators, "150.000.000.000.000.000.000,00"}));

// A '00' before the point forces two integer digits, so 5 shows as 05 and 0.5 as 00. A '#' after
// the point is dropped when it would be zero: '0.0#' keeps 1 as 1.0, but '0.##' gives 1. A pattern
// with no '0' before the point prints nothing there, as '.50' shows. Without ',' no grouping
// happens, and '0' rounds 2.5 to 3 and -2.5 to -3.
INSTANTIATE_TEST_SUITE_P(OtherPatterns, FormatFloatTest,
                         ::testing::Values(FormatCase{"#,###,##00.00", 5, TurkishSeparators, "05,00"},
                                           FormatCase{"#,###,##00.00", 0.5, TurkishSeparators, "00,50"},
                                           FormatCase{"#,###,##00.00", -5, TurkishSeparators, "-05,00"},
                                           FormatCase{"#,###,##00.00", 12345.675, TurkishSeparators, "12.345,68"},
                                           FormatCase{"0.00", 1234567.5, TurkishSeparators, "1234567,50"},
                                           FormatCase{"0.00", -1.5, EnglishSeparators, "-1.50"},
                                           FormatCase{"0", 2.5, EnglishSeparators, "3"},
                                           FormatCase{"0", -2.5, EnglishSeparators, "-3"},
                                           FormatCase{"0", -0.4, EnglishSeparators, "0"},
                                           FormatCase{"0", 1234567, EnglishSeparators, "1234567"},
                                           FormatCase{"#,##0", 1234567.49, EnglishSeparators, "1,234,567"},
                                           FormatCase{"0.0#", 1.5, EnglishSeparators, "1.5"},
                                           FormatCase{"0.0#", 1.25, EnglishSeparators, "1.25"},
                                           FormatCase{"0.0#", 1, EnglishSeparators, "1.0"},
                                           FormatCase{"0.##", 1, EnglishSeparators, "1"},
                                           FormatCase{"0.##", 1.005, EnglishSeparators, "1.01"},
                                           FormatCase{"#.00", 0.5, EnglishSeparators, ".50"},
                                           FormatCase{"0.0000", 1e-20, EnglishSeparators, "0.0000"},
                                           FormatCase{"0.0000", 0.00005, EnglishSeparators, "0.0001"}));

// NaN and the infinities ignore the digits and separators of the pattern and come back as fixed
// upper-case names. Only negative infinity keeps a sign.
TEST(FormatFloat, NonNumbersShowByName) {
  EXPECT_EQ(FormatFloat(MoneyFormat, kNan, EnglishSeparators), "NAN");
  EXPECT_EQ(FormatFloat(MoneyFormat, kInfinite, EnglishSeparators), "INF");
  EXPECT_EQ(FormatFloat(MoneyFormat, -kInfinite, EnglishSeparators), "-INF");
}

// 1e300 has 301 integer digits, which make 101 groups, the first of one digit. That gives 100
// separators, and the decimals add '.00', for 404 characters in all. Only 15 significant digits
// survive, so -DBL_MAX rounds to 179769313486232 followed by zeros.
TEST(FormatFloat, HugeValuesAreNotCorrupted) {
  const std::string text = FormatFloat(MoneyFormat, 1e300, EnglishSeparators);
  EXPECT_THAT(text, StartsWith("1,000,000,"));
  EXPECT_THAT(text, EndsWith(",000.00"));
  EXPECT_EQ(text.size(), 301u + 100u + 3u);  // 301 digits, 100 separators, ".00"
  EXPECT_THAT(FormatFloat(MoneyFormat, -DBL_MAX, TurkishSeparators), StartsWith("-179.769.313.486.232.000"));
}

// Money boxes show their amounts with the currency: literal text around the number, and a
// section of its own for negative amounts and for zero.
INSTANTIATE_TEST_SUITE_P(LiteralsAndSections, FormatFloatTest,
                         ::testing::Values(FormatCase{",0.00 TL;-,0.00 TL", 1234.5, TurkishSeparators, "1.234,50 TL"},
                                           FormatCase{",0.00 TL;-,0.00 TL", -1234.5, TurkishSeparators, "-1.234,50 TL"},
                                           FormatCase{",0.00 TL;-,0.00 TL", 0, TurkishSeparators, "0,00 TL"},
                                           FormatCase{",0.00 TL;-,0.00 TL", -0.004, TurkishSeparators, "0,00 TL"},
                                           FormatCase{"0.00;(0.00)", -1.5, EnglishSeparators, "(1.50)"},
                                           FormatCase{"0.00;(0.00);\"sıfır\"", 0, EnglishSeparators, "sıfır"},
                                           FormatCase{"0.00;;\"yok\"", -2, EnglishSeparators, "-2.00"},
                                           FormatCase{"TL 0", 7, EnglishSeparators, "TL 7"},
                                           FormatCase{"\"#;0.\" 0", 7, EnglishSeparators, "#;0. 7"},
                                           FormatCase{"0 'E+0'", 7, EnglishSeparators, "7 E+0"}));

// Each pattern holds something the formatter does not handle: a second point, a grouping comma
// after the point, an exponent, digits split by literal text, four sections, or an unclosed quote.
// Each must raise std::invalid_argument rather than produce text.
TEST(FormatFloat, AnUnsupportedPatternIsRefused) {
  for (const char* pattern : {"0.0.0", "0.0,0", "0E+00", "0 TL 0", "0;0;0;0", "0 \"TL"}) {
    EXPECT_THROW(FormatFloat(pattern, 1, EnglishSeparators), std::invalid_argument) << pattern;
  }
}

// Only the first section counts, and optional '#' places count as decimals, so '0.0#;0' gives 2. A
// point inside quotes is literal text, so '0 "a.b"' has no decimals.
TEST(FormatFloat, DecimalsOfAPatternAreThoseOfItsFirstSection) {
  EXPECT_EQ(PatternDecimals(",0.00 TL;-,0.00 TL"), 2);
  EXPECT_EQ(PatternDecimals("0.0#;0"), 2);
  EXPECT_EQ(PatternDecimals("0 \"a.b\""), 0);
}

// The process-wide separators are shared; each test leaves them as it found them.
class CurrentSeparatorsTest : public ::testing::Test {
 protected:
  // Puts back the separators captured when the fixture was built, which is before the test body
  // changes them.
  void TearDown() override { SetSeparators(previous_); }
  NumberSeparators previous_ = CurrentSeparators();
};

// The calls without a separators argument read the current setting, so each SetSeparators changes
// the very next result. FloatToStr uses the decimal separator but no grouping, as '1234,5' shows.
TEST_F(CurrentSeparatorsTest, TheSetSeparatorsAreUsed) {
  SetSeparators(TurkishSeparators);
  EXPECT_EQ(FormatFloat(MoneyFormat, 1234.5), "1.234,50");
  EXPECT_EQ(FloatToStr(1234.5), "1234,5");
  SetSeparators(EnglishSeparators);
  EXPECT_EQ(FormatFloat(MoneyFormat, 1234.5), "1,234.50");
}

#if !defined(_WIN32)
// Sets LC_ALL to a locale name that cannot be opened, then reads the separators. It restores the
// variable, or removes it if it was unset, before any expectation runs, so a failure cannot leave
// the environment changed. The value is copied into kept because the pointer from getenv may not
// stay valid after setenv.
TEST_F(CurrentSeparatorsTest, AnUnopenableLocaleGivesTheEnglishSeparators) {
  const char* previous = std::getenv("LC_ALL");
  const std::string kept = previous ? previous : "";
  setenv("LC_ALL", "xx_YY.olmayan-kodlama", 1);
  const NumberSeparators found = LocaleSeparators();
  if (previous) {
    setenv("LC_ALL", kept.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
  EXPECT_EQ(found, EnglishSeparators);
}
#endif

// A numpunct facet that reports a fixed decimal point and thousands separator. It lets a test
// build a locale with any punctuation without relying on locales installed on the system.
class FixedPunctuation : public std::numpunct<char> {
 public:
  FixedPunctuation(char decimal, char thousands) : decimal_(decimal), thousands_(thousands) {}

 protected:
  char do_decimal_point() const override { return decimal_; }
  char do_thousands_sep() const override { return thousands_; }

 private:
  char decimal_;
  char thousands_;
};

struct LocaleCase {
  char decimal;
  char thousands;
  NumberSeparators expected;
};

class FindSeparatorsTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(FindSeparatorsTest, LocalePunctuation) {
  const LocaleCase& d = GetParam();
  // The facet starts with a reference count of zero, so the locale takes ownership and deletes it
  // when the last copy of the locale goes.
  const std::locale locale(std::locale::classic(), new FixedPunctuation(d.decimal, d.thousands));
  EXPECT_EQ(FindSeparators(locale), d.expected);
}

// In these cases a pair of two distinct printable characters is taken as it is, as '.' with '\''
// shows. Whenever the pair is zero, repeated or outside ASCII, the decimal point alone decides:
// ',' gives the Turkish pair and anything else the English pair.
INSTANTIATE_TEST_SUITE_P(
    Locales, FindSeparatorsTest,
    ::testing::Values(LocaleCase{',', '.', TurkishSeparators}, LocaleCase{'.', ',', EnglishSeparators},
                      LocaleCase{'.', '\'', NumberSeparators{'.', '\''}},
                      // First byte of a multi-byte separator (narrow no-break space).
                      LocaleCase{',', '\xE2', TurkishSeparators}, LocaleCase{'.', '\0', EnglishSeparators},
                      LocaleCase{',', ',', TurkishSeparators}, LocaleCase{'\xD9', '.', EnglishSeparators},
                      LocaleCase{'\0', '\0', EnglishSeparators}));

TEST(FindSeparators, TheClassicLocaleGivesTheEnglishSeparators) {
  EXPECT_EQ(FindSeparators(std::locale::classic()), EnglishSeparators);
}

// One expectation for FloatToStr: the value, the separators to apply and the exact text that must
// come back.
struct TextCase {
  double value;
  NumberSeparators separators;
  const char* expected;
};

class FloatToStrTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(FloatToStrTest, GeneralForm) {
  const TextCase& d = GetParam();
  // The streamed value identifies the failing case, because gtest otherwise names a parameterized
  // case only by its index.
  EXPECT_EQ(FloatToStr(d.value, d.separators), d.expected) << d.value;
}

// The general form keeps 15 significant digits, with no grouping and no trailing zeros. So 1/3
// gives fifteen threes and 2/3 ends in a rounded 7. Fifteen nines stay plain, while 1e15 and above
// switch to exponent form. Small values stay plain down to 0.00001, and 0.000001 becomes 1E-6. The
// exponent has no plus sign and no leading zeros, and the mantissa uses the decimal separator, as
// in 1,5E20.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatToStrTest,
    ::testing::Values(TextCase{0, TurkishSeparators, "0"}, TextCase{-0.0, TurkishSeparators, "0"},
                      TextCase{1, TurkishSeparators, "1"}, TextCase{1.5, TurkishSeparators, "1,5"},
                      TextCase{1.5, EnglishSeparators, "1.5"}, TextCase{1234567.25, TurkishSeparators, "1234567,25"},
                      TextCase{-0.1, EnglishSeparators, "-0.1"}, TextCase{0.1 + 0.2, EnglishSeparators, "0.3"},
                      TextCase{1.0 / 3, EnglishSeparators, "0.333333333333333"},
                      TextCase{2.0 / 3, EnglishSeparators, "0.666666666666667"},
                      TextCase{-12500.75, TurkishSeparators, "-12500,75"},
                      TextCase{999999999999999, EnglishSeparators, "999999999999999"},
                      TextCase{1e15, EnglishSeparators, "1E15"}, TextCase{1.5e20, TurkishSeparators, "1,5E20"},
                      TextCase{1234567890123456789.0, EnglishSeparators, "1.23456789012346E18"},
                      TextCase{0.0001, EnglishSeparators, "0.0001"}, TextCase{0.00001, EnglishSeparators, "0.00001"},
                      TextCase{0.000001, EnglishSeparators, "1E-6"}, TextCase{-2.5e-7, TurkishSeparators, "-2,5E-7"},
                      TextCase{kNan, EnglishSeparators, "NAN"}, TextCase{-kInfinite, EnglishSeparators, "-INF"}));

// One expectation for Yuvarla2: the value to round and the exact double that must come back.
struct RoundingCase {
  double value;
  double expected;
};

class Yuvarla2Test : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(Yuvarla2Test, TwoDecimals) {
  const RoundingCase& d = GetParam();
  EXPECT_EQ(Yuvarla2(d.value), d.expected) << d.value;
}

// The cases round halves away from zero on the decimal form: 0.125 gives 0.13 and -2.345 gives
// -2.35. The value 99.995 carries into a new digit and gives 100. Values that already have no
// fraction at double precision, such as 1e20 and DBL_MAX, come back unchanged, and so does
// infinity.
INSTANTIATE_TEST_SUITE_P(Values, Yuvarla2Test,
                         ::testing::Values(RoundingCase{0.125, 0.13}, RoundingCase{13.346, 13.35},
                                           RoundingCase{33.334, 33.33}, RoundingCase{-2.345, -2.35},
                                           RoundingCase{1.005, 1.01}, RoundingCase{2.675, 2.68},
                                           RoundingCase{0.1 + 0.2, 0.3}, RoundingCase{100, 100},
                                           RoundingCase{1234567.891, 1234567.89}, RoundingCase{99.995, 100},
                                           RoundingCase{0.004, 0}, RoundingCase{1e20, 1e20},
                                           RoundingCase{DBL_MAX, DBL_MAX}, RoundingCase{kInfinite, kInfinite}));

// std::signbit is needed because -0.0 == 0.0, so EXPECT_EQ could not tell a negative zero from a
// positive one.
TEST(Yuvarla2, ZeroAfterRoundingHasNoSign) {
  EXPECT_FALSE(std::signbit(Yuvarla2(-0.001)));
  EXPECT_FALSE(std::signbit(Yuvarla2(-0.0)));
}

// std::isnan is the check because NaN never compares equal to itself, so an EXPECT_EQ against kNan
// would always fail.
TEST(Yuvarla2, ANonNumberComesBackAsItIs) { EXPECT_TRUE(std::isnan(Yuvarla2(kNan))); }

// Every sum is rounded after each addition; the running total must not drift.
TEST(Yuvarla2, RunningSumsDoNotDrift) {
  // Adding 0.1 a thousand times in plain binary arithmetic does not land exactly on 100.0.
  // Rounding each partial sum to the nearest hundredth removes the error at every step.
  double toplam = 0;
  for (int i = 0; i < 1000; ++i) toplam = Yuvarla2(toplam + 0.1);
  EXPECT_EQ(toplam, 100.0);
}

}  // namespace
}  // namespace zorvat

namespace zorvat {
namespace {

// The serial counts days from 30.12.1899, and its fraction is the time of day. So 46000.75 is day
// 46000 at three quarters of 24 hours, which is 18:00:00, and -1 is the day before the start.
// 46000.9999999 would round up to midnight, but it stays on the same day as 23:59:59.
TEST(DaySerialTest, DateAndTime) {
  struct Sample {
    double serial;
    const char* date;
    const char* time;
  };
  for (const Sample& o : {Sample{0, "30.12.1899", "00:00:00"}, Sample{46000, "09.12.2025", "00:00:00"},
                          Sample{46000.75, "09.12.2025", "18:00:00"}, Sample{45658.5, "01.01.2025", "12:00:00"},
                          Sample{46000.9999999, "09.12.2025", "23:59:59"}, Sample{-1, "29.12.1899", "00:00:00"}}) {
    EXPECT_EQ(DayText(o.serial), o.date) << o.serial;
    EXPECT_EQ(TimeOfDayText(o.serial), o.time) << o.serial;
  }
  // 0.6041666 of a day is 52199.994 seconds, which rounds to 52200 seconds, or 14:30:00. With
  // seconds turned off this is shown as 14:30.
  EXPECT_EQ(TimeOfDayText(46000.6041666, false), "14:30");  // 14:29:59.99 rounds to the second first
  // A serial far past the supported range and a NaN serial must both throw std::out_of_range
  // rather than produce a date.
  EXPECT_THROW(DayText(3e6), std::out_of_range);
  EXPECT_THROW(DayText(std::nan("")), std::out_of_range);
}

}  // namespace
}  // namespace zorvat
