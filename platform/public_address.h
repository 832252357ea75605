// The computer's public IPv4 address, as an echo service on the internet sees it.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "zorvat_config.h"

namespace zorvat {

struct PublicAddressOptions {
  // A login without internet must end with a message, not hang: the tries are bounded.
  int attemptCount = 3;
  std::chrono::milliseconds betweenAttempts{1000};
  std::chrono::milliseconds connectTimeout{15000};
  std::chrono::milliseconds readTimeout{1500};
  // Waits between two tries; tests pass one that only records the wait.
  std::function<void(std::chrono::milliseconds)> wait = [](std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
  };
};

// Asks the echo service at `url` ("http://host[:port]/path" or https) with a GET and returns its
// answer trimmed. A try fails when nothing answers or the answer is not 200; after the last
// failed try the result is empty.
std::string DisIpAl(const std::string& url = config::kPublicAddressService, const PublicAddressOptions& option = {});

}  // namespace zorvat
