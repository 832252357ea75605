#include "server/app/port_options.h"

#include <httplib.h>

namespace zorvat::server {

namespace {

void RefusePortSharing(socket_t socket) {
  int yes = 1;
#ifdef _WIN32
  setsockopt(socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&yes), sizeof yes);
#else
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&yes), sizeof yes);
#endif
}

}  // namespace

int TakePort(httplib::Server& server, const std::string& address, int port) {
  socket_t listening = INVALID_SOCKET;
  server.set_socket_options([&listening](socket_t socket) {
    RefusePortSharing(socket);
    listening = socket;
  });
  const int bound = port == 0 ? server.bind_to_any_port(address) : (server.bind_to_port(address, port) ? port : -1);
  // The library listens with a backlog of five: callers beyond it in a burst would have
  // their connection retried a second later. Listening again widens the queue.
  if (bound > 0) listen(listening, SOMAXCONN);
  return bound;
}

}  // namespace zorvat::server
