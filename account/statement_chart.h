// The account statement's chart: what the customer bought (Borç) and paid (Alacak) in each of
// the last twelve months and where his balance stood at each month's end, taken from the
// statement's own rows (no call of its own), in a pane the user shows or hides.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controls/controls.h"

namespace zorvat {

class MemTable;

inline constexpr std::size_t kChartMonths = 12;

struct StatementMonth {
  int year = 0;
  unsigned month = 0;  // 1 to 12
  double borc = 0;
  double alacak = 0;
  // The balance after the month's last movement; a month without movements carries the
  // one before it (0 before the first).
  double bakiye = 0;
  // The month's first row in the statement; none for a month without movements.
  std::optional<std::size_t> firstRow;

  bool operator==(const StatementMonth&) const = default;
};

// The twelve months up to the later of today's month and the month of the statement's last
// dated row, oldest first, from TARIH, BORC, ALACAK and BAKIYE (the balance the statement
// carries, see EkstreBakiyeHesapla). An empty amount counts as 0; a row without a date counts
// in no month. A closed table gives twelve empty months.
std::vector<StatementMonth> StatementMonths(const MemTable& EKSTRE, double today);

// "Oca 2026": the month as the chart's axis names it.
std::string MonthLabel(const StatementMonth& month);

// The chart pane: visible while the user wants it, drawing the months of the last load.
class StatementChart : public ControlState {
 public:
  using ControlState::ControlState;

  const std::vector<StatementMonth>& Months() const { return months_; }
  void SetMonths(std::vector<StatementMonth> months) { Assign(months_, std::move(months)); }

 private:
  std::vector<StatementMonth> months_ = std::vector<StatementMonth>(kChartMonths);
};

}  // namespace zorvat
