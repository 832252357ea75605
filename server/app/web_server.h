// The dealer's web server: product pictures, the contact page, the access request form,
// the card payment demonstration page, the setup download and the public-address echo.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/app/form_throttle.h"
#include "server/app/settings.h"
#include "server/http/edge.h"

namespace zorvat::server {

class WebServer : private http::Service {
 public:
  // Throws http::TlsFilesRejected when the settings' TLS files cannot be served with.
  explicit WebServer(const Settings& settings);
  ~WebServer() override;

  int Bind(const std::string& address, int port);
  // Serves until Stop (true), or until its socket accepts no more connections (false).
  bool Listen();
  void Stop();

 private:
  // One path the server answers, for one method.
  struct Route {
    std::string_view method;
    std::string_view path;
    std::function<http::Answer(const http::Request&)> answer;
  };

  std::optional<std::size_t> BodyLimit(const http::Request& head) const override;
  http::Answer Serve(const http::Request& request) override;
  http::Answer Refuse(int status, const http::Request& request) override;
  http::Answer Failed(const http::Request& request, std::string_view cause) override;

  const Settings& settings_;
  FormThrottle formThrottle_;
  // Only these paths exist: no request ever reaches a file of its own choosing.
  const std::vector<Route> routes_;
  http::Edge edge_;
};

// Text made safe inside HTML.
std::string HtmlEscape(std::string_view text);

}  // namespace zorvat::server
