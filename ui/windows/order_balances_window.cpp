#include "ui/windows/order_balances_window.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "history/order_balances.h"
#include "ui/grid.h"
#include "ui/legend.h"
#include "ui/look.h"
#include "ui/windows/order_footer.h"

namespace zorvat {

namespace {

// The modal window stands 50 pixels from the screen's left and top edges and leaves a
// margin of 100 pixels across and 150 down.
constexpr int kCorner = 50;
constexpr int kScreenMarginWidth = 100;
constexpr int kScreenMarginHeight = 150;
}  // namespace

OrderBalancesWindow::OrderBalancesWindow(Tbakiyesiparisler& form, QWidget* parent)
    : FormWindow(form, parent), form_(form) {
  // The columns are laid out by the width of the screen the window is on.
  form_.screenWidth = [this] { return screen() != nullptr ? screen()->geometry().width() : 0; };
  setFont(look::Tahoma(13, true));
  Goster(form);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  // One widget stands for the grid cxGrid2 and its view; it bears the view's name.
  layout->addWidget(new Grid(form.cxGridDBTableView1, this), 1);

  layout->addWidget(OrderFooter(form, this));

  // The status legend between the buttons leaves the lines their height; in the page the
  // main window's own legend stands right under it.
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(WindowButton(form.Button2, this));
  if (form.Use() != BalancesUse::Page) buttons->addWidget(new StateDescription(this));
  buttons->addStretch();
  buttons->addWidget(WindowButton(form.Button1, this));
  layout->addLayout(buttons);
}

// The embedded window's logic outlives it.
OrderBalancesWindow::~OrderBalancesWindow() {
  form_.screenWidth = [] { return 0; };
}

void OrderBalancesWindow::Goster(Tbakiyesiparisler& form) {
  switch (form.Use()) {
    case BalancesUse::Modal: {
      const QRect screenArea = ScreenArea(*this);
      setGeometry(screenArea.left() + kCorner, screenArea.top() + kCorner, screenArea.width() - kScreenMarginWidth,
                  screenArea.height() - kScreenMarginHeight);
      return;
    }
    case BalancesUse::CustomerList:
      setWindowState(Qt::WindowMaximized);
      return;
    case BalancesUse::Page:
      // A part of the page: no frame of its own.
      setWindowFlags(Qt::Widget);
      return;
  }
}

}  // namespace zorvat
