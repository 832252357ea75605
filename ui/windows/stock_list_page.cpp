#include "ui/windows/stock_list_page.h"

#include <QVBoxLayout>

#include "catalogue/stock_list.h"
#include "ui/grid.h"

namespace zorvat {

StockListPageView::StockListPageView(StockListPage& list, QWidget* parent) : QWidget(parent), list_(list) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The width rule goes by the main window, which has its new size before the grid does.
  list_.mainWindowWidth = [this] { return window()->width(); };
  layout->addWidget(new Grid(list_.cxGrid1DBTableView1, this));
}

StockListPageView::~StockListPageView() {
  list_.mainWindowWidth = [] { return 0; };
}

}  // namespace zorvat
