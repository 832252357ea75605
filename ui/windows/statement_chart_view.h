// The statement's chart: bought (Borç) and paid (Alacak) per month as bars, the balance at
// each month's end as a line on its own scale; the amounts on hover, and a month clicked
// moves the statement's grid to it.
#pragma once

#include <QChartView>

#include "account/statement_chart.h"
#include "base/signal.h"

class QBarSet;

namespace zorvat {

class StatementPage;

class StatementChartView : public QChartView {
 public:
  explicit StatementChartView(StatementPage& page, QWidget* parent = nullptr);

 private:
  void Redraw();
  // The amount on hover, the grid to the month on a click.
  void WireBars(QBarSet* bars, const char* what, double StatementMonth::*amount);

  StatementPage& page_;
  Subscription monthsSubscription_;
};

}  // namespace zorvat
