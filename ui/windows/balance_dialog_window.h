// The dialogs of the balance changes on Qt: "Bakiye Değiştir" (the line, its quantities and
// the new balance) and "Fiyat Değiştir" (price, discount and the prices they give). Both are
// tool windows centred over their owner.
#pragma once

#include "ui/form_window.h"

namespace zorvat {

class Tbakiyedegistir;
class Tfiyatdegistir;

class BalanceChangeWindow : public FormWindow {
 public:
  BalanceChangeWindow(Tbakiyedegistir& form, QWidget* parent);
};

class PriceChangeWindow : public FormWindow {
 public:
  PriceChangeWindow(Tfiyatdegistir& form, QWidget* parent);
};

}  // namespace zorvat
