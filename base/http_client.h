// The one way the client opens an HTTP connection, to the application server and to the
// dealer's web server alike: plain for "http://", TLS for "https://", and over TLS the
// server's certificate is checked against the system's store and, when the build names
// one, the build's CA file. A certificate that cannot be verified ends the request.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "zorvat_config.h"

namespace httplib {
class Client;
enum class Error;
}  // namespace httplib

namespace zorvat {

// "host[:port]" -> "http://host[:port]"; an address that names its scheme keeps it.
std::string WithScheme(const std::string& address);

// "https://host:port/ip?x" -> {"https://host:port", "/ip?x"}; no path: "/".
std::pair<std::string, std::string> SplitUrl(const std::string& url);

// A client of "scheme://host[:port]" that trusts the system's store and `caFile` (none
// when empty); none when the scheme is neither http nor https.
std::unique_ptr<httplib::Client> OpenHttpClient(const std::string& schemeHostPort,
                                                const std::string& caFile = config::kCaFile);

// Why a request got no answer, as the user reads it.
std::string CauseText(httplib::Error error);

}  // namespace zorvat
