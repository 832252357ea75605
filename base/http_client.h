// The one way the client opens an HTTP connection, to the application server and to the
// dealer's web server alike: plain for "http://", TLS for "https://", and over TLS the
// server's certificate is checked against the system's store and, when the build names
// one, the build's CA file. A certificate that cannot be verified ends the request.
#pragma once

#include <httplib.h>
#include <memory>
#include <string>
#include <utility>

#include "base/answer_limits.h"
#include "zorvat_config.h"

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

// One POST whose answer is held to the limits; `failure` says why there is no answer, as
// the user reads it, and is empty when the answer came whole.
struct LimitedAnswer {
  httplib::Response response;
  std::string failure;
};
LimitedAnswer PostWithinLimits(httplib::Client& client, const std::string& path, const httplib::Headers& headers,
                               const std::string& body, const std::string& contentType, const AnswerLimits& limits);

}  // namespace zorvat
