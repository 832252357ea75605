/*
 * Holds encoded answers under a byte budget and drops the oldest first. answers_ maps each key to
 * its data version and shared answer, oldestFirst_ lists keys in the order they were kept, and
 * bytes_ sums the key and answer sizes of every entry; Find and Keep both hold lock_.
 */
#include "server/methods/answer_cache.h"

#include <algorithm>

namespace zorvat::server {

AnswerCache::AnswerCache(std::size_t byteBudget) : budget_(byteBudget) {}

AnswerCache::Answer AnswerCache::Find(const std::string& key, std::int64_t version) const {
  std::lock_guard lock(lock_);
  const auto found = answers_.find(key);
  return found != answers_.end() && found->second.version == version ? found->second.answer : nullptr;
}

void AnswerCache::Keep(const std::string& key, std::int64_t version, std::string answer) {
  const std::size_t size = key.size() + answer.size();
  if (size > budget_) return;
  auto kept = std::make_shared<const std::string>(std::move(answer));
  std::lock_guard lock(lock_);
  if (const auto older = answers_.find(key); older != answers_.end()) {
    oldestFirst_.erase(std::find(oldestFirst_.begin(), oldestFirst_.end(), key));
    Drop(older);
  }
  // With budget 100, bytes_ 90 and size 30, the oldest entries go until bytes_ is 70 or less; size
  // is at most the budget here, so the loop ends.
  while (bytes_ + size > budget_) {
    Drop(answers_.find(oldestFirst_.front()));
    oldestFirst_.pop_front();
  }
  answers_.emplace(key, Kept{version, std::move(kept)});
  oldestFirst_.push_back(key);
  bytes_ += size;
}

void AnswerCache::Drop(std::unordered_map<std::string, Kept>::iterator kept) {
  bytes_ -= kept->first.size() + kept->second.answer->size();
  answers_.erase(kept);
}

}  // namespace zorvat::server
