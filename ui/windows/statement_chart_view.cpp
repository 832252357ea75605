#include "ui/windows/statement_chart_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>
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
const QColor kGrid(225, 225, 225);
const QColor kAxis(90, 90, 90);
constexpr double kGap = 6;

QFont AxisFont() { return look::Tahoma(11); }
QFont LegendFont() { return look::Tahoma(12); }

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
// with the user's thousands separator.
class AmountScale {
 public:
  explicit AmountScale(const std::vector<double>& values) {
    const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
    const double low = values.empty() ? 0 : std::min(0.0, *smallest);
    const double high = values.empty() ? 0 : std::max(0.0, *largest);
    step_ = high > low ? RoundStep(high - low) : 1;
    first_ = std::floor(low / step_) * step_;
    last_ = std::max(std::ceil(high / step_) * step_, first_ + step_);
    // Steps of a fraction of a lira (2,5 or an account of a few kuruş) keep the kuruş, so
    // that every label reads what it marks.
    const char* format = step_ != std::floor(step_) ? "#,##0.00" : "#,##0";
    for (double tick = first_; tick <= last_ + step_ / 2; tick += step_) {
      ticks_.push_back({tick, Q(FormatFloat(format, tick))});
    }
  }

  struct Tick {
    double value;
    QString label;
  };
  const std::vector<Tick>& Ticks() const { return ticks_; }

  double Y(double value, const QRectF& plot) const {
    return plot.bottom() - (value - first_) / (last_ - first_) * plot.height();
  }

  int LabelWidth(const QFontMetrics& metrics) const {
    int widest = 0;
    for (const Tick& tick : ticks_) widest = std::max(widest, metrics.horizontalAdvance(tick.label));
    return widest;
  }

 private:
  double first_ = 0;
  double last_ = 1;
  double step_ = 1;
  std::vector<Tick> ticks_;
};

std::vector<double> Amounts(const std::vector<StatementMonth>& months) {
  std::vector<double> amounts;
  for (const StatementMonth& month : months) amounts.insert(amounts.end(), {month.borc, month.alacak});
  return amounts;
}

std::vector<double> Balances(const std::vector<StatementMonth>& months) {
  std::vector<double> balances;
  for (const StatementMonth& month : months) balances.push_back(month.bakiye);
  return balances;
}

struct LegendEntry {
  const char* name;
  QColor colour;
  bool line;
};
const LegendEntry kLegend[] = {{"Borç", kDebit, false}, {"Alacak", kCredit, false}, {"Bakiye", kBalance, true}};
constexpr double kLegendMark = 14;

// The legend in one row centred over the given width: a swatch (a line for the balance) and
// the name of each.
void DrawLegend(QPainter& painter, double width) {
  const QFontMetrics metrics(painter.font());
  double rowWidth = 0;
  for (const LegendEntry& entry : kLegend) {
    rowWidth += kLegendMark + kGap / 2 + metrics.horizontalAdvance(QString::fromUtf8(entry.name)) + 3 * kGap;
  }
  double x = (width - rowWidth + 3 * kGap) / 2;
  const double middle = kGap + metrics.height() / 2.0;
  for (const LegendEntry& entry : kLegend) {
    if (entry.line) {
      painter.setPen(QPen(entry.colour, 2.5));
      painter.drawLine(QPointF(x, middle), QPointF(x + kLegendMark, middle));
    } else {
      painter.fillRect(QRectF(x + 1, middle - 6, 12, 12), entry.colour);
    }
    const QString name = QString::fromUtf8(entry.name);
    painter.setPen(kAxis);
    painter.drawText(QPointF(x + kLegendMark + kGap / 2, kGap + metrics.ascent()), name);
    x += kLegendMark + kGap / 2 + metrics.horizontalAdvance(name) + 3 * kGap;
  }
}

}  // namespace

// Where everything stands for the widget's size and the months it draws.
struct StatementChartView::Layout {
  AmountScale amounts;
  AmountScale balances;
  QRectF plot;
  double slot = 0;

  QRectF Slot(std::size_t month) const {
    return QRectF(plot.left() + static_cast<double>(month) * slot, plot.top(), slot, plot.height());
  }
};

StatementChartView::StatementChartView(StatementPage& page, QWidget* parent) : QWidget(parent), page_(page) {
  setMinimumHeight(200);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  Bind(this, page_.chart);
  monthsSubscription_ = page_.chart.Changed.Connect([this] { update(); });
}

StatementChartView::Layout StatementChartView::Lay() const {
  const std::vector<StatementMonth>& months = page_.chart.Months();
  Layout layout{AmountScale(Amounts(months)), AmountScale(Balances(months)), {}, 0};
  const QFontMetrics axis(AxisFont());
  const QFontMetrics legend(LegendFont());
  const double left = kGap + layout.amounts.LabelWidth(axis) + kGap;
  const double right = kGap + layout.balances.LabelWidth(axis) + kGap;
  const double top = kGap + legend.height() + 2 * kGap;
  const double bottom = kGap + axis.height() + kGap;
  layout.plot = QRectF(left, top, std::max(1.0, width() - left - right), std::max(1.0, height() - top - bottom));
  layout.slot = layout.plot.width() / static_cast<double>(std::max<std::size_t>(months.size(), 1));
  return layout;
}

