// The data grid: a table view that draws a GridView state. Red (or dark grey) header
// cells with filter buttons, a column chooser on the header's context menu, sorting by a
// header click, fixed row heights, alternating row colours, the focused row in light blue,
// icon, tick, multi-line and custom-drawn cells, group rows that collapse, group footers
// and a footer under the columns. Typing in the grid searches the focused column. The grid
// is named after its view (`cxGrid1DBTableView1`).
#pragma once

#include <QWidget>
#include <memory>

#include "controls/grid_view.h"

class QTableView;

namespace zorvat {

class GridModel;
class GridTable;
class GridHeader;
class GridFooter;

class Grid : public QWidget {
 public:
  explicit Grid(GridView& view, QWidget* parent = nullptr);
  ~Grid() override;

  GridView& View() { return view_; }
  QTableView* TableOf() const;
  // Opens the filter list of the visible column at the position, as its header button does.
  void OpenFilterList(int visibleColumn);
  // The column chooser, as the header's context menu shows it.
  void OpenColumnChooser(const QPoint& where);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Changed(GridChange change);
  void ApplyColumnState();
  void ApplyLines();
  void StretchColumns();
  bool IsText(const GridColumn& column) const;
  void ApplyFocus();
  void SortRequested(int visibleColumn);
  void ColumnMoved(int oldPlace, int newPlace);

  GridView& view_;
  GridModel* model_;
  GridTable* table_;
  GridHeader* caption_;
  GridFooter* footer_;
  Subscription subscription_;
  bool applying_ = false;
};

}  // namespace zorvat
