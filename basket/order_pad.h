// The order pad "Hızlı Sipariş": a list of part codes with quantities, pasted or read from a
// file, resolved by the server in one call; the user ticks, corrects quantities and picks
// among candidates, and the ticked lines go into the basket in one call, all or none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "basket/order_pad_entries.h"
#include "basket/order_pad_line.h"
#include "catalogue/add_to_basket.h"
#include "controls/controls.h"
#include "controls/grid_view.h"
#include "net/server_call.h"
#include "protocol/memtable.h"

namespace zorvat {

// A pad takes at most this many lines at once: with a split reading each, twice as many codes,
// which the server resolves in one call.
inline constexpr std::size_t kMostPadLines = 500;

class THizliSiparis : public FormState {
 public:
  explicit THizliSiparis(BasketContext context);
  ~THizliSiparis() override;

  // "Kodları Bul": the lines of the paste box, resolved in the background.
  void CozClick();
  // "Dosyadan Oku": the lines of a workbook or a comma-separated file, resolved.
  void DosyaAcClick();
  void TemizleClick();
  // "Sepete Ekle": the ready lines into the basket; the lines that went in leave the pad.
  void SepeteEkleClick();
  // A double-click: the tick in the "Seç" column, the line's dialog elsewhere.
  void ListeDblClick();
  // The line's quantity and item, as its dialog changes them.
  void ChangeLine(std::size_t line, const std::string& quantityText, std::optional<std::size_t> chosen);
  // Resolves the entries in the background, replacing the pad's lines.
  void Resolve(std::vector<PadEntry> entries);
  bool Resolving() const { return resolving_; }
  bool CanClose() const override { return !resolving_; }

  const std::vector<PadLine>& Lines() const { return lines_; }
  // The resolved items (the stock list's columns and SATIR), which the candidates index.
  const MemTable& Items() const { return items_; }

  MemoState kodlar{"kodlar"};
  ButtonState Coz{"Coz"};
  ButtonState DosyaAc{"DosyaAc"};
  ButtonState Temizle{"Temizle"};
  MemTable satirlar;  // before its view, which lets go of it first
  GridView liste{"liste"};
  LabelState ozet{"ozet"};
  ButtonState SepeteEkle{"SepeteEkle"};
  ButtonState Kapat{"Kapat"};

 private:
  void BuildColumns();
  void BuildButtons();
  void Resolved(std::vector<PadEntry> entries, LoadedTable loaded);
  void ShowLines();
  // The line into its row of satirlar, which is being edited or appended.
  void FillRow(std::size_t line);
  // The line's row written again.
  void WriteRow(std::size_t line);
  void WriteSummary();
  void EnableButtons();
  bool AddToBasket(const std::vector<std::size_t>& ready);

  BasketContext context_;
  MemTable items_;
  std::vector<PadLine> lines_;
  bool resolving_ = false;
  // Lets go of the window for a resolution that ends after it has gone.
  std::shared_ptr<THizliSiparis*> alive_;
};

// The pad, modally, for the session's account.
void HizliSiparisAc(const BasketContext& context);

}  // namespace zorvat
