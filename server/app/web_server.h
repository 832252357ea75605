// The dealer's web server: product pictures, the contact page, the access request form,
// the card payment demonstration page, the setup download and the public-address echo.
#pragma once

#include <memory>
#include <string>

#include "server/app/form_throttle.h"
#include "server/app/settings.h"

namespace httplib {
class Server;
}

namespace zorvat::server {

class WebServer {
 public:
  explicit WebServer(const Settings& settings);
  ~WebServer();

  int Bind(const std::string& address, int port);
  // Serves until Stop (true), or until its socket accepts no more connections (false).
  bool Listen();
  void Stop();

 private:
  const Settings& settings_;
  FormThrottle formThrottle_;
  std::unique_ptr<httplib::Server> http_;
};

// Text made safe inside HTML.
std::string HtmlEscape(std::string_view text);

}  // namespace zorvat::server
