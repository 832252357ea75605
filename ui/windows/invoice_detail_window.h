// The invoice detail window "Evrak Ayrıntısı" on Qt, bound to its logic Tayrinti_fatura: the
// document's header in "Evrak Bilgileri", the lines in a grid stretched to the window, and
// below them "Excel Kaydet" and "Kapat" beside the invoice's totals. The window takes the
// screen less 80 pixels across and 150 down.
#pragma once

#include "ui/form_window.h"

namespace zorvat {

class Tayrinti_fatura;

class InvoiceDetailWindow : public FormWindow {
 public:
  InvoiceDetailWindow(Tayrinti_fatura& form, QWidget* parent);

 private:
  QWidget* Header(Tayrinti_fatura& form);
  QWidget* Bottom(Tayrinti_fatura& form);
  QWidget* Totals(Tayrinti_fatura& form, QWidget* owner);
};

}  // namespace zorvat
