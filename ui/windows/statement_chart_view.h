// The statement's chart: bought (Borç) and paid (Alacak) per month as bars, the balance at
// each month's end as a line on its own scale at the right; a month's amounts on hover, and
// a month clicked moves the statement's grid to it. The program draws it itself, so it looks
// the same on every system the program runs on.
#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>

#include "base/signal.h"

namespace zorvat {

class StatementPage;

class StatementChartView : public QWidget {
 public:
  explicit StatementChartView(StatementPage& page, QWidget* parent = nullptr);

  // The column of the plot a month's bars stand in, above its label.
  QRect MonthSlot(std::size_t month) const;
  std::optional<std::size_t> MonthAt(QPoint point) const;
  // "Ara 2025" with the month's Borç, Alacak and Bakiye: what hovering the month shows.
  QString MonthTip(std::size_t month) const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  struct Layout;
  Layout Lay() const;

  StatementPage& page_;
  Subscription monthsSubscription_;
};

}  // namespace zorvat
