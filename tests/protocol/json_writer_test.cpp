/*
 * Tests JsonWriter, a chained builder that emits compact JSON text. It covers commas in nested
 * objects and arrays, ready-made text standing in for a value, and Take handing over the text and
 * leaving the writer empty. It also covers string escaping for keys and values, integer and double
 * formatting, and the refusal of non-finite doubles. Strings escape only quotes, backslashes and
 * control bytes, pass valid UTF-8 through unchanged, and replace each byte of a malformed sequence
 * with U+FFFD. Doubles are written in the shortest form that reads back to the same value, sign of
 * zero included.
 */
#include "protocol/json_writer.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvat {
namespace {

using namespace std::string_literals;

TEST(JsonWriter, CommasAndNestedStructures) {
  JsonWriter w;
  // The caller writes no separators; the expected text shows commas only between siblings, never
  // after an opening bracket or before a closing one, even around empty containers.
  w.BeginObject()
      .Key("a")
      .Int(1)
      .Key("b")
      .BeginArray()
      .Int(1)
      .Int(2)
      .BeginObject()
      .Key("c")
      .Null()
      .EndObject()
      .EndArray()
      .Key("d")
      .Bool(true)
      .Key("e")
      .Bool(false)
      .Key("f")
      .BeginObject()
      .EndObject()
      .Key("g")
      .BeginArray()
      .BeginArray()
      .EndArray()
      .BeginArray()
      .EndArray()
      .EndArray()
      .EndObject();
  EXPECT_EQ(w.Text(), R"({"a":1,"b":[1,2,{"c":null}],"d":true,"e":false,"f":{},"g":[[],[]]})");
}

TEST(JsonWriter, TableObjectText) {
  JsonWriter w;
  // The same columns-and-rows shape that the table codec tests load: a row is an array of values
  // in column order.
  w.BeginObject().Key("columns").BeginArray();
  w.BeginObject().Key("name").String("STOK_STOKNO").Key("type").String("int32").EndObject();
  w.BeginObject().Key("name").String("Döviz Tutar").Key("type").String("float").EndObject();
  w.EndArray().Key("rows").BeginArray();
  w.BeginArray().Int(101).Double(412.5).EndArray();
  w.BeginArray().Int(102).Null().EndArray();
  w.EndArray().EndObject();
  EXPECT_EQ(w.Text(), R"({"columns":[{"name":"STOK_STOKNO","type":"int32"},{"name":"Döviz Tutar","type":"float"}],)"
                      R"("rows":[[101,412.5],[102,null]]})");
}

TEST(JsonWriter, APreparedTextStandsForAValue) {
  JsonWriter w;
  w.BeginObject()
      .Key("result")
      .BeginArray()
      .Int(1)
      .Raw(R"({"x":[2]})")
      .Int(3)
      .EndArray()
      .Key("y")
      .Raw("null")
      .EndObject();
  EXPECT_EQ(w.Text(), R"({"result":[1,{"x":[2]},3],"y":null})");
}

TEST(JsonWriter, TakeEmptiesTheWriter) {
  JsonWriter w;
  w.BeginArray().Int(1).EndArray();
  EXPECT_EQ(w.Take(), "[1]");
  // After Take the writer holds no text and can start a new document.
  EXPECT_EQ(w.Text(), "");
  w.BeginArray().Int(2).EndArray();
  EXPECT_EQ(w.Take(), "[2]");
}

struct EscapeCase {
  std::string text;
  std::string expected;
};

class JsonStringTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonStringTest, ValueAndKey) {
  JsonWriter w;
  // The same text is used as key and value, so both must escape alike.
  w.BeginObject().Key(GetParam().text).String(GetParam().text).EndObject();
  EXPECT_EQ(w.Text(), "{" + GetParam().expected + ":" + GetParam().expected + "}");
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonStringTest,
                         ::testing::Values(EscapeCase{"", R"("")"}, EscapeCase{"düz metin", R"("düz metin")"},
                                           EscapeCase{R"(a"b)", R"("a\"b")"},
                                           EscapeCase{R"(C:\Users\)", R"("C:\\Users\\")"},
                                           EscapeCase{"\b\f\n\r\t", R"("\b\f\n\r\t")"},
                                           EscapeCase{"a\x01"
                                                      "b\x1F"
                                                      "c",
                                                      R"("a\u0001b\u001fc")"},
                                           EscapeCase{"a\0b"s, R"("a\u0000b")"},
                                           EscapeCase{"satır1\r\nsatır2", R"("satır1\r\nsatır2")"},
                                           // Not escaped: '/', DEL and every byte of UTF-8 text.
                                           EscapeCase{"http://x/y\x7F", "\"http://x/y\x7F\""},
                                           EscapeCase{"İSTANBUL ŞÇĞÜÖ ığüşöç", R"("İSTANBUL ŞÇĞÜÖ ığüşöç")"},
                                           EscapeCase{"\U0010FFFF \u0800 \u0080", "\"\U0010FFFF \u0800 \u0080\""},
                                           // Bytes that are no UTF-8 would make the whole text no JSON:
                                           // each becomes U+FFFD, the characters around them stay.
                                           EscapeCase{"Stok\xE0"
                                                      "Ara",
                                                      "\"Stok\uFFFDAra\""},
                                           EscapeCase{"ğ\xC4", "\"ğ\uFFFD\""},                    // cut inside a letter
                                           EscapeCase{"\xC0\xAF", "\"\uFFFD\uFFFD\""},            // overlong '/'
                                           EscapeCase{"\xED\xA0\x80", "\"\uFFFD\uFFFD\uFFFD\""},  // a surrogate
                                           EscapeCase{"\xF4\x90\x80\x80", "\"\uFFFD\uFFFD\uFFFD\uFFFD\""},
                                           EscapeCase{"\xFF\"", "\"\uFFFD\\\"\""}));

