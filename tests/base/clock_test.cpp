#include "base/clock.h"

#include <ctime>
#include <gtest/gtest.h>

#include "base/formats.h"

namespace zorvat {
namespace {

// The clock's day serial reads as the C library's local date and time.
TEST(LocalNow, IsTheLocalDateAndTime) {
  std::string expectedDay, expectedTime, day, time;
  // Read again when a second boundary fell between the two readings.
  for (int attempt = 0; attempt < 3 && (day != expectedDay || time != expectedTime); ++attempt) {
    const std::time_t now = std::time(nullptr);
    const double serial = LocalNow();
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    expectedDay = text;
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    expectedTime = text;
    day = DayText(serial);
    time = TimeOfDayText(serial);
  }
  EXPECT_EQ(day, expectedDay);
  EXPECT_EQ(time, expectedTime);
}

}  // namespace
}  // namespace zorvat
