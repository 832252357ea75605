// The page "Bakiyeler" on Qt: it holds the order balances window of the main window's logic
// while that window exists, filling the page, and nothing otherwise.
#pragma once

#include <QWidget>

#include "base/signal.h"

namespace zorvat {

class TForm1;

class BalancesPageView : public QWidget {
 public:
  explicit BalancesPageView(TForm1& form, QWidget* parent = nullptr);

 private:
  void Embed();

  TForm1& form_;
  QWidget* embedded_ = nullptr;
  Subscription subscription_;
};

}  // namespace zorvat