TEST(JsonWriter, Integers) {
  JsonWriter w;
  w.BeginArray()
      .Int(0)
      .Int(-1)
      .Int(std::numeric_limits<std::int64_t>::min())
      .Int(std::numeric_limits<std::int64_t>::max())
      .EndArray();
  // Both int64 extremes print in full, including the minimum, whose negation would overflow.
  EXPECT_EQ(w.Text(), "[0,-1,-9223372036854775808,9223372036854775807]");
}

struct DecimalCase {
  double value;
  const char* expected;
};

class JsonDoubleTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(JsonDoubleTest, TheShortestTextGivesTheSameNumber) {
  JsonWriter w;
  w.Double(GetParam().value);
  EXPECT_EQ(w.Text(), GetParam().expected);
  double read = 0;
  // from_chars must consume the whole text and give the identical double, so the shortest form
  // loses nothing.
  const auto result = std::from_chars(w.Text().data(), w.Text().data() + w.Text().size(), read);
  ASSERT_EQ(result.ec, std::errc());
  EXPECT_EQ(result.ptr, w.Text().data() + w.Text().size());
  EXPECT_EQ(read, GetParam().value);
  EXPECT_EQ(std::signbit(read), std::signbit(GetParam().value));
}

// Large and tiny magnitudes switch to exponent form with an explicit sign: 1e21 gives 1e+21, while
// 100 stays plain. 0.1 + 0.2 needs seventeen significant digits to read back exactly.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonDoubleTest,
    ::testing::Values(DecimalCase{100.0, "100"}, DecimalCase{0.0, "0"},
                      // The sign of zero is kept: it is the same double read back.
                      DecimalCase{-0.0, "-0"}, DecimalCase{0.1, "0.1"}, DecimalCase{0.1 + 0.2, "0.30000000000000004"},
                      DecimalCase{412.5, "412.5"}, DecimalCase{-1234.56, "-1234.56"},
                      DecimalCase{45678.75, "45678.75"},  // a day serial with a time
                      DecimalCase{1e300, "1e+300"}, DecimalCase{1e21, "1e+21"}, DecimalCase{5e-324, "5e-324"},
                      DecimalCase{DBL_MIN, "2.2250738585072014e-308"}, DecimalCase{DBL_MAX, "1.7976931348623157e+308"},
                      DecimalCase{2.0 / 3, "0.6666666666666666"}));

TEST(JsonWriter, ANonNumberDoubleIsNotWritten) {
  for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
    JsonWriter w;
    w.BeginArray().Int(1);
    // The throw comes before anything is written, so the following Int gets exactly one comma and
    // the array stays well formed.
    EXPECT_THROW(w.Double(value), std::domain_error);
    // Nothing of the refused value is left behind.
    w.Int(2).EndArray();
    EXPECT_EQ(w.Text(), "[1,2]");
  }
}

}  // namespace
}  // namespace zorvat
