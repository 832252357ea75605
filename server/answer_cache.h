// Encoded answers kept for calls that are asked again and again (the stock search), so a
// repeated call costs a lookup instead of a query. Every answer is tied to the data it was
// read from: whoever sees that the database changed empties the cache first, and an answer
// read before an emptying is never kept after it, so a kept answer never shows a stale
// price or quantity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zorvat::server {

class AnswerCache {
 public:
  // Holds answers of at most this many bytes together; the oldest go first.
  explicit AnswerCache(std::size_t byteBudget = 64u << 20);

  using Answer = std::shared_ptr<const std::string>;

  // Taken before the read that makes an answer begins; an answer is kept only under the
  // era it was read in.
  std::uint64_t Era() const;
  // Drops every answer: the data they were read from has changed.
  void Forget();

  // The answer kept for the key; null when there is none.
  Answer Find(const std::string& key) const;
  // Keeps the answer unless the cache was emptied since `era` was taken (the answer may
  // then hold data older than the change) or it alone exceeds the budget.
  void Keep(const std::string& key, std::uint64_t era, std::string answer);

 private:
  std::size_t budget_;
  mutable std::mutex lock_;
  std::uint64_t era_ = 0;
  std::unordered_map<std::string, Answer> answers_;
  std::deque<std::string> oldestFirst_;
  std::size_t bytes_ = 0;
};

}  // namespace zorvat::server
