#include "history/balance_dialogs.h"

#include <cmath>

#include "base/formats.h"
#include "services/dialogs.h"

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

void Tbakiyedegistir::Button1Click() {
  if (NewBalanceValid()) SetModalResult(mrOk);
}

void Tbakiyedegistir::Button2Click() { SetModalResult(mrCancel); }

Tfiyatdegistir::Tfiyatdegistir(double fiyat, double iskonto, double kdv) : kdv_(kdv) {
  SetCaption("Fiyat Değiştir");
  Button1.SetCaption("Değiştir");
  Button2.SetCaption("Vazgeç");
  _fiyat.SetDisplayFormat(kMoneyBoxFormat);
  _iskonto.SetDisplayFormat(kRateBoxFormat);
  _iskonto.SetLimits(0, 100);
  _fiyat.SetValue(fiyat);
  _iskonto.SetValue(iskonto);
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
  const double fiyat = _fiyat.Value();
  const double oran = _iskonto.Value();
  const double net = oran > 0 ? fiyat - oran * fiyat / 100 : fiyat;
  LBLNET.SetCaption(FormatFloat(kPriceFormat, net));
  LABELKDV.SetCaption(FormatFloat(kPriceFormat, net * (1 + kdv_ / 100)));
}

void Tfiyatdegistir::_fiyatKeyUp(int&) { NetFiyatHesapla(); }

void Tfiyatdegistir::_iskontoKeyUp(int&) { NetFiyatHesapla(); }

void Tfiyatdegistir::Button1Click() { SetModalResult(mrOk); }

void Tfiyatdegistir::Button2Click() { SetModalResult(mrCancel); }

}  // namespace zorvat
