/*
 * Sets up the add-to-basket dialog and wires its events so that every change of quantity, price or
 * rate goes through TutarHesapla. TutarHesapla passes the price, the quantity, the four rates and
 * kdvoran to ComputeLineAmounts, then writes the discount, the VAT-inclusive unit price and the
 * total into read-only boxes. The equivalents button's visibility depends on three values set at
 * different times: status, remaining stock and the in-stock equivalents count.
 * ShowEquivalentsOffer rechecks it whenever any of them, or the quantity, changes.
 */
#include "catalogue/stock_detail.h"

#include <string>

#include "base/formats.h"
#include "catalogue/discount.h"
#include "net/addresses.h"
#include "services/dialogs.h"

namespace zorvat {

namespace {

// Quantities are whole numbers.
constexpr const char* kQuantityFormat = "0";
constexpr double kLeastQuantity = 1;
constexpr double kMostQuantity = 10000;
// F4 takes the VAT out of a price typed with it.
constexpr double kVatFactor = 1.2;

}  // namespace

Tstokayarinti::Tstokayarinti() {
  SetCaption("Sepete Ekle");
  Label2.SetCaption("Fiyat:");
  indirimoran.SetCaption("İndirim:");
  ParcaliTus1.SetCaption("Sipariş ekle");
  ParcaliTus2.SetCaption("Vazgeç");
  GridPanel2.SetVisible(false);

  adet.SetDisplayFormat(kQuantityFormat);
  adet.SetLimits(kLeastQuantity, kMostQuantity);
  // The quantity starts at the least allowed, 1, so the first total is for one piece.
  adet.SetValue(kLeastQuantity);

  // Customers read prices only; OpenPrices opens the price and the rates.
  for (NumberEditState* box :
       {&edindirim1, &edindirim2, &edindirim3, &edindirim4, &birimfiyat, &indtutar, &kdvdahiltutar, &geneltutar}) {
    box->SetDisplayFormat(std::string(MoneyFormat));
    box->SetReadOnly(true);
    // All eight boxes share birimfiyatKeyUp, so F4 divides the price even when it is released in a
    // rate or total box.
    box->OnKeyUp = [this](int& key) { birimfiyatKeyUp(key); };
  }
  // A sales representative's edit of the price or a rate shows its effect at once.
  for (NumberEditState* box : {&edindirim1, &edindirim2, &edindirim3, &edindirim4, &birimfiyat}) {
    // The three computed boxes get no OnChange, so TutarHesapla writing them does not call itself
    // again.
    box->OnChange = [this] { TutarHesapla(); };
  }
  adet.OnChange = [this] { adetChange(); };
  adet.OnKeyDown = [this](int& key) { adetKeyDown(key); };
  birimfiyat.OnKeyDown = [this](int& key) { birimfiyatKeyDown(key); };
  ParcaliTus1.OnClick = [this] { ParcaliTus1Click(); };
  ParcaliTus2.OnClick = [this] { ParcaliTus2Click(); };
  muadil.SetVisible(false);
  muadil.OnClick = [this] { muadilClick(); };
}

std::unique_ptr<Tstokayarinti> Tstokayarinti::Ac(std::int32_t _stokno) {
  auto window = std::make_unique<Tstokayarinti>();
  // stokno is set after construction, and FormShow later builds the picture address from it.
  window->stokno = _stokno;
  return window;
}

void Tstokayarinti::OpenPrices(bool showRates) {
  for (NumberEditState* box : {&birimfiyat, &edindirim1, &edindirim2, &edindirim3, &edindirim4}) {
    box->SetReadOnly(false);
  }
  GridPanel2.SetVisible(showRates);
}

void Tstokayarinti::FormShow() {
  // The discount row's visibility follows the rates as they are when the dialog shows; later rate
  // edits do not re-run this.
  const bool discount = IndirimVarmi();
  indirimoran.SetVisible(discount);
  indtutar.SetVisible(discount);
  TutarHesapla();
  // The address is the picture base address followed by the stock number in decimal, e.g. the base
  // followed by "1234".
  AsyncResim1.SetUrl(ResimAdresi() + std::to_string(stokno));
}

// The quantity box has the focus, its text selected by the window, ready to be typed over.
void Tstokayarinti::FormActivate() { adet.SetFocus(); }

void Tstokayarinti::adetChange() {
  TutarHesapla();
  ShowEquivalentsOffer();
}

void Tstokayarinti::SetStock(int durum, double kalan) {
  durum_ = durum;
  kalan_ = kalan;
  ShowEquivalentsOffer();
}

void Tstokayarinti::SetEquivalentsInStock(std::size_t count) {
  equivalentsInStock_ = count;
  muadil.SetCaption("Stokta Olan Muadiller (" + std::to_string(count) + ")");
  ShowEquivalentsOffer();
}

void Tstokayarinti::ShowEquivalentsOffer() {
  // With the defaults (status 1, count 0) the button stays hidden until a positive count arrives.
  // It then shows when the status is 0 or the stock left is below the quantity, e.g. kalan 3
  // against adet 5.
  muadil.SetVisible(equivalentsInStock_ > 0 && (durum_ == 0 || kalan_ < adet.Value()));
}

void Tstokayarinti::muadilClick() {
  // The flag lets the opener tell this close from Vazgeç, which also returns mrCancel.
  equivalentsAsked_ = true;
  SetModalResult(mrCancel);
}

void Tstokayarinti::adetKeyDown(int& key) {
  if (key != kVkReturn) return;
  // Zeroing the key consumes Enter before the OK result is set.
  key = 0;
  SetModalResult(mrOk);
}

void Tstokayarinti::birimfiyatKeyDown(int& key) {
  // Enter in the price box is swallowed without closing the dialog.
  if (key == kVkReturn) key = 0;
}

void Tstokayarinti::birimfiyatKeyUp(int& key) {
  if (key == kVkF4) {
    key = 0;
    // Example: a price of 120 becomes 100.
    birimfiyat.SetValue(birimfiyat.Value() / kVatFactor);
  }
  TutarHesapla();
}

void Tstokayarinti::ParcaliTus1Click() { SetModalResult(mrOk); }

void Tstokayarinti::ParcaliTus2Click() { SetModalResult(mrCancel); }

void Tstokayarinti::TutarHesapla() {
  const LineAmounts amount =
      ComputeLineAmounts(birimfiyat.Value(), adet.Value(),
                         {edindirim1.Value(), edindirim2.Value(), edindirim3.Value(), edindirim4.Value()}, kdvoran);
  indtutar.SetValue(amount.discount);
  kdvdahiltutar.SetValue(amount.unitWithVat);
  geneltutar.SetValue(amount.toplam);
}

bool Tstokayarinti::IndirimVarmi() const {
  return DiscountLineVisible({edindirim1.Value(), edindirim2.Value(), edindirim3.Value(), edindirim4.Value()});
}

}  // namespace zorvat
