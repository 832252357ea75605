// The server's dates are the day serials SQL gave when SQLite computed them as
// julianday('now', 'localtime') - 2415018.5: the same double, in any zone, at a change of
// the clocks too.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "base/clock.h"
#include "server/store/database.h"

namespace zorvat::server {
namespace {

// The process's time zone for one scope.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* before = std::getenv("TZ")) previous_ = before;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

TEST(LocalDaySerial, IsSqlitesLocalJulianDay) {
  // Milliseconds since 1970, UTC.
  const std::int64_t instants[] = {
      1767225600000,  // 2026-01-01 00:00:00
      1767225599999,  // the millisecond before
      1781096645123,  // 2026-06-10 13:04:05.123
      1709251199500,  // 2024-02-29 23:59:59.5
      1678604399700,  // 2023-03-12 06:59:59.7: New York's summer time begins at the next second
      1678604400000,  // at that second
      1699163999600,  // 2023-11-05 05:59:59.6: and ends at the next second
      1699164000000,  // at that second
  };
  Database db(":memory:", /*create=*/true);
  Statement& query = db.Prepare("SELECT julianday(?1, 'unixepoch', 'localtime') - 2415018.5");
  for (const char* zone : {"UTC", "Europe/Istanbul", "America/New_York", "Asia/Kolkata"}) {
    const TimeZone inZone(zone);
    for (const std::int64_t instant : instants) {
      SCOPED_TRACE(std::string(zone) + " " + std::to_string(instant));
      ASSERT_TRUE(query.BindAll(static_cast<double>(instant) / 1000).Step());
      const std::chrono::system_clock::time_point when{std::chrono::milliseconds(instant)};
      EXPECT_EQ(LocalDaySerial(when), query.Double(0));
      query.Reset();
    }
  }
}

}  // namespace
}  // namespace zorvat::server
