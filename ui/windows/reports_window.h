// The reports window "Raporlar" on Qt, bound to its logic Traporform: the range of dates and
// "Göster" above the two tabs, the received orders and the sold stock items, each a grid
// with its footer. It opens maximised.
#pragma once

#include "ui/form_window.h"

namespace zorvat {

class Traporform;

class ReportsWindow : public FormWindow {
 public:
  ReportsWindow(Traporform& form, QWidget* parent);
};

}  // namespace zorvat
