/*
 * A mutex-guarded map of encoded answers under a byte budget. Keep evicts in insertion order,
 * through oldestFirst_, until the new entry fits. The era counter that Forget bumps lets Keep
 * refuse answers read before the last emptying.
 */
#include "server/answer_cache.h"

namespace zorvat::server {

AnswerCache::AnswerCache(std::size_t byteBudget) : budget_(byteBudget) {}

std::uint64_t AnswerCache::Era() const {
  std::lock_guard lock(lock_);
  return era_;
}

void AnswerCache::Forget() {
  std::lock_guard lock(lock_);
  ++era_;
  answers_.clear();
  oldestFirst_.clear();
  bytes_ = 0;
}

AnswerCache::Answer AnswerCache::Find(const std::string& key) const {
  std::lock_guard lock(lock_);
  const auto found = answers_.find(key);
  return found != answers_.end() ? found->second : nullptr;
}

void AnswerCache::Keep(const std::string& key, std::uint64_t era, std::string answer) {
  const std::size_t size = key.size() + answer.size();
  // An entry counts its key and answer bytes. One larger than the whole budget is never kept, so
  // the eviction loop below always ends with room.
  if (size > budget_) return;
  auto kept = std::make_shared<const std::string>(std::move(answer));
  std::lock_guard lock(lock_);
  // An existing key is left as it is, so oldestFirst_ holds each key once.
  if (era != era_ || answers_.contains(key)) return;
  while (bytes_ + size > budget_) {
    const auto oldest = answers_.find(oldestFirst_.front());
    bytes_ -= oldest->first.size() + oldest->second->size();
    answers_.erase(oldest);
    oldestFirst_.pop_front();
  }
  answers_.emplace(key, std::move(kept));
  oldestFirst_.push_back(key);
  bytes_ += size;
}

}  // namespace zorvat::server
