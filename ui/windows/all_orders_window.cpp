/*
 * Places the order window 50 pixels in from the screen area's top left corner and sizes it from
 * that area, with the grid over a row of two buttons pushed apart.
 */
#include "ui/windows/all_orders_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "history/all_orders.h"
#include "ui/grid.h"
#include "ui/look.h"

namespace zorvat {

namespace {

constexpr int kCorner = 50;
constexpr int kScreenMarginWidth = 100;
constexpr int kScreenMarginHeight = 150;
}  // namespace

AllOrdersWindow::AllOrdersWindow(Ttumsiparisler& form, QWidget* parent) : FormWindow(form, parent) {
  setFont(look::Tahoma(13, true));
  const QRect screenArea = ScreenArea(*this);
  // A 1920 × 1040 area at (0, 0) gives a window at (50, 50) of 1820 × 890, leaving 50 pixels at
  // the right and 100 below.
  setGeometry(screenArea.left() + kCorner, screenArea.top() + kCorner, screenArea.width() - kScreenMarginWidth,
              screenArea.height() - kScreenMarginHeight);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  // One widget stands for the grid cxGrid1 and its view; it bears the view's name.
  layout->addWidget(new Grid(form.cxGridDBTableView1, this), 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(WindowButton(form.Button2, this));
  // Button2 stands at the left, Button1 at the right.
  buttons->addStretch();
  buttons->addWidget(WindowButton(form.Button1, this));
  layout->addLayout(buttons);
}

}  // namespace zorvat
