// One server's HTTP edge, over Boost.Beast: plain HTTP/1.1 or TLS, keep-alive, held to the
// limits. One thread does all the I/O, so idle and slow connections cost no thread; the
// service's answers are made on a small pool of handler threads, so a slow database call
// never stalls the connections.
#pragma once

#include <memory>
#include <string>

#include "server/http/exchange.h"
#include "server/http/limits.h"
#include "server/http/tls.h"

namespace zorvat::server::http {

class Edge {
 public:
  // Throws TlsFilesRejected when TLS files are given that it cannot serve with.
  Edge(Service& service, const Limits& limits, const TlsFiles& tls);
  ~Edge();

  Edge(const Edge&) = delete;
  Edge& operator=(const Edge&) = delete;

  // Binds to the address and port (0: any free port); returns the port, or -1. A port in
  // use is refused, not shared: only SO_REUSEADDR is set, so a restarted server takes its
  // port at once while no second server can bind it and take part of its calls; on Windows,
  // where SO_REUSEADDR would let another program take over a bound port, the port is bound
  // exclusively instead.
  int Bind(const std::string& address, int port);
  // Serves in this thread until Stop (true), or until its socket accepts no more
  // connections (false).
  bool Listen();
  // Ends Listen at once, from any thread, before Listen too.
  void Stop();

 private:
  class Loop;
  std::unique_ptr<Loop> loop_;
};

// Raises the process's limit of open descriptors as far as the system lets it, and returns
// how many of them the servers' connections may hold together: some are left for the
// database and the logs.
std::size_t DescriptorsForConnections();

}  // namespace zorvat::server::http
