#include "ui/windows/statement_chart_view.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QCursor>
#include <QLineSeries>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "account/statement_page.h"
#include "base/formats.h"
#include "ui/bindings.h"
#include "ui/look.h"
#include "ui/qt_text.h"

namespace zorvat {

namespace {

const QColor kDebit = look::kRedHeader;
const QColor kCredit(46, 139, 87);
const QColor kBalance = look::kTabBackground;

// The amount as the statement shows it, with the user's separators.
QString Amount(double value) { return Q(FormatFloat(MoneyFormat, value)); }

// A step of 1, 2, 2.5 or 5 times a power of ten that divides the span into about four.
double RoundStep(double span) {
  const double rough = span / 4;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

// An amount axis from 0 (or below it) over every value, its ticks at round amounts labelled
// with the user's thousands separator: the toolkit's own labels know no separators.
QCategoryAxis* AmountAxis(const std::vector<double>& values) {
  const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
  const double low = std::min(0.0, *smallest);
  const double high = std::max(0.0, *largest);
  const double step = high > low ? RoundStep(high - low) : 1;
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setLabelsFont(look::Tahoma(11));
  const double first = std::floor(low / step) * step;
  const double last = std::ceil(high / step) * step;
  axis->setRange(first, std::max(last, first + step));
  // Steps of a fraction of a lira (2,5 or an account of a few kuruş) keep the kuruş, so that
  // every label reads what it marks.
  const char* format = step != std::floor(step) ? "#,##0.00" : "#,##0";
  for (double tick = first; tick <= std::max(last, first + step) + step / 2; tick += step) {
    axis->append(Q(FormatFloat(format, tick)), tick);
  }
  return axis;
}

QBarSet* MonthBars(const char* name, QColor colour, const std::vector<StatementMonth>& months,
                   double StatementMonth::*amount) {
  auto* bars = new QBarSet(QString::fromUtf8(name));
  bars->setColor(colour);
  bars->setBorderColor(colour);
  for (const StatementMonth& month : months) bars->append(month.*amount);
  return bars;
}

void ShowAmount(const StatementMonth& month, const char* what, double amount) {
  QToolTip::showText(QCursor::pos(), Q(MonthLabel(month)) + "\n" + QString::fromUtf8(what) + ": " + Amount(amount));
}

// The month of a point on the line: its nearest month.
std::size_t MonthAt(double x) {
  return static_cast<std::size_t>(std::clamp(std::lround(x), 0L, static_cast<long>(kChartMonths) - 1));
}

}  // namespace

StatementChartView::StatementChartView(StatementPage& page, QWidget* parent) : QChartView(parent), page_(page) {
  setRenderHint(QPainter::Antialiasing);
  setMinimumHeight(200);
  Bind(this, page_.chart);
  monthsSubscription_ = page_.chart.Changed.Connect([this] { Redraw(); });
  Redraw();
}

void StatementChartView::Redraw() {
  const std::vector<StatementMonth>& months = page_.chart.Months();
  auto* chart = new QChart;
  chart->setFont(look::Tahoma(12));
  chart->legend()->setFont(look::Tahoma(12));
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->setMargins(QMargins(4, 0, 4, 0));

  QBarSet* debit = MonthBars("Borç", kDebit, months, &StatementMonth::borc);
  QBarSet* credit = MonthBars("Alacak", kCredit, months, &StatementMonth::alacak);
  auto* bars = new QBarSeries;
  bars->append(debit);
  bars->append(credit);
  auto* balance = new QLineSeries;
  balance->setName(QStringLiteral("Bakiye"));
  balance->setPen(QPen(kBalance, 2.5));
  balance->setPointsVisible(true);
  QStringList labels;
  std::vector<double> amounts;
  std::vector<double> balances;
  for (std::size_t i = 0; i < months.size(); ++i) {
    labels << Q(MonthLabel(months[i]));
    balance->append(static_cast<double>(i), months[i].bakiye);
    amounts.insert(amounts.end(), {months[i].borc, months[i].alacak});
    balances.push_back(months[i].bakiye);
  }
  chart->addSeries(bars);
  chart->addSeries(balance);

  auto* monthsAxis = new QBarCategoryAxis;
  monthsAxis->append(labels);
  monthsAxis->setLabelsFont(look::Tahoma(11));
  chart->addAxis(monthsAxis, Qt::AlignBottom);
  bars->attachAxis(monthsAxis);
  balance->attachAxis(monthsAxis);
  QCategoryAxis* amountAxis = AmountAxis(amounts);
  chart->addAxis(amountAxis, Qt::AlignLeft);
  bars->attachAxis(amountAxis);
  QCategoryAxis* balanceAxis = AmountAxis(balances);
  balanceAxis->setLinePenColor(kBalance);
  balanceAxis->setLabelsColor(kBalance);
  balanceAxis->setGridLineVisible(false);
  chart->addAxis(balanceAxis, Qt::AlignRight);
  balance->attachAxis(balanceAxis);

  WireBars(debit, "Borç", &StatementMonth::borc);
  WireBars(credit, "Alacak", &StatementMonth::alacak);
  connect(balance, &QLineSeries::hovered, this, [this](const QPointF& point, bool entered) {
    if (!entered) return QToolTip::hideText();
    const StatementMonth& month = page_.chart.Months().at(MonthAt(point.x()));
    ShowAmount(month, "Bakiye", month.bakiye);
  });
  connect(balance, &QLineSeries::clicked, this, [this](const QPointF& point) { page_.AyaGit(MonthAt(point.x())); });

  QChart* old = this->chart();
  setChart(chart);
  delete old;
}

void StatementChartView::WireBars(QBarSet* bars, const char* what, double StatementMonth::*amount) {
  connect(bars, &QBarSet::hovered, this, [this, what, amount](bool entered, int index) {
    if (!entered) return QToolTip::hideText();
    const StatementMonth& month = page_.chart.Months().at(static_cast<std::size_t>(index));
    ShowAmount(month, what, month.*amount);
  });
  connect(bars, &QBarSet::clicked, this, [this](int index) { page_.AyaGit(static_cast<std::size_t>(index)); });
}

}  // namespace zorvat
