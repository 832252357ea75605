#include "protocol/json_document.h"

#include <mutex>
#include <string>
#include <vector>

#include "protocol/errors.h"

namespace zorvat {

namespace {

// Parsed answers come and go with every call; keeping a couple of finished documents lets
// the next answer reuse their parser's buffers instead of allocating and faulting them in.
class DocumentPool {
 public:
  std::unique_ptr<JsonDocument> Take() {
    std::lock_guard lock(mutex_);
    if (idle_.empty()) return std::make_unique<JsonDocument>();
    auto document = std::move(idle_.back());
    idle_.pop_back();
    return document;
  }

  void Give(JsonDocument* document) {
    std::unique_ptr<JsonDocument> owned(document);
    // A parser keeps buffers as large as the largest text it parsed. Large ones are kept
    // only while large answers follow each other (a page reloading a long list reuses them
    // instead of faulting in fresh memory each time): the first smaller answer that parses
    // in them gives them back, so one rare large answer does not hold them for the rest of
    // the session. Above 64 MiB, far more than any list the program shows, none is kept.
    const std::size_t capacity = owned->parser.capacity();
    const bool large = capacity > kSmallCapacity;
    if (large && (capacity > kLargestKeptCapacity || capacity > 2 * owned->textBytes)) return;
    std::lock_guard lock(mutex_);
    if (idle_.size() < kMaxIdle) idle_.push_back(std::move(owned));
  }

 private:
  static constexpr std::size_t kMaxIdle = 2;
  static constexpr std::size_t kSmallCapacity = std::size_t{8} << 20;
  static constexpr std::size_t kLargestKeptCapacity = std::size_t{64} << 20;
  std::mutex mutex_;
  std::vector<std::unique_ptr<JsonDocument>> idle_;
};

DocumentPool& Pool() {
  static DocumentPool* pool = new DocumentPool;  // outlives every document, even at exit
  return *pool;
}

}  // namespace

JsonDocumentPtr ParseJson(std::string_view text) {
  std::unique_ptr<JsonDocument> document = Pool().Take();
  document->textBytes = text.size();
  const auto error = document->parser.parse(text.data(), text.size()).get(document->root);
  if (error) {
    Pool().Give(document.release());
    throw ProtocolError(std::string("Geçersiz JSON: ") + simdjson::error_message(error));
  }
  return JsonDocumentPtr(document.release(),
                         [](const JsonDocument* done) { Pool().Give(const_cast<JsonDocument*>(done)); });
}

}  // namespace zorvat
