#include "base/clock.h"

#include <ctime>

namespace zorvat {

namespace {

using namespace std::chrono;

// The Julian day of 1 January 1970 and of 30 December 1899, each at midnight.
constexpr milliseconds kUnixEpochJulian{210866760000000};
constexpr double kDayZeroJulian = 2415018.5;

// How far the zone's clock is ahead of UTC at the second.
seconds ZoneOffset(std::time_t second) {
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &second);
#else
  localtime_r(&second, &local);
#endif
  const sys_days day{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                     static_cast<unsigned>(local.tm_mday)};
  const sys_seconds wall = day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
  return wall.time_since_epoch() - seconds{second};
}

}  // namespace

double LocalDaySerial(system_clock::time_point when) {
  const milliseconds utc = floor<milliseconds>(when.time_since_epoch());
  const milliseconds local = utc + ZoneOffset(floor<seconds>(utc).count());
  return static_cast<double>((local + kUnixEpochJulian).count()) / 86400000.0 - kDayZeroJulian;
}

double LocalNow() { return LocalDaySerial(floor<seconds>(system_clock::now())); }

}  // namespace zorvat
