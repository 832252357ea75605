// The add-to-basket dialog "Sepete Ekle": the part (code, description, cross-reference code,
// brand, model, picture), the quantity, and the unit price, discount, VAT-inclusive unit
// price and line total, recomputed on every change. Sales representatives may also edit
// the unit price and the four chained discount rates. The same dialog changes an existing
// basket line; its opener fills it and reads it after OK.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "controls/controls.h"

namespace zorvat {

// Where a new line comes from: the captions of the dialog depend on it.
enum class BasketSource : std::uint8_t { StockListPage, NewStock, WithCampaign };

// Virtual keys the dialog reacts to.
inline constexpr int kVkReturn = 13;
inline constexpr int kVkF4 = 115;

class Tstokayarinti : public FormState {
 public:
  // The plain constructor: no picture address of its own (stokno 0).
  Tstokayarinti();
  // For a part of the stock list: the picture is fetched from its address by stock number.
  static std::unique_ptr<Tstokayarinti> Ac(std::int32_t _stokno);

  // Makes the price and the four rates editable, as for sales representatives; the rate
  // boxes are shown only when showRates.
  void OpenPrices(bool showRates);

  void FormShow();
  void FormActivate();
  void adetChange();
  void adetKeyDown(int& key);
  void birimfiyatKeyDown(int& key);
  // F4 divides the unit price by 1.2; every key released then recomputes.
  void birimfiyatKeyUp(int& key);
  void ParcaliTus1Click();
  void ParcaliTus2Click();
  void TutarHesapla();
  // True when the four rates add up to more than 1.
  bool IndirimVarmi() const;
  // The part's status and what is left of it, which the offer of equivalents weighs.
  void SetStock(int durum, double kalan);
  // How many of the part's equivalents are in stock, when the count arrives.
  void SetEquivalentsInStock(std::size_t count);
  // "Muadil Parçalar": closes the dialog asking for the equivalents instead.
  void muadilClick();
  bool EquivalentsAsked() const { return equivalentsAsked_; }

  LabelState barkod{"barkod"};
  LabelState adi{"adi"};
  LabelState finishkod{"finishkod"};
  LabelState marka{"marka"};
  LabelState model{"model"};
  PictureState Image1{"Image1"};
  UrlPictureState AsyncResim1{"AsyncResim1"};
  ControlState GridPanel2{"GridPanel2"};
  NumberEditState edindirim1{"edindirim1"};
  NumberEditState edindirim2{"edindirim2"};
  NumberEditState edindirim3{"edindirim3"};
  NumberEditState edindirim4{"edindirim4"};
  NumberEditState adet{"adet"};
  LabelState Label2{"Label2"};
  NumberEditState birimfiyat{"birimfiyat"};
  LabelState indirimoran{"indirimoran"};
  NumberEditState indtutar{"indtutar"};
  NumberEditState kdvdahiltutar{"kdvdahiltutar"};
  NumberEditState geneltutar{"geneltutar"};
  ButtonState ParcaliTus1{"ParcaliTus1"};
  ButtonState ParcaliTus2{"ParcaliTus2"};
  // Shown when the part is out of stock ("Yok") or has less than the quantity asked, and
  // some of its equivalents are in stock.
  ButtonState muadil{"muadil"};

  std::int32_t stokno = 0;
  double kdvoran = 0;

 private:
  void ShowEquivalentsOffer();

  int durum_ = 1;
  double kalan_ = 0;
  std::size_t equivalentsInStock_ = 0;
  bool equivalentsAsked_ = false;
};

}  // namespace zorvat
