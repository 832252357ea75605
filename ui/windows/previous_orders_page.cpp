#include "ui/windows/previous_orders_page.h"

#include <QVBoxLayout>

#include "history/previous_orders_page.h"
#include "ui/grid.h"

namespace zorvat {

PreviousOrdersPageView::PreviousOrdersPageView(PreviousOrdersPage& page, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // One widget stands for the grid cxGrid3 and its view; it bears the view's name.
  auto* grid = new Grid(page.cxGridDBTableView2, this);
  grid->setEnabled(page.cxGrid3.Enabled());
  gridSubscription_ = page.cxGrid3.Changed.Connect([&page, grid] { grid->setEnabled(page.cxGrid3.Enabled()); });
  layout->addWidget(grid, 1);
}

}  // namespace zorvat
