// The services the logic calls, set once by the program (or a test) before anything runs.
#pragma once

#include <chrono>
#include <exception>
#include <functional>

#include "services/dialogs.h"
#include "services/dispatcher.h"
#include "services/shell.h"

namespace zorvat {

struct Services {
  Dispatcher* dispatcher = nullptr;
  Dialogs* dialogs = nullptr;
  Shell* shell = nullptr;
  // Waits on the calling thread; tests pass one that only records.
  std::function<void(std::chrono::milliseconds)> wait;
  // Ends the process at once with exit code 0; tests intercept it.
  std::function<void()> terminate;
};

// Sets the process-wide services; each accessor below throws when its service was not set.
void InstallServices(Services services);

Dispatcher& TheDispatcher();
Dialogs& TheDialogs();
Shell& TheShell();
void Wait(std::chrono::milliseconds duration);

// The application's default error handling: the message text in a plain message box.
void ShowDefaultError(std::exception_ptr error);

// Ends the process at once with exit code 0, through the installed service.
void Terminate();

// Runs an event handler as the application runs it: an exception that escapes the handler
// ends the action, and the default error handling shows its text.
void RunHandler(const std::function<void()>& handler);

}  // namespace zorvat
