// The kept answers: an answer read before the cache was emptied is never kept after it,
// and the oldest answers make room for new ones within the budget.
#include <gtest/gtest.h>
#include <string>

#include "server/answer_cache.h"

namespace zorvat::server {
namespace {

TEST(AnswerCache, AnAnswerReadBeforeAChangeIsNotKeptAfterIt) {
  AnswerCache cache;
  const std::uint64_t before = cache.Era();
  cache.Keep("fren", before, "eski");
  ASSERT_NE(cache.Find("fren"), nullptr);
  EXPECT_EQ(*cache.Find("fren"), "eski");

  const std::uint64_t readBeforeTheChange = cache.Era();
  cache.Forget();
  EXPECT_EQ(cache.Find("fren"), nullptr);
  cache.Keep("fren", readBeforeTheChange, "eski");
  EXPECT_EQ(cache.Find("fren"), nullptr);

  cache.Keep("fren", cache.Era(), "yeni");
  ASSERT_NE(cache.Find("fren"), nullptr);
  EXPECT_EQ(*cache.Find("fren"), "yeni");
}

TEST(AnswerCache, TheOldestAnswersMakeRoomAndNoneExceedsTheBudget) {
  AnswerCache cache(30);  // key and answer bytes together
  cache.Keep("a", cache.Era(), std::string(10, 'a'));
  cache.Keep("b", cache.Era(), std::string(10, 'b'));
  cache.Keep("c", cache.Era(), std::string(10, 'c'));  // 33 bytes: the first goes
  EXPECT_EQ(cache.Find("a"), nullptr);
  EXPECT_NE(cache.Find("b"), nullptr);
  EXPECT_NE(cache.Find("c"), nullptr);

  cache.Keep("d", cache.Era(), std::string(30, 'd'));  // larger than the whole budget
  EXPECT_EQ(cache.Find("d"), nullptr);
  EXPECT_NE(cache.Find("b"), nullptr);

  cache.Keep("b", cache.Era(), "başka");  // a key kept already keeps its answer
  EXPECT_EQ(*cache.Find("b"), std::string(10, 'b'));
}

}  // namespace
}  // namespace zorvat::server
