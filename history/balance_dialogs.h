// The dialogs of the balance changes: "Bakiye Değiştir" asks for the new balance of a line,
// "Fiyat Değiştir" for its new price and discount, showing the net and VAT-inclusive price
// they give.
#pragma once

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
  // "Değiştir" ends it with OK when the new balance is valid; "Vazgeç" with cancel.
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
  // The line's price and discount in the boxes, the prices they give shown at once; `kdv`:
  // the line's own VAT rate, which the VAT-inclusive price is computed with.
  Tfiyatdegistir(double fiyat, double iskonto, double kdv);

  // The net and VAT-inclusive price of the price and discount in the boxes; a discount of 0
  // or less leaves the price as it is.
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
  double kdv_;
};

}  // namespace zorvat
