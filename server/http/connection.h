// One connection of the edge, from its accept to its end.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/thread_pool.hpp>
#include <string>

#include "server/http/admission.h"
#include "server/http/exchange.h"
#include "server/http/limits.h"

namespace zorvat::server::http {

// What every connection of one edge shares.
struct Shared {
  Service& service;
  const Limits limits;
  boost::asio::thread_pool& handlers;
};

// Serves the accepted connection, over TLS when given a context, on a strand of the socket's
// own, until it ends. `peer` is the caller's numeric address.
void Serve(boost::asio::ip::tcp::socket socket, const Shared& shared, Place place, std::string peer,
           boost::asio::ssl::context* tls);

}  // namespace zorvat::server::http
