// The page "Önceki Siparişler" on Qt, bound to its logic PreviousOrdersPage: the grid of the
// account's orders, with its menu.
#pragma once

#include <QWidget>

#include "base/signal.h"

namespace zorvat {

class PreviousOrdersPage;

class PreviousOrdersPageView : public QWidget {
 public:
  PreviousOrdersPageView(PreviousOrdersPage& page, QWidget* parent = nullptr);

 private:
  Subscription gridSubscription_;
};

}  // namespace zorvat