QRect StatementChartView::MonthSlot(std::size_t month) const { return Lay().Slot(month).toRect(); }

std::optional<std::size_t> StatementChartView::MonthAt(QPoint point) const {
  const Layout layout = Lay();
  if (!layout.plot.contains(point)) return std::nullopt;
  const auto month = static_cast<std::size_t>((point.x() - layout.plot.left()) / layout.slot);
  if (month >= page_.chart.Months().size()) return std::nullopt;
  return month;
}

QString StatementChartView::MonthTip(std::size_t month) const {
  const StatementMonth& shown = page_.chart.Months().at(month);
  return Q(MonthLabel(shown)) + "\nBorç: " + Amount(shown.borc) + "\nAlacak: " + Amount(shown.alacak) +
         "\nBakiye: " + Amount(shown.bakiye);
}

bool StatementChartView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  if (const std::optional<std::size_t> month = MonthAt(help->pos())) {
    QToolTip::showText(help->globalPos(), MonthTip(*month), this, MonthSlot(*month));
  } else {
    QToolTip::hideText();
    event->ignore();
  }
  return true;
}

void StatementChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  if (const std::optional<std::size_t> month = MonthAt(event->position().toPoint())) page_.AyaGit(*month);
}

void StatementChartView::paintEvent(QPaintEvent*) {
  const std::vector<StatementMonth>& months = page_.chart.Months();
  const Layout layout = Lay();
  const QRectF& plot = layout.plot;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);

  painter.setFont(LegendFont());
  DrawLegend(painter, width());

  // The amount ticks: grid lines across the plot, their labels at the left; the balance's
  // labels at the right in the line's colour.
  painter.setFont(AxisFont());
  const QFontMetrics axis(painter.font());
  for (const auto& tick : layout.amounts.Ticks()) {
    const double y = layout.amounts.Y(tick.value, plot);
    painter.setPen(kGrid);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(kAxis);
    painter.drawText(QRectF(0, y - axis.height(), plot.left() - kGap, 2 * axis.height()),
                     Qt::AlignRight | Qt::AlignVCenter, tick.label);
  }
  painter.setPen(kBalance);
  for (const auto& tick : layout.balances.Ticks()) {
    const double y = layout.balances.Y(tick.value, plot);
    painter.drawText(QRectF(plot.right() + kGap, y - axis.height(), width(), 2 * axis.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, tick.label);
  }

  // The months: two bars each from zero, the label below; a label that would run into its
  // neighbours is left to every other month.
  const bool everyOther = axis.horizontalAdvance("Ağu 2026") + kGap > layout.slot;
  const double zero = layout.amounts.Y(0, plot);
  const double bar = layout.slot * 0.3;
  for (std::size_t i = 0; i < months.size(); ++i) {
    const QRectF slot = layout.Slot(i);
    const double middle = slot.center().x();
    painter.fillRect(QRectF(QPointF(middle - bar, zero), QPointF(middle, layout.amounts.Y(months[i].borc, plot))).normalized(), kDebit);
    painter.fillRect(QRectF(QPointF(middle, zero), QPointF(middle + bar, layout.amounts.Y(months[i].alacak, plot))).normalized(), kCredit);
    if (everyOther && (months.size() - 1 - i) % 2 != 0) continue;
    painter.setPen(kAxis);
    painter.drawText(QRectF(slot.left() - layout.slot, plot.bottom() + kGap, 3 * layout.slot, axis.height()),
                     Qt::AlignHCenter | Qt::AlignTop, Q(MonthLabel(months[i])));
  }

  // The axes: the amounts' at the left and along zero, the balance's at the right.
  painter.setPen(kAxis);
  painter.drawLine(plot.topLeft(), plot.bottomLeft());
  painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
  painter.setPen(QPen(kBalance, 1));
  painter.drawLine(plot.topRight(), plot.bottomRight());

  // The balance at each month's end, a point in the middle of its month.
  QPainterPath line;
  for (std::size_t i = 0; i < months.size(); ++i) {
    const QPointF point(layout.Slot(i).center().x(), layout.balances.Y(months[i].bakiye, plot));
    i == 0 ? line.moveTo(point) : line.lineTo(point);
  }
  painter.setPen(QPen(kBalance, 2.5));
  painter.drawPath(line);
  painter.setBrush(kBalance);
  for (std::size_t i = 0; i < months.size(); ++i) {
    painter.drawEllipse(QPointF(layout.Slot(i).center().x(), layout.balances.Y(months[i].bakiye, plot)), 3, 3);
  }
}

}  // namespace zorvat
