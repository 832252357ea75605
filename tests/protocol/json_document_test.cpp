#include "protocol/json_document.h"

#include <gtest/gtest.h>

namespace zorvat {
namespace {

TEST(ParseJsonTest, ALargeAnswerDoesNotKeepItsBuffersForTheNextOnes) {
  std::string large = "[";
  for (int value = 0; value < 8'000'000; ++value) large += "0,";
  large += "0]";
  ParseJson(large).reset();
  EXPECT_LT(ParseJson("{}")->parser.capacity(), large.size() / 2);
}

}  // namespace
}  // namespace zorvat
