// The order pad's line dialog "Satır" on Qt, bound to THizliSiparisSatir: the code as given,
// the candidate parts in a list, the quantity, and "Tamam" and "Vazgeç".
#pragma once

#include "ui/form_window.h"

namespace zorvat {

class THizliSiparisSatir;

class OrderPadLineWindow : public FormWindow {
 public:
  OrderPadLineWindow(THizliSiparisSatir& form, QWidget* parent);
};

}  // namespace zorvat
