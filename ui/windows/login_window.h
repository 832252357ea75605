// The login window "Giriş" on Qt, bound to its logic Tgirisform.
#pragma once

#include "ui/form_window.h"

namespace zorvat {

class Tgirisform;

class LoginWindow : public FormWindow {
 public:
  LoginWindow(Tgirisform& form, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zorvat
