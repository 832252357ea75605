/*
 * Lays out the collection detail window: the grid takes all spare height, and a row beneath it
 * holds belgeyaz at the left and Button2 and Kapat at the right. Each of the three is built by
 * WindowButton with 130.
 */
#include "ui/windows/collection_detail_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "history/collection_detail.h"
#include "ui/grid.h"
#include "ui/look.h"

namespace zorvat {

namespace {

// The window's own size: a collection has a few entries.
constexpr int kWidth = 960;
constexpr int kHeight = 440;
}  // namespace

CollectionDetailWindow::CollectionDetailWindow(Tayrinti_tahsilat& form, QWidget* parent) : FormWindow(form, parent) {
  setFont(look::Tahoma(13, true));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(new Grid(form.cxGridDBTableView1, this), 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(WindowButton(form.belgeyaz, this, 130));
  buttons->addStretch();
  buttons->addWidget(WindowButton(form.Button2, this, 130));
  buttons->addWidget(WindowButton(form.Kapat, this, 130));
  layout->addLayout(buttons);
  // A fixed starting size from kWidth and kHeight, which is not derived from the content.
  resize(kWidth, kHeight);
}

}  // namespace zorvat
