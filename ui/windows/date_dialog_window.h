// The dialog "Tarih Seç" on Qt, bound to its logic Ttarihsec: a tool window with one or two
// labelled date pickers and "Seç".
#pragma once

#include "ui/form_window.h"

namespace zorvat {

class Ttarihsec;

class DateDialogWindow : public FormWindow {
 public:
  DateDialogWindow(Ttarihsec& form, QWidget* parent);
};

}  // namespace zorvat
