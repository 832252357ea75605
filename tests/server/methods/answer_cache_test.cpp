// The kept answers: an answer serves only calls that read the data version it was read at,
// and the oldest answers make room for new ones within the budget.
#include <gtest/gtest.h>
#include <string>

#include "server/methods/answer_cache.h"

namespace zorvat::server {
namespace {

TEST(AnswerCache, AnAnswerServesOnlyTheVersionItWasReadAt) {
  AnswerCache cache;
  cache.Keep("fren", 7, "eski");
  ASSERT_NE(cache.Find("fren", 7), nullptr);
  EXPECT_EQ(*cache.Find("fren", 7), "eski");
  EXPECT_EQ(cache.Find("fren", 8), nullptr);
  EXPECT_EQ(cache.Find("balata", 7), nullptr);

  cache.Keep("fren", 8, "yeni");  // in place of the older one
  EXPECT_EQ(cache.Find("fren", 7), nullptr);
  EXPECT_EQ(*cache.Find("fren", 8), "yeni");
}

TEST(AnswerCache, TheOldestAnswersMakeRoomAndNoneExceedsTheBudget) {
  AnswerCache cache(30);  // key and answer bytes together
  cache.Keep("a", 1, std::string(10, 'a'));
  cache.Keep("b", 1, std::string(10, 'b'));
  cache.Keep("a", 2, std::string(10, 'A'));  // replaces the first: still 22 bytes
  cache.Keep("c", 1, std::string(10, 'c'));  // 33 bytes: the oldest, "b", goes
  EXPECT_EQ(cache.Find("b", 1), nullptr);
  EXPECT_NE(cache.Find("a", 2), nullptr);
  EXPECT_NE(cache.Find("c", 1), nullptr);

  cache.Keep("d", 1, std::string(30, 'd'));  // larger than the whole budget
  EXPECT_EQ(cache.Find("d", 1), nullptr);
  EXPECT_NE(cache.Find("a", 2), nullptr);
}

}  // namespace
}  // namespace zorvat::server
