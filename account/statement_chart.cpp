#include "account/statement_chart.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "base/formats.h"
#include "protocol/memtable.h"

namespace zorvat {

namespace {

// Months counted from the year 0, so that consecutive months are consecutive numbers.
using MonthNumber = long;

// Throws std::out_of_range for a day outside the calendar, as CalendarDay does.
MonthNumber MonthOf(double daySerial) {
  const std::chrono::year_month_day day = CalendarDay(daySerial);
  return static_cast<int>(day.year()) * 12L + static_cast<unsigned>(day.month()) - 1;
}

double AmountAt(const Field* field, std::size_t row) {
  return field == nullptr || field->IsNullAt(row) ? 0.0 : field->FloatAt(row);
}

struct DatedRow {
  std::size_t row;
  MonthNumber month;
};

std::vector<DatedRow> DatedRows(const MemTable& EKSTRE) {
  std::vector<DatedRow> rows;
  const Field* tarih = EKSTRE.Active() ? EKSTRE.FindField("TARIH") : nullptr;
  if (tarih == nullptr) return rows;
  for (std::size_t row = 0; row < EKSTRE.RecordCount(); ++row) {
    if (tarih->IsNullAt(row)) continue;
    try {
      rows.push_back({row, MonthOf(tarih->FloatAt(row))});
    } catch (const std::out_of_range&) {
      // a date the grid shows as a number counts in no month
    }
  }
  return rows;
}

}  // namespace

std::vector<StatementMonth> StatementMonths(const MemTable& EKSTRE, double today) {
  const std::vector<DatedRow> rows = DatedRows(EKSTRE);
  MonthNumber last = MonthOf(today);
  for (const DatedRow& dated : rows) last = std::max(last, dated.month);
  const MonthNumber first = last - static_cast<MonthNumber>(kChartMonths) + 1;

  std::vector<StatementMonth> months(kChartMonths);
  for (std::size_t i = 0; i < kChartMonths; ++i) {
    const MonthNumber number = first + static_cast<MonthNumber>(i);
    months[i].year = static_cast<int>(number / 12);
    months[i].month = static_cast<unsigned>(number % 12) + 1;
  }
  const Field* borc = EKSTRE.Active() ? EKSTRE.FindField("BORC") : nullptr;
  const Field* alacak = EKSTRE.Active() ? EKSTRE.FindField("ALACAK") : nullptr;
  const Field* bakiye = EKSTRE.Active() ? EKSTRE.FindField("BAKIYE") : nullptr;
  for (const DatedRow& dated : rows) {
    // The rows come in the order the balance was carried in: a later row's balance stands
    // at the end of its month and of every month after it.
    const auto from = static_cast<std::size_t>(std::max(dated.month - first, 0L));
    for (std::size_t i = from; i < kChartMonths; ++i) months[i].bakiye = AmountAt(bakiye, dated.row);
    if (dated.month < first) continue;
    StatementMonth& month = months[static_cast<std::size_t>(dated.month - first)];
    month.borc += AmountAt(borc, dated.row);
    month.alacak += AmountAt(alacak, dated.row);
    if (!month.firstRow) month.firstRow = dated.row;
  }
  // Sums of cents show as cents, whatever the additions rounded away.
  for (StatementMonth& month : months) {
    month.borc = Yuvarla2(month.borc);
    month.alacak = Yuvarla2(month.alacak);
  }
  return months;
}

std::string MonthLabel(const StatementMonth& month) {
  static const char* const kNames[] = {"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                                       "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};
  return std::string(kNames[(month.month - 1) % 12]) + " " + std::to_string(month.year);
}

}  // namespace zorvat
