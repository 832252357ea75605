#include "ui/windows/order_detail_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "history/order_detail.h"
#include "ui/grid.h"
#include "ui/icons.h"
#include "ui/look.h"
#include "ui/windows/order_footer.h"

namespace zorvat {

namespace {

// The window leaves the screen a margin of 100 pixels across and 150 down.
constexpr int kScreenMarginWidth = 100;
constexpr int kScreenMarginHeight = 150;
}  // namespace

OrderDetailWindow::OrderDetailWindow(Tayrinti_siparis& form, QWidget* parent) : FormWindow(form, parent) {
  setFont(look::Tahoma(13, true));
  const QRect screenArea = ScreenArea(*this);
  resize(screenArea.width() - kScreenMarginWidth, screenArea.height() - kScreenMarginHeight);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  // One widget stands for the grid cxGrid2 and its view; it bears the view's name.
  layout->addWidget(new Grid(form.cxGridDBTableView1, this), 1);

  layout->addWidget(OrderFooter(form, this));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(WindowButton(form.Button2, this));
  QPushButton* again = WindowButton(form.TekrarSiparis, this, 170);
  again->setIcon(IconOfSymbol(Icon::Basket));
  buttons->addWidget(again);
  buttons->addStretch();
  buttons->addWidget(WindowButton(form.Button1, this));
  layout->addLayout(buttons);
}

}  // namespace zorvat
