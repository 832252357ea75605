// The access request form (POST formmailgonder.aspx) is open to anyone, so it is bounded: posts
// per caller address, and the requests kept (table erisim_istegi) per computer and per day.
// Without that, a script stored 60 requests in 0.4 s and the dealer's list became unreadable.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/store/database.h"

namespace zorvat::server {

// Posts kept per caller address.
class FormThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  // A shop asks once, perhaps again after a typing mistake or for a second computer; five
  // an hour leave room for that and stop a script.
  static constexpr int kPostsPerAddress = 5;
  static constexpr std::chrono::hours kPeriod{1};

  // Counts a post of the address; false, counting nothing, when it has posted
  // kPostsPerAddress within kPeriod.
  bool Admit(const std::string& address, Clock::time_point now = Clock::now());

 private:
  struct Posts {
    int count = 0;
    Clock::time_point since;
  };

  std::mutex guard_;
  std::map<std::string, Posts> posts_;
};

// What the page of a post refused by FormThrottle says.
inline constexpr const char* kTooManyPostsText =
    "Bu adresten kısa sürede çok sayıda istek gönderildi; lütfen bir saat sonra tekrar deneyiniz.";

// A computer waiting for its registration needs one request, and a correction or two.
inline constexpr int kWaitingRequestsPerComputer = 3;
// Far more than the new computers a dealer hears of in a day, few enough to be read.
inline constexpr int kRequestsPerDay = 200;

// Stores the request of the computer, unless it already has kWaitingRequestsPerComputer
// requests waiting (it is not registered yet) or the last 24 hours brought kRequestsPerDay;
// then nothing is stored and the Turkish text says why.
std::optional<std::string> StoreAccessRequest(Database& db, const std::string& computerId, const std::string& fields);

}  // namespace zorvat::server
