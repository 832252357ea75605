// The order detail window "Sipariş Ayrıntısı" on Qt, bound to its logic Tayrinti_siparis:
// the order's lines, then its information, the two messages and the totals, then "Kapat"
// and "Excel Kaydet". Nearly as large as the screen.
#pragma once

#include "ui/form_window.h"

namespace zorvat {

class Tayrinti_siparis;

class OrderDetailWindow : public FormWindow {
 public:
  OrderDetailWindow(Tayrinti_siparis& form, QWidget* parent);
};

}  // namespace zorvat
