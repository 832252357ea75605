// The basket page on Qt, bound to its logic Sepet: the grid of the basket lines, the bar with
// the tick buttons and the overdue-account warning, and the bottom panel with the totals of
// the ticked lines and the buttons that send and save the basket.
#pragma once

#include <QWidget>

#include "base/signal.h"

namespace zorvat {

class BasketPage;

class BasketPageView : public QWidget {
 public:
  BasketPageView(BasketPage& sepet, QWidget* parent = nullptr);
  ~BasketPageView() override;

 private:
  QWidget* ChoiceBar();
  QWidget* AltPanel();

  BasketPage& basket_;
  Subscription gridSubscription_;
};

}  // namespace zorvat
