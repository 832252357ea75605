/*
 * Gives an HTTP server a socket-options callback that sets only SO_REUSEADDR on its sockets.
 */
#include "server/port_options.h"

#include <httplib.h>

namespace zorvat::server {

void RefusePortSharing(httplib::Server& server) {
  server.set_socket_options([](socket_t socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&yes), sizeof yes);
  });
}

}  // namespace zorvat::server
