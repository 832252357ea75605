#include "protocol/json_document.h"

#include <gtest/gtest.h>
#include <string>

namespace zorvat {
namespace {

// An array of that many zeros.
std::string Zeros(int count) {
  std::string text = "[";
  for (int value = 1; value < count; ++value) text += "0,";
  return text + "0]";
}

TEST(ParseJsonTest, LargeBuffersServeLargeAnswersInARowAndGoWithTheFirstSmallOne) {
  const std::string large = Zeros(8'000'000);
  ParseJson(large).reset();
  const std::size_t kept = ParseJson(large)->parser.capacity();
  EXPECT_GE(kept, large.size());

  ParseJson("{}").reset();  // parsed in the large buffers, which it gives back
  EXPECT_LT(ParseJson("{}")->parser.capacity(), large.size() / 2);
}

TEST(ParseJsonTest, AnAnswerAboveTheLargestListNeverKeepsItsBuffers) {
  const std::string huge = Zeros(36'000'000);  // 72 MB
  ParseJson(huge).reset();
  EXPECT_LT(ParseJson("{}")->parser.capacity(), huge.size() / 2);
}

}  // namespace
}  // namespace zorvat
