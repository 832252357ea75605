// The password change request window on Qt, bound to its logic Tkullanicikayit.
#pragma once

#include "ui/form_window.h"

namespace zorvat {

class Tkullanicikayit;

class PasswordRequestWindow : public FormWindow {
 public:
  PasswordRequestWindow(Tkullanicikayit& form, QWidget* parent);
};

}  // namespace zorvat
