// The window "Sipariş Hareketleri" on Qt, bound to its logic Ttumsiparisler: the order lines
// and the two buttons, at 50 pixels from the screen's corner, nearly as large as the screen.
#pragma once

#include "ui/form_window.h"

namespace zorvat {

class Ttumsiparisler;

class AllOrdersWindow : public FormWindow {
 public:
  AllOrdersWindow(Ttumsiparisler& form, QWidget* parent);
};

}  // namespace zorvat
