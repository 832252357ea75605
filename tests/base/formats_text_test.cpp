/*
 * Checks three text helpers of base/formats.h with tables of cases. UrlKodla codes query values,
 * HexCoz turns hex text into bytes and throws HexDecodeError on bad input, and CommaText joins
 * lines into one comma-separated list with quoting. Each suite pairs an input with its exact
 * expected output, and the error suite matches part of the exception message.
 */
#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/formats.h"

namespace zorvat {
namespace {

using ::testing::HasSubstr;

// One expectation for UrlKodla: the text to code and the exact text that must come back.
struct EncodingCase {
  const char* text;
  const char* expected;
};

class UrlKodlaTest : public ::testing::TestWithParam<EncodingCase> {};

// The streamed input identifies the failing case, because gtest otherwise names a parameterized
// case only by its index.
TEST_P(UrlKodlaTest, QueryValue) { EXPECT_EQ(UrlKodla(GetParam().text), GetParam().expected) << GetParam().text; }

// The cases show which bytes are coded: control bytes, 0x7F, every non-ASCII byte, the blank, and
// '&', '=', '+', '#' and '%'. Every other printable ASCII character passes unchanged, including
// '/', '?' and quotes. Coding '%' itself keeps text that already looks coded, such as '%41', from
// being decoded on arrival as one character.
INSTANTIATE_TEST_SUITE_P(Texts, UrlKodlaTest,
                         ::testing::Values(EncodingCase{"", ""}, EncodingCase{"12345", "12345"},
                                           // Blanks and every byte of a Turkish letter are coded.
                                           EncodingCase{"A&B OTOMOTİV", "A%26B%20OTOMOT%C4%B0V"},
                                           EncodingCase{"ŞUBE 1", "%C5%9EUBE%201"},
                                           EncodingCase{"\t\x7F\x01", "%09%7F%01"},
                                           // Characters that would split or cut the query.
                                           EncodingCase{"a=b+c#d&e", "a%3Db%2Bc%23d%26e"},
                                           // Every '%' is coded: the value arrives as it was written.
                                           EncodingCase{"%41", "%2541"}, EncodingCase{"%c4%B0", "%25c4%25B0"},
                                           EncodingCase{"100%", "100%25"}, EncodingCase{"%%41", "%25%2541"},
                                           // Other printable characters stay as they are.
                                           EncodingCase{"/odeme?x", "/odeme?x"},
                                           EncodingCase{"!\"$'()*,-.:;<>@[\\]^_`{|}~", "!\"$'()*,-.:;<>@[\\]^_`{|}~"},
                                           EncodingCase{"1.234,50", "1.234,50"}));

// Each parameter pairs the hex text with the bytes expected. Upper-case and lower-case digits are
// both accepted.
class HexCozTest : public ::testing::TestWithParam<std::pair<const char*, std::vector<std::uint8_t>>> {};

TEST_P(HexCozTest, Bytes) { EXPECT_EQ(HexCoz(GetParam().first), GetParam().second); }

// Digits are read in pairs from the start. An odd count leaves the last digit to stand alone as a
// low nibble, so 'f' gives 0x0F.
INSTANTIATE_TEST_SUITE_P(Texts, HexCozTest,
                         ::testing::Values(std::pair{"", std::vector<std::uint8_t>{}},
                                           std::pair{"00FFa0", std::vector<std::uint8_t>{0x00, 0xFF, 0xA0}},
                                           std::pair{"ffD8ffE0", std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xE0}},
                                           // A single character at the end is read alone.
                                           std::pair{"ABC", std::vector<std::uint8_t>{0xAB, 0x0C}},
                                           std::pair{"f", std::vector<std::uint8_t>{0x0F}}));

// One error expectation for HexCoz: the bad input and a piece of text its exception message must
// contain.
struct HexErrorCase {
  const char* text;
  const char* messagePart;
};

class HexCozErrorTest : public ::testing::TestWithParam<HexErrorCase> {};

// The FAIL after the call catches the case where no exception is thrown. Only HexDecodeError is
// caught, so an exception of any other type fails the test.
TEST_P(HexCozErrorTest, TheFaultyPieceIsNamed) {
  try {
    HexCoz(GetParam().text);
    FAIL() << "hata bekleniyordu: " << GetParam().text;
  } catch (const HexDecodeError& hata) {
    EXPECT_THAT(hata.what(), HasSubstr(GetParam().messagePart));
  }
}

// The message gives the 1-based position of the pair at fault and quotes the characters read
// there, or the single one left at the end. So '0G12' is blamed at 1 and '12Z' at 3. Non-ASCII
// bytes are replaced by '?' in the quote.
INSTANTIATE_TEST_SUITE_P(Texts, HexCozErrorTest,
                         ::testing::Values(HexErrorCase{"0G12", "1. karakterdeki \"0G\""},
                                           HexErrorCase{"FF 1", "3. karakterdeki \" 1\""},
                                           HexErrorCase{"12Z", "3. karakterdeki \"Z\""}, HexErrorCase{"-1", "\"-1\""},
                                           HexErrorCase{"0x1F", "\"0x\""},
                                           // A Turkish letter's bytes are not shown as broken text.
                                           HexErrorCase{"12Ç4", "3. karakterdeki \"??\""}));

// The exception can be caught as std::runtime_error, so callers that handle the standard type also
// handle a decoding failure.
TEST(HexCoz, TheErrorIsARuntimeError) { EXPECT_THROW(HexCoz("zz"), std::runtime_error); }

struct CommaCase {
  std::vector<std::string> lines;
  const char* expected;
};

class CommaTextTest : public ::testing::TestWithParam<CommaCase> {};

// One expectation for CommaText: the list of lines to join and the exact text that must come back.
TEST_P(CommaTextTest, Lines) { EXPECT_EQ(CommaText(GetParam().lines), GetParam().expected); }

// A field is quoted when it holds a blank, a comma, a tab or a double quote, and each inner double
// quote is doubled. Empty fields stay empty, so an empty list and a list of one empty string both
// give ''. Non-ASCII letters alone do not force quotes.
INSTANTIATE_TEST_SUITE_P(Lists, CommaTextTest,
                         ::testing::Values(CommaCase{{}, ""}, CommaCase{{""}, ""}, CommaCase{{"abc"}, "abc"},
                                           CommaCase{{"a", "", "b"}, "a,,b"}, CommaCase{{"ŞUBE", "İade"}, "ŞUBE,İade"},
                                           CommaCase{{"a b"}, "\"a b\""}, CommaCase{{" "}, "\" \""},
                                           CommaCase{{"1,5 adet"}, "\"1,5 adet\""},
                                           CommaCase{{"x,y", "z"}, "\"x,y\",z"},
                                           CommaCase{{"dedi:\"tamam\""}, "\"dedi:\"\"tamam\"\"\""},
                                           CommaCase{{"\""}, "\"\"\"\""}, CommaCase{{"a\tb"}, "\"a\tb\""},
                                           CommaCase{{"Merhaba,", "Fren balatası lazım.", "", "Teşekkürler"},
                                                     "\"Merhaba,\",\"Fren balatası lazım.\",,Teşekkürler"}));

}  // namespace
}  // namespace zorvat
