// Runs a background procedure on a worker, then a completion procedure on the
// user-interface thread. The caller calls Await at once on what Async returns and keeps no
// reference: the object lives until its completion has run.
//
//   Async([this, kod] { return StokListesiAl(kod); })->Await([this](bool hata) { SearchEnded(hata); });
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace zorvat {

class TAwait : public std::enable_shared_from_this<TAwait> {
 public:
  explicit TAwait(std::function<void()> async) : FAsync(std::move(async)) {}

  // Schedules the background procedure and returns at once. When it has ended, normally or
  // by an exception, the completion is posted to the user-interface thread; an exception of
  // the background procedure is raised again there after the completion, where the default
  // error handling shows it.
  void Await(std::function<void()> completion);

 private:
  std::function<void()> FAsync;
};

// A background procedure with a result: the completion receives the result by value (a
// default one when the procedure threw, whose exception follows the completion as above).
template <class Result>
class TAwaitResult {
 public:
  explicit TAwaitResult(std::function<Result()> async) : FAsync(std::move(async)) {}

  void Await(std::function<void(Result)> completion) {
    auto result = std::make_shared<Result>();
    std::make_shared<TAwait>([async = std::move(FAsync), result] {
      *result = async();
    })->Await([completion = std::move(completion), result] { completion(std::move(*result)); });
  }

 private:
  std::function<Result()> FAsync;
};

std::shared_ptr<TAwait> Async(std::function<void()> background);

template <class Background>
requires(!std::is_void_v<std::invoke_result_t<Background>>)
    std::shared_ptr<TAwaitResult<std::invoke_result_t<Background>>> Async(Background background) {
  using Result = std::invoke_result_t<Background>;
  return std::make_shared<TAwaitResult<Result>>(std::move(background));
}

}  // namespace zorvat
