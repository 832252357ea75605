#include "platform/public_address.h"

#include <httplib.h>

#include "base/http_client.h"
#include "base/text.h"

namespace zorvat {

// An address the HTTP client refuses (an unknown scheme) ends like an unreachable service.
std::string DisIpAl(const std::string& url, const PublicAddressOptions& option) {
  const auto [server, path] = SplitUrl(url);
  const auto client = OpenHttpClient(server);
  if (!client) return {};
  client->set_connection_timeout(option.connectTimeout);
  client->set_read_timeout(option.readTimeout);
  for (int attempt = 1; attempt <= option.attemptCount; ++attempt) {
    if (attempt > 1) option.wait(option.betweenAttempts);
    const auto reply = client->Get(path);
    if (reply && reply->status >= 200 && reply->status < 300) {
      return std::string(Trim(reply->body));
    }
  }
  return {};
}

}  // namespace zorvat
