// The statement by month for its chart: bought, paid and the balance at each month's end,
// from the statement's own rows.
#include "account/statement_chart.h"

#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "account/statement_page.h"
#include "protocol/table_codec.h"

namespace zorvat {
namespace {

// Counts days from 30 December 1899, so Day(1899, 12, 31) is 1 and Day(1900, 1, 1) is 2; these
// whole-day numbers serve as TARIH values and as "today".
double Day(int y, unsigned m, unsigned d) {
  using namespace std::chrono;
  return static_cast<double>((sys_days{year{y} / month{m} / day{d}} - sys_days{year{1899} / December / 30}).count());
}

// borc and alacak are raw JSON text, so a case can pass "null" for an empty amount.
struct Movement {
  std::optional<double> tarih;  // none: a row without a date
  const char* borc;
  const char* alacak;
};

// A statement of the server's columns with its balances carried as the page carries them.
void Statement(const std::vector<Movement>& movements, MemTable& table) {
  // Each row has CARINO 7, TURADI "Satış Faturası", EVRAK "E", KUR "TL", BAKIYE 0, D "", IDNO 1
  // and ACIKLAMA "", and differs only in its date and amounts. The date is cut to whole days by
  // the cast to long.
  std::string rows;
  for (const Movement& m : movements) {
    if (!rows.empty()) rows += ",";
    rows += "[7," + (m.tarih ? std::to_string(static_cast<long>(*m.tarih)) : std::string("null")) +
            ",\"Satış Faturası\",\"E\"," + m.borc + "," + m.alacak + ",\"TL\",0,\"\",1,\"\"]";
  }
  LoadTableObject(
      TableObject::FromJson(
          R"({"columns":[{"name":"CARINO","type":"int32"},{"name":"TARIH","type":"date"},)"
          R"({"name":"TURADI","type":"string"},{"name":"EVRAK","type":"string"},{"name":"BORC","type":"float"},)"
          R"({"name":"ALACAK","type":"float"},{"name":"KUR","type":"string"},{"name":"BAKIYE","type":"float"},)"
          R"({"name":"D","type":"string"},{"name":"IDNO","type":"int32"},{"name":"ACIKLAMA","type":"string"}],)"
          R"("rows":[)" +
          rows + "]}"),
      table, ColumnRule::KeepPrescribed);
  // The BAKIYE column is computed only after loading; the last test relies on it, since it
  // compares the chart's final balance with the table's last BAKIYE.
  EkstreBakiyeHesapla(table);
}

// today fixes the window of months. firstMonth and lastMonth are the labels expected at both ends,
// and months lists only the months worth checking.
struct MonthCase {
  const char* what;
  std::vector<Movement> movements;
  double today;
  const char* firstMonth;
  const char* lastMonth;
  // Some months by their label: the expected month, year and month left to the label.
  std::map<std::string, StatementMonth> months;
};

class StatementMonthsTest : public testing::TestWithParam<MonthCase> {};

TEST_P(StatementMonthsTest, SumsEachMonthAndCarriesTheBalance) {
  const MonthCase& c = GetParam();
  MemTable table;
  Statement(c.movements, table);
  const std::vector<StatementMonth> months = StatementMonths(table, c.today);
  // Every case expects the same number of months: twelve, as the label ranges show (for example
  // Nis 2025 to Mar 2026).
  ASSERT_EQ(months.size(), kChartMonths);
  EXPECT_EQ(MonthLabel(months.front()), c.firstMonth);
  EXPECT_EQ(MonthLabel(months.back()), c.lastMonth);
  // Each listed label must match a month in the result, and all four fields are compared. firstRow
  // is the index of the month's first statement row, or nullopt when the month has none.
  for (const auto& [label, expected] : c.months) {
    bool found = false;
    for (const StatementMonth& month : months) {
      if (MonthLabel(month) != label) continue;
      found = true;
      EXPECT_EQ(month.borc, expected.borc) << label;
      EXPECT_EQ(month.alacak, expected.alacak) << label;
      EXPECT_EQ(month.bakiye, expected.bakiye) << label;
      EXPECT_EQ(month.firstRow, expected.firstRow) << label;
    }
    EXPECT_TRUE(found) << label;
  }
}

// Fills only the four compared fields; the month and year are left at their defaults because the
// map key already names the month.
StatementMonth Month(double borc, double alacak, double bakiye, std::optional<std::size_t> firstRow) {
  StatementMonth month;
  month.borc = borc;
  month.alacak = alacak;
  month.bakiye = bakiye;
  month.firstRow = firstRow;
  return month;
}

// Worked traces: in case 3 the 500 from June 2024 falls before the window and only opens Şub 2025
// at 500. In case 5 the balance runs -40, then +1000 from the undated row, then +0.1, giving
// 960.1. In case 6 the doubles are compared exactly, so thirty additions of 0.1 must give exactly
// 3. Names are "Case" plus the index because the descriptions hold spaces.
INSTANTIATE_TEST_SUITE_P(
    Statements, StatementMonthsTest,
    testing::Values(
        MonthCase{"a month without movements is 0 and carries the balance",
                  {{Day(2026, 1, 5), "100", "0"}, {Day(2026, 3, 2), "0", "30"}},
                  Day(2026, 3, 20),
                  "Nis 2025",
                  "Mar 2026",
                  {{"Oca 2026", Month(100, 0, 100, 0)},
                   {"Şub 2026", Month(0, 0, 100, std::nullopt)},
                   {"Mar 2026", Month(0, 30, 70, 1)},
                   {"Ara 2025", Month(0, 0, 0, std::nullopt)}}},
        MonthCase{"the last day of a month counts in that month",
                  {{Day(2026, 1, 31), "10.5", "0"}, {Day(2026, 2, 1), "1", "0"}, {Day(2026, 2, 28), "0", "0.5"}},
                  Day(2026, 2, 28),
                  "Mar 2025",
                  "Şub 2026",
                  {{"Oca 2026", Month(10.5, 0, 10.5, 0)}, {"Şub 2026", Month(1, 0.5, 11, 1)}}},
        MonthCase{"rows older than a year only carry their balance in",
                  {{Day(2024, 6, 1), "500", "0"}, {Day(2025, 12, 1), "0", "200"}},
                  Day(2026, 1, 15),
                  "Şub 2025",
                  "Oca 2026",
                  {{"Şub 2025", Month(0, 0, 500, std::nullopt)},
                   {"Ara 2025", Month(0, 200, 300, 1)},
                   {"Oca 2026", Month(0, 0, 300, std::nullopt)}}},
        MonthCase{"a statement that goes past today ends with its last month",
                  {{Day(2026, 1, 10), "1", "0"}, {Day(2026, 4, 10), "2", "0"}},
                  Day(2026, 1, 20),
                  "May 2025",
                  "Nis 2026",
                  {{"Nis 2026", Month(2, 0, 3, 1)}}},
        MonthCase{"an empty amount counts as 0 and a row without a date in no month",
                  {{Day(2026, 5, 1), "null", "40"}, {std::nullopt, "1000", "0"}, {Day(2026, 5, 9), "0.1", "null"}},
                  Day(2026, 5, 9),
                  "Haz 2025",
                  "May 2026",
                  {{"May 2026", Month(0.1, 40, 960.1, 0)}}},
        MonthCase{"cents add up to cents",
                  std::vector<Movement>(30, {Day(2026, 7, 3), "0.1", "0"}),
                  Day(2026, 7, 3),
                  "Ağu 2025",
                  "Tem 2026",
                  {{"Tem 2026", Month(3, 0, 3, 0)}}},
        MonthCase{"no movements: twelve empty months up to today",
                  {},
                  Day(2026, 12, 13),
                  "Oca 2026",
                  "Ara 2026",
                  {{"Haz 2026", Month(0, 0, 0, std::nullopt)}}}),
    [](const testing::TestParamInfo<MonthCase>& info) { return "Case" + std::to_string(info.index); });

// The balance line ends where the grid does: at the last row's balance.
TEST(StatementMonthsTest, TheLastMonthsBalanceIsTheGridsLast) {
  MemTable table;
  // 1234.56 - 1000.01 = 234.55, compared exactly both with the grid's last BAKIYE and with the
  // literal.
  Statement({{Day(2026, 8, 1), "1234.56", "0"}, {Day(2026, 8, 30), "0", "1000.01"}}, table);
  const std::vector<StatementMonth> months = StatementMonths(table, Day(2026, 8, 31));
  EXPECT_EQ(months.back().bakiye, table.FieldByName("BAKIYE").FloatAt(1));
  EXPECT_EQ(months.back().bakiye, 234.55);
}

TEST(StatementMonthsTest, AClosedTableGivesTwelveEmptyMonths) {
  // A default-constructed table holds no data, yet the window of twelve months still ends at
  // today's month, and every month is zero.
  const MemTable closed;
  const std::vector<StatementMonth> months = StatementMonths(closed, Day(2026, 3, 1));
  ASSERT_EQ(months.size(), kChartMonths);
  EXPECT_EQ(MonthLabel(months.back()), "Mar 2026");
  for (const StatementMonth& month : months) EXPECT_EQ(month.borc + month.alacak + month.bakiye, 0);
}

}  // namespace
}  // namespace zorvat
