/*
 * Lays out the statement page: a thin strip with the checkbox bound to page.grafik, above a
 * vertical splitter holding the chart over the grid.
 */
#include "ui/windows/statement_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "account/statement_page.h"
#include "ui/bindings.h"
#include "ui/look.h"
#include "ui/windows/grid_page.h"
#include "ui/windows/statement_chart_view.h"

namespace zorvat {

StatementPageView::StatementPageView(StatementPage& page, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(8, 2, 8, 2);
  // The stretch before the checkbox pushes it to the strip's right end.
  strip->addStretch(1);
  auto* grafik = new QCheckBox(this);
  grafik->setFont(look::Tahoma(12));
  Bind(grafik, page.grafik);
  strip->addWidget(grafik);
  layout->addLayout(strip);

  // The user drags the line between them; a hidden chart leaves the grid the whole page.
  auto* splitter = new QSplitter(Qt::Vertical, this);
  // Dragging the divider cannot shrink either pane to nothing.
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(new StatementChartView(page, splitter));
  splitter->addWidget(new GridPageView(page.cxGridDBTableView4, page.cxGrid5, splitter));
  splitter->setStretchFactor(1, 1);
  // Extra height goes to the grid; 240 and 400 are only the starting sizes, and Qt scales them to
  // the splitter's real height.
  splitter->setSizes({240, 400});
  layout->addWidget(splitter, 1);
}

}  // namespace zorvat
