#include "ui/windows/order_detail_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "history/order_detail.h"
#include "ui/bindings.h"
#include "ui/grid.h"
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

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(
      OrderInformation({form._sipdurun, form._teslimcinsi, form._kargocinsi, form._kargo, form._veren}, this));
  bottom->addWidget(OrderMessages(form._sizin, form._bizim, this), 1);
  bottom->addWidget(
      OrderTotals({form.aratoplaml, form.indiriml, form.nettutarl, form.vergil, form.geneltoplaml}, this));
  layout->addLayout(bottom);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(WindowButton(form.Button2, this));
  buttons->addStretch();
  buttons->addWidget(WindowButton(form.Button1, this));
  layout->addLayout(buttons);
}

}  // namespace zorvat
