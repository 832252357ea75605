/*
 * Shows an ItemListPage as a grid page and lends its logic the screen width through screenWidth
 * for as long as the view exists.
 */
#include "ui/windows/item_list_page.h"

#include <QScreen>

#include "catalogue/item_list_page.h"

namespace zorvat {

ItemListPageView::ItemListPageView(ItemListPage& list, QWidget* parent)
    : GridPageView(list.view, list.grid, parent), list_(list) {
  list_.screenWidth = [this] { return screen()->geometry().width(); };
}

ItemListPageView::~ItemListPageView() {
  // A function that returns 0 and captures nothing replaces the one that captures this.
  list_.screenWidth = [] { return 0; };
}

}  // namespace zorvat
