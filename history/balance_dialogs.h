// The dialogs of the balance changes: "Bakiye Değiştir" asks for the new balance of a line,
// "Fiyat Değiştir" for its new price and discount, showing the net and VAT-inclusive price
// they give.
#pragma once

#include "catalogue/discount.h"
#include "controls/controls.h"

namespace zorvat {

class Tbakiyedegistir : public FormState {
 public:
  Tbakiyedegistir();

  // The new balance the dialog may end with: a whole number from 1 to 1000. An empty box
  // reads as 0 and is refused too.
  bool NewBalanceValid() const;
  // Enter in the box ends the dialog with OK when the new balance is valid.
  void adetKeyDown(int& key);
  // "Değiştir" ends it with OK when the new balance is valid and otherwise says why;
  // "Vazgeç" ends it with cancel.
  void Button1Click();
  void Button2Click();

  LabelState barkod{"barkod"};
  LabelState adi{"adi"};
  LabelState finishkod{"finishkod"};
  LabelState marka{"marka"};
  LabelState model{"model"};
  LabelState alinansiparis{"alinansiparis"};
  LabelState teslimedilen{"teslimedilen"};
  LabelState elimizde{"elimizde"};
  LabelState onHandCaption{"onHandCaption"};  // "Elimizde:", hidden with its value
  LabelState eskibakiye{"eskibakiye"};
  NumberEditState adet{"adet"};
  ButtonState Button1{"Button1"};
  ButtonState Button2{"Button2"};
};

class Tfiyatdegistir : public FormState {
 public:
  // The line's price and first discount rate in the boxes, the prices they give shown at
  // once. `rates`: the line's four rates, of which the box changes the first and the others
  // stay as they are; `kdv`: the line's own VAT rate; `miktar`: its quantity.
  Tfiyatdegistir(double fiyat, const DiscountRates& rates, double kdv, double miktar);

  // The net and VAT-inclusive unit price the line will have, computed as the line's amounts
  // are: the price in the box after the rate in the box and then the line's other rates
  // (a rate of 0 or less is skipped), over the whole quantity and rounded as the line is.
  void NetFiyatHesapla();
  void _fiyatKeyUp(int& key);
  void _iskontoKeyUp(int& key);
  void Button1Click();
  void Button2Click();

  NumberEditState _fiyat{"_fiyat"};
  NumberEditState _iskonto{"_iskonto"};
  LabelState LBLNET{"LBLNET"};
  LabelState LABELKDV{"LABELKDV"};
  ButtonState Button1{"Button1"};
  ButtonState Button2{"Button2"};

 private:
  DiscountRates rates_;
  double kdv_;
  double miktar_;
};

}  // namespace zorvat
