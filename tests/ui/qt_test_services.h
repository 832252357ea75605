// The logic's services for one widget test: Qt's dispatcher, so that background work and
// its hand-over to the user-interface thread run as in the program, scripted dialogs and
// shell, no waiting, and an end of the program that is only counted.
#pragma once

#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "services/services.h"
#include "tests/support/scripted_services.h"
#include "ui/qt_dispatcher.h"

namespace zorvat::test {

class QtTestServices {
 public:
  QtTestServices() {
    Services services;
    services.dispatcher = &dispatcher;
    services.dialogs = &dialogs;
    services.shell = &shell;
    services.wait = [](std::chrono::milliseconds) {};
    services.terminate = [this] { ++termination; };
    InstallServices(std::move(services));
  }
  ~QtTestServices() { InstallServices(Services{}); }
  QtTestServices(const QtTestServices&) = delete;
  QtTestServices& operator=(const QtTestServices&) = delete;

  ScriptedDialogs dialogs;
  ScriptedShell shell;
  QtDispatcher dispatcher;
  int termination = 0;
};

// The one object of the kind under the root that bears the component's name, as the
// bindings name a widget after its state. A missing or doubled one ends the test with the
// name in its message.
template <class W = QWidget>
W& Named(const QObject& root, const std::string& name) {
  const QList<W*> found = root.findChildren<W*>(QString::fromStdString(name));
  if (found.isEmpty()) throw std::runtime_error("nothing of the kind asked for is named \"" + name + "\"");
  if (found.size() > 1)
    throw std::runtime_error(std::to_string(found.size()) + " objects of the kind asked for are named \"" + name +
                             "\"");
  return *found.front();
}

// The first widget of the kind under the root that shows the text.
template <class W>
W* WithText(QWidget& root, const QString& text) {
  for (W* candidate : root.findChildren<W*>()) {
    if (candidate->text() == text) return candidate;
  }
  return nullptr;
}

}  // namespace zorvat::test
