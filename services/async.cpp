/*
 * Sends a TAwait's background work to a worker and its completion back to the user-interface
 * thread, carrying any exception across as an exception_ptr.
 */
#include "services/async.h"

#include <exception>

#include "services/services.h"

namespace zorvat {

void TAwait::Await(std::function<void()> completion) {
  // Capturing self keeps the object alive until its completion has run.
  TheDispatcher().RunInBackground([self = shared_from_this(), completion = std::move(completion)] {
    std::exception_ptr error;
    try {
      self->FAsync();
    } catch (...) {
      error = std::current_exception();
    }
    TheDispatcher().PostToUi([self, completion, error] {
      completion();
      if (error) std::rethrow_exception(error);
    });
  });
}

std::shared_ptr<TAwait> Async(std::function<void()> background) {
  return std::make_shared<TAwait>(std::move(background));
}

}  // namespace zorvat
