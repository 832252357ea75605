#include "history/balance_dialogs.h"

#include <cmath>

#include "base/formats.h"
#include "services/dialogs.h"
#include "services/message.h"

namespace zorvat {

namespace {

constexpr int kVkReturn = 13;
constexpr double kLeastBalance = 1;
constexpr double kLargestBalance = 1000;
// Money boxes show the currency; a negative amount keeps its sign.
constexpr const char* kMoneyBoxFormat = ",0.00 TL;-,0.00 TL";
// The discount box holds a rate after "İndirim Oranı %:"; a currency there would read as an amount.
constexpr const char* kRateBoxFormat = "0.00";
// At least two digits before the separator: 5 shows as 05,00.
constexpr std::string_view kPriceFormat = "#,###,##00.00";

}  // namespace

Tbakiyedegistir::Tbakiyedegistir() {
  SetCaption("Bakiye Değiştir");
  Button1.SetCaption("Değiştir");
  Button2.SetCaption("Vazgeç");
  onHandCaption.SetCaption("Elimizde:");
  // The box has no limits of its own: an empty or too small number must stay visible as
  // typed, so that the dialog can refuse it rather than silently take the nearest limit.
  adet.SetDisplayFormat("0");
  adet.SetValue(kLeastBalance);
  adet.OnKeyDown = [this](int& key) { adetKeyDown(key); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  adet.SetFocus();
}

bool Tbakiyedegistir::NewBalanceValid() const {
  const double value = adet.Value();
  return value >= kLeastBalance && value <= kLargestBalance && value == std::floor(value);
}

void Tbakiyedegistir::adetKeyDown(int& key) {
  if (key != kVkReturn) return;
  key = 0;
  Button1Click();
}

// A refused balance says why: the box keeps it, for the user to mend.
void Tbakiyedegistir::Button1Click() {
  if (NewBalanceValid()) {
    SetModalResult(mrOk);
    return;
  }
  MesajGoster("Yeni bakiye 1 ile 1000 arasında bir tam sayı olmalıdır !", kWarning, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
  adet.SetFocus();
}

void Tbakiyedegistir::Button2Click() { SetModalResult(mrCancel); }

Tfiyatdegistir::Tfiyatdegistir(double fiyat, const DiscountRates& rates, double kdv, double miktar)
    : rates_(rates), kdv_(kdv), miktar_(miktar) {
  SetCaption("Fiyat Değiştir");
  Button1.SetCaption("Değiştir");
  Button2.SetCaption("Vazgeç");
  _fiyat.SetDisplayFormat(kMoneyBoxFormat);
  _iskonto.SetDisplayFormat(kRateBoxFormat);
  _iskonto.SetLimits(0, 100);
  _fiyat.SetValue(fiyat);
  _iskonto.SetValue(rates[0]);
  _fiyat.OnKeyUp = [this](int& key) { _fiyatKeyUp(key); };
  _iskonto.OnKeyUp = [this](int& key) { _iskontoKeyUp(key); };
  // The arrows and the mouse wheel change the boxes without a key.
  _fiyat.OnChange = [this] { NetFiyatHesapla(); };
  _iskonto.OnChange = [this] { NetFiyatHesapla(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  NetFiyatHesapla();
}

void Tfiyatdegistir::NetFiyatHesapla() {
  DiscountRates rates = rates_;
  rates[0] = _iskonto.Value();
  const LineAmounts line = ComputeLineAmounts(_fiyat.Value(), miktar_, rates, kdv_);
  LBLNET.SetCaption(FormatFloat(kPriceFormat, line.netUnit));
  LABELKDV.SetCaption(FormatFloat(kPriceFormat, line.unitWithVat));
}

void Tfiyatdegistir::_fiyatKeyUp(int&) { NetFiyatHesapla(); }

void Tfiyatdegistir::_iskontoKeyUp(int&) { NetFiyatHesapla(); }

void Tfiyatdegistir::Button1Click() { SetModalResult(mrOk); }

void Tfiyatdegistir::Button2Click() { SetModalResult(mrCancel); }

}  // namespace zorvat
