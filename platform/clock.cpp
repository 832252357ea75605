/*
 * Converts the machine's local broken-down time to a day serial with chrono calendar arithmetic,
 * using each platform's reentrant localtime variant.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace zorvat {

double LocalNow() {
  using namespace std::chrono;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  constexpr sys_days kDayZero = sys_days{year{1899} / December / 30};
  const sys_days day{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                     static_cast<unsigned>(local.tm_mday)};
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  // For 1 January 1900 at 12:00, the day difference is 2 and 43200 seconds add 0.5, giving 2.5.
  return static_cast<double>((day - kDayZero).count()) + seconds / 86400.0;
}

}  // namespace zorvat
