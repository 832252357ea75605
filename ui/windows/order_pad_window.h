// The order pad "Hızlı Sipariş" on Qt, bound to its logic THizliSiparis: the paste box with
// its buttons on the left, the resolved lines on the right, the summary and "Sepete Ekle"
// below. Its design fits a laptop's screen.
#pragma once

#include <QSize>

#include "ui/form_window.h"

namespace zorvat {

class THizliSiparis;

class OrderPadWindow : public FormWindow {
 public:
  static constexpr QSize kDesignSize{1300, 640};

  OrderPadWindow(THizliSiparis& form, QWidget* parent);
};

}  // namespace zorvat
