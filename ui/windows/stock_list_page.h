// The stock list page on Qt: the grid of the last search, bound to its logic StockListPage.
#pragma once

#include <QWidget>

namespace zorvat {

class StockListPage;

class StockListPageView : public QWidget {
 public:
  StockListPageView(StockListPage& list, QWidget* parent = nullptr);
  ~StockListPageView() override;

 private:
  StockListPage& list_;
};

}  // namespace zorvat
