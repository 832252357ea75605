// How both servers take their port.
#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace zorvat::server {

// Binds the server to the address and port (0: any free port) and returns the port, or -1.
// A port in use is refused, not shared: the HTTP library's own socket options include
// SO_REUSEPORT, with which a second server could bind the same port and take part of its
// calls. Only SO_REUSEADDR stays, so a restarted server can take its port at once; on
// Windows, where SO_REUSEADDR would let another program take over a bound port, the port
// is bound exclusively instead.
int TakePort(httplib::Server& server, const std::string& address, int port);

}  // namespace zorvat::server
