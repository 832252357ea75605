/*
 * Tests Base64Encode and Base64Decode. They cover the RFC 4648 vectors in both directions, round
 * trips of short runs of repeated bytes and of a large random buffer, and texts that decoding must
 * refuse by returning no value. Refused texts include wrong lengths, misplaced or excess padding,
 * padding that leaves nonzero bits, and characters outside the standard alphabet, whitespace
 * included.
 */
#include "protocol/base64.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace zorvat {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

struct Rfc4648Case {
  const char* bytes;
  const char* text;
};

class Base64RfcTest : public ::testing::TestWithParam<Rfc4648Case> {};

TEST_P(Base64RfcTest, BothWays) {
  EXPECT_EQ(Base64Encode(Bytes(GetParam().bytes)), GetParam().text);
  EXPECT_EQ(Base64Decode(GetParam().text), Bytes(GetParam().bytes));
}

INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64RfcTest,
                         ::testing::Values(Rfc4648Case{"", ""}, Rfc4648Case{"f", "Zg=="}, Rfc4648Case{"fo", "Zm8="},
                                           Rfc4648Case{"foo", "Zm9v"}, Rfc4648Case{"foob", "Zm9vYg=="},
                                           Rfc4648Case{"fooba", "Zm9vYmE="}, Rfc4648Case{"foobar", "Zm9vYmFy"},
                                           // The two last letters of the alphabet.
                                           Rfc4648Case{"\xFB\xFF\xBF", "+/+/"}));

TEST(Base64, ShortLengthsComeBack) {
  for (std::size_t length = 0; length <= 5; ++length) {
    for (const std::uint8_t padding : {0x00, 0x7F, 0x80, 0xFF}) {
      const std::vector<std::uint8_t> bytes(length, padding);
      const std::string text = Base64Encode(bytes);
      // Four characters per started group of three bytes: length 4 gives (4 + 2) / 3 * 4 = 8, two
      // of them padding.
      EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
      EXPECT_EQ(Base64Decode(text), bytes) << length << " x " << int{padding};
    }
  }
}

TEST(Base64, DataOfThePicturesSizeComesBack) {
  // A fixed seed makes the data the same on every run.
  std::mt19937 generator(42);
  // 300 * 1024 is divisible by three, so the extra byte leaves a last group of one byte that needs
  // two padding characters.
  std::vector<std::uint8_t> bytes(300 * 1024 + 1);
  for (auto& byteValue : bytes) byteValue = static_cast<std::uint8_t>(generator());
  EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
}

class Base64RejectionTest : public ::testing::TestWithParam<const char*> {};

TEST_P(Base64RejectionTest, NoResult) { EXPECT_FALSE(Base64Decode(GetParam()).has_value()) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(Texts, Base64RejectionTest,
                         ::testing::Values("Z", "Zg", "Zg=", "Zm9vY", "====", "Z===", "=Zm9",
                                           "Zg==Zg==", "Zm9v====", "Zm=v", "Zg=a",
                                           // Padding that leaves bits set: not the form any encoder writes.
                                           "Zh==", "Zm9=",
                                           // Other alphabets, blanks and line breaks.
                                           "Zm9-", "Zm9_", "Zm 9", "Zm9\nYmFy", "Zm9v\r\nYm", "Zm9\xC3"));

}  // namespace
}  // namespace zorvat
