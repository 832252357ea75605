// What the client's test and benchmark builds share: the program as it ships, with a hook
// that plays the user. Unlike the program, these builds read the environment: the server's
// ports, the user and the password.
#pragma once

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/program.h"
#include "ui/form_window.h"

namespace zorvat::hook {

// The value of a variable the build needs; the process ends with code 2 without it.
inline std::string Required(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) {
    std::fprintf(stderr, "%s tanımlı değil\n", name.c_str());
    std::exit(2);
  }
  return value;
}

// The window shown modally now, with the logic of the kind asked for; none otherwise.
template <class Form>
Form* OpenWindow() {
  auto* window = dynamic_cast<FormWindow*>(QApplication::activeModalWidget());
  return window != nullptr && window->isVisible() ? dynamic_cast<Form*>(&window->Form()) : nullptr;
}

struct Login {
  std::string name;
  std::string password;
};

// Runs the client against the server on this machine whose ports <prefix>_SERVER_PORT and
// <prefix>_WEB_PORT give (its web server answers the public address and serves the setup); the hook starts with the user of <prefix>_USER and
// <prefix>_PASSWORD.
inline int RunClient(const std::string& prefix, const std::function<void(TForm1&, const Login&)>& startHook) {
  ClientEnvironment environment = ProgramEnvironment();
  environment.serverPort = Required(prefix + "_SERVER_PORT");
  const std::string web = "http://127.0.0.1:" + Required(prefix + "_WEB_PORT");
  environment.publicAddressService = web + "/ip";
  environment.update.address = web + "/exe/ZorvatOtoSetup.exe";
  const Login login{Required(prefix + "_USER"), Required(prefix + "_PASSWORD")};
  return RunProgram(std::move(environment), [&](TForm1& form) { startHook(form, login); });
}

}  // namespace zorvat::hook
