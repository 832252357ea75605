// The order balances window "Bakiye Siparişler" on Qt, bound to its logic Tbakiyesiparisler:
// the balance lines with their menu, the focused line's order information and messages, the
// totals, then "Excel Kaydet", the status legend and "Kapat". Modal it leaves the screen a
// margin, for a customer of the list it is maximised, and in the page "Bakiyeler" it is
// borderless and fills the page.
#pragma once

#include "ui/form_window.h"

namespace zorvat {

class Tbakiyesiparisler;

class OrderBalancesWindow : public FormWindow {
 public:
  OrderBalancesWindow(Tbakiyesiparisler& form, QWidget* parent);
  ~OrderBalancesWindow() override;

 private:
  void Goster(Tbakiyesiparisler& form);

  Tbakiyesiparisler& form_;
};

}  // namespace zorvat
