// The time of this machine as a day serial in local time (days since 30 December 1899, the
// fraction being the time of day): the client's dates travel so, and the server stores so.
#pragma once

#include <chrono>

namespace zorvat {

// The instant in this machine's local time, to the millisecond. Computed as SQLite's
// julianday(..., 'localtime') - 2415018.5 computes it (whole milliseconds of the Julian day,
// the zone's offset of the instant's whole second), so the server's dates keep the values
// they had when its SQL computed them.
double LocalDaySerial(std::chrono::system_clock::time_point when);

// Now, to the second, as the client shows and sends it.
double LocalNow();

}  // namespace zorvat
