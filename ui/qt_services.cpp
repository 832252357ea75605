/*
 * Installs this object's dispatcher, dialogs, shell and EndProcess as the services while it lives.
 */
#include "ui/qt_services.h"

#include <cstdio>
#include <cstdlib>

#include "services/services.h"

namespace zorvat {

QtServices::QtServices() {
  Services services;
  services.dispatcher = &dispatcher;
  services.dialogs = &dialogs;
  services.shell = &shell;
  services.terminate = EndProcess;
  InstallServices(std::move(services));
}

QtServices::~QtServices() { InstallServices(Services{}); }

void EndProcess() {
  // _Exit runs no destructors or atexit handlers, so all C streams are flushed first.
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace zorvat
