// The pages "Yeni Stoklar" and "Kampanyalı Stoklar": one grid each, whose column widths go by
// the width of the screen the window is on.
#pragma once

#include "ui/windows/grid_page.h"

namespace zorvat {

class ItemListPage;

class ItemListPageView : public GridPageView {
 public:
  explicit ItemListPageView(ItemListPage& list, QWidget* parent = nullptr);
  ~ItemListPageView() override;

 private:
  ItemListPage& list_;
};

}  // namespace zorvat
