// The local clock as a day serial, against the system's own conversion of its local time.
// Windows wants its headers in this order.
// clang-format off
#include <windows.h>
#include <oleauto.h>
// clang-format on

#include <cmath>
#include <string>

#include "base/clock.h"
#include "tests/windows/checks.h"

namespace zorvat::windows_checks {

void CheckClock() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  double system = 0;
  const bool converted = SystemTimeToVariantTime(&now, &system) != FALSE;
  const double ours = LocalNow();
  constexpr double kTwoSeconds = 2.0 / 86400.0;
  Check("local time as a day serial", converted && std::fabs(ours - system) < kTwoSeconds,
        std::to_string(ours) + ", the system says " + std::to_string(system));
}

}  // namespace zorvat::windows_checks
