#include "platform/public_address.h"

#include <httplib.h>
#include <utility>

#include "base/text.h"

namespace zorvat {

namespace {

// "http://host:port/ip?x" -> {"http://host:port", "/ip?x"}.
std::pair<std::string, std::string> SplitAddress(const std::string& url) {
  const auto schemaEnd = url.find("://");
  const auto pathStart = url.find('/', schemaEnd == std::string::npos ? 0 : schemaEnd + 3);
  if (pathStart == std::string::npos) return {url, "/"};
  return {url.substr(0, pathStart), url.substr(pathStart)};
}

std::string Ask(const std::string& url, const PublicAddressOptions& option) {
  const auto [server, path] = SplitAddress(url);
  httplib::Client client(server);
  client.set_connection_timeout(option.connectTimeout);
  client.set_read_timeout(option.readTimeout);
  for (int attempt = 1; attempt <= option.attemptCount; ++attempt) {
    if (attempt > 1) option.wait(option.betweenAttempts);
    const auto reply = client.Get(path);
    if (reply && reply->status >= 200 && reply->status < 300) {
      return std::string(Trim(reply->body));
    }
  }
  return {};
}

}  // namespace

// An address the HTTP client refuses (an unknown scheme) ends like an unreachable service.
std::string DisIpAl(const std::string& url, const PublicAddressOptions& option) {
  try {
    return Ask(url, option);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace zorvat
