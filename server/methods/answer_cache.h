// Encoded answers kept for calls that are asked again and again (the stock search), so a
// repeated call costs a lookup instead of a query. Each answer is kept with the version of
// the data it was read from, and serves only a call that reads the same version: a kept
// answer never shows a stale price or quantity.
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

  // The answer kept for the key and read at that data version; null when there is none.
  Answer Find(const std::string& key, std::int64_t version) const;
  // Keeps the answer, read at that version, in place of one of the key read at another.
  // An answer larger than the whole budget is not kept.
  void Keep(const std::string& key, std::int64_t version, std::string answer);

 private:
  struct Kept {
    std::int64_t version;
    Answer answer;
  };
  void Drop(std::unordered_map<std::string, Kept>::iterator kept);

  std::size_t budget_;
  mutable std::mutex lock_;
  std::unordered_map<std::string, Kept> answers_;
  std::deque<std::string> oldestFirst_;
  std::size_t bytes_ = 0;
};

}  // namespace zorvat::server
