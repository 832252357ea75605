// The order approval window "Sipariş Onay" on Qt, bound to its logic TONAYSIP: the delivery
// states and cargo types, the carrier with its warning, the note, the summary with the
// overdue-account warning, and the question with "Evet" and "Hayır".
#pragma once

#include "ui/form_window.h"

namespace zorvat {

class TONAYSIP;

class OrderApprovalWindow : public FormWindow {
 public:
  OrderApprovalWindow(TONAYSIP& form, QWidget* parent);

 private:
  QWidget* CargoBox(TONAYSIP& form);
  QWidget* MessageBox(TONAYSIP& form);
  QWidget* Summary(TONAYSIP& form);
};

}  // namespace zorvat
