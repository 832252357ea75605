/*
 * Lays out the equivalents window: a wrapping label bound to parca above the grid, and below them
 * SepeteEkle with the basket icon and Kapat, pushed to the right.
 */
#include "ui/windows/equivalents_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogue/equivalents.h"
#include "ui/bindings.h"
#include "ui/grid.h"
#include "ui/icons.h"
#include "ui/look.h"

namespace zorvat {

EquivalentsWindow::EquivalentsWindow(TMuadilParcalar& form, QWidget* parent) : FormWindow(form, parent) {
  setFont(look::Tahoma(13));
  // Given the header's kDesignSize of 1100 by 460.
  DesignedAt(kDesignSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  auto* part = new QLabel(this);
  part->setFont(look::Tahoma(14, true));
  part->setWordWrap(true);
  Bind(part, form.parca);
  layout->addWidget(part);
  layout->addWidget(new Grid(form.cxGrid1DBTableView1, this), 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // WindowButton is called with 160 here and with 110 for Kapat.
  QPushButton* add = WindowButton(form.SepeteEkle, this, 160);
  add->setIcon(IconOfSymbol(Icon::Basket));
  buttons->addWidget(add);
  buttons->addWidget(WindowButton(form.Kapat, this, 110));
  layout->addLayout(buttons);
}

}  // namespace zorvat
