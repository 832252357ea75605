/*
 * Keeps one process-wide Services record in a function-local static and hands out its members.
 * Each accessor throws std::logic_error when its service was never installed. InstallServices
 * replaces the whole record at once and fills in a sleeping wait when none is given.
 */
#include "services/services.h"

#include <stdexcept>
#include <thread>

namespace zorvat {

namespace {

Services& Current() {
  static Services services;
  return services;
}

}  // namespace

void InstallServices(Services services) {
  if (!services.wait) {
    services.wait = [](std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); };
  }
  Current() = std::move(services);
}

Dispatcher& TheDispatcher() {
  if (Current().dispatcher == nullptr) throw std::logic_error("Görev dağıtıcısı kurulmadı");
  return *Current().dispatcher;
}

Dialogs& TheDialogs() {
  if (Current().dialogs == nullptr) throw std::logic_error("Diyalog hizmeti kurulmadı");
  return *Current().dialogs;
}

Shell& TheShell() {
  if (Current().shell == nullptr) throw std::logic_error("Kabuk hizmeti kurulmadı");
  return *Current().shell;
}

void Wait(std::chrono::milliseconds duration) {
  if (Current().wait) {
    Current().wait(duration);
  } else {
    std::this_thread::sleep_for(duration);
  }
}

// An exception_ptr can only be inspected by rethrowing it. A std::exception shows its what() text;
// anything else shows a fixed message.
void ShowDefaultError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    TheDialogs().ShowPlainMessage(e.what());
  } catch (...) {
    TheDialogs().ShowPlainMessage("Beklenmeyen bir hata oluştu");
  }
}

void Terminate() {
  if (!Current().terminate) throw std::logic_error("Süreç sonlandırma hizmeti kurulmadı");
  Current().terminate();
}

// Every exception is shown and then dropped, so none reaches the caller's event loop.
void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    ShowDefaultError(std::current_exception());
  }
}

}  // namespace zorvat
