// A page that is one grid filling it, as "Önceki Siparişler" and "Cari Ekstre": the grid's
// view drawn, and the grid control's enabled state followed (off while a load runs).
#pragma once

#include <QWidget>

#include "base/signal.h"

namespace zorvat {

class ControlState;
class GridView;

class GridPageView : public QWidget {
 public:
  GridPageView(GridView& view, ControlState& grid, QWidget* parent = nullptr);

 private:
  Subscription gridSubscription_;
};

}  // namespace zorvat
