// The time of this machine, as the client's dates travel: a day serial in local time (days
// since 30 December 1899, the fraction being the time of day).
#pragma once

namespace zorvat {

double LocalNow();

}  // namespace zorvat
