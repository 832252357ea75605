/*
 * Sizes grid columns by their Tag weights, or by best fit on narrow screens.
 */
#include "catalogue/column_widths.h"

#include <algorithm>

#include "controls/grid_view.h"

namespace zorvat {

void KolonGenislikAyarla(GridView& view, int widthPx) {
  const std::vector<std::size_t> shownItems = view.VisibleColumns();
  int weight = 0;
  for (std::size_t sira : shownItems) weight += view.ColumnAt(sira).tag;
  if (weight <= 0) return;
  // For a width of 1230 and weights 2, 3, 2 and 1, the unit is (1230 − 30) / 8 = 150, so the
  // weight-3 column gets 450 px unless its values need more.
  const int unit = (widthPx - 30) / weight;
  if (unit <= 0) return;  // a grid not laid out yet
  view.BeginUpdate();
  for (std::size_t sira : shownItems) {
    const GridColumn& gridColumn = view.ColumnAt(sira);
    if (gridColumn.tag > 0) {
      view.SetColumnWidth(gridColumn.name, std::max(gridColumn.tag * unit, view.WholeValueWidth(gridColumn)));
    }
  }
  view.EndUpdate();
}

void KolonlariEkranaGoreAyarla(GridView& view, int screenWidthPx) {
  // The comparison is strict: a screen exactly kWideWindow wide gets best fit.
  if (screenWidthPx > kWideWindow) {
    KolonGenislikAyarla(view, view.Width());
  } else {
    view.ApplyBestFit();
  }
}

}  // namespace zorvat
