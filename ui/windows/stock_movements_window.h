// The window "Stok Hareketleri" on Qt, bound to its logic Thareket_stok: the movements grid
// over a bar with "Kapat". Its design is wider than a laptop's screen: there it takes the
// screen's free area, centred.
#pragma once

#include <QSize>

#include "ui/form_window.h"

namespace zorvat {

class Thareket_stok;

class StockMovementsWindow : public FormWindow {
 public:
  // The client area the window is designed at.
  static constexpr QSize kDesignSize{1857, 619};

  StockMovementsWindow(Thareket_stok& form, QWidget* parent);
};

}  // namespace zorvat
