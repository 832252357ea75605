#include "ui/windows/stock_movements_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "catalogue/stock_movements.h"
#include "ui/grid.h"
#include "ui/look.h"

namespace zorvat {

StockMovementsWindow::StockMovementsWindow(Thareket_stok& form, QWidget* parent) : FormWindow(form, parent) {
  setFont(look::Tahoma(13, true));
  DesignedAt(kDesignSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 8);
  // One widget stands for the grid cxGrid1 and its view; it bears the view's name.
  layout->addWidget(new Grid(form.cxGrid1DBTableView1, this), 1);
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(8, 0, 8, 0);
  bar->addStretch();
  bar->addWidget(WindowButton(form.Button1, this));
  layout->addLayout(bar);
  // The grid measures its texts now: the amounts and their footers get their whole width.
  form.FitColumns();
}

}  // namespace zorvat
