#include "ui/windows/grid_page.h"

#include <QVBoxLayout>

#include "controls/controls.h"
#include "ui/grid.h"

namespace zorvat {

GridPageView::GridPageView(GridView& view, ControlState& grid, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // One widget stands for the grid and its view; it bears the view's name.
  auto* widget = new Grid(view, this);
  widget->setEnabled(grid.Enabled());
  gridSubscription_ = grid.Changed.Connect([&grid, widget] { widget->setEnabled(grid.Enabled()); });
  layout->addWidget(widget, 1);
}

}  // namespace zorvat
