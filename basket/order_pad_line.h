// A line of the order pad and its dialog "Satır": the code as given, the items the server
// found for it to choose from, and the quantity.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "basket/order_pad_entries.h"
#include "controls/controls.h"

namespace zorvat {

class MemTable;

// One line of the pad: what was given, and what the server found for it.
struct PadLine {
  PadEntry entry;
  std::vector<std::size_t> candidates;  // rows of the resolved items
  std::optional<std::size_t> chosen;    // one of them
  bool ticked = false;
  std::string refusal;  // why the server did not take the line into the basket

  std::optional<double> Quantity() const { return PadQuantity(entry.quantityText); }
  // Ticked with an item chosen and a good quantity: it goes into the basket.
  bool Ready() const { return ticked && chosen && Quantity(); }
};

// "BARKOD – ADI – MARKA" of a resolved item, as the candidate list shows it.
std::string PadItemText(const MemTable& items, std::size_t item);

class THizliSiparisSatir : public FormState {
 public:
  THizliSiparisSatir(const PadLine& line, const MemTable& items);

  // Closes with OK when the quantity is good; otherwise says why and stays open.
  void TamamClick();
  // The choice, as an item row of the pad; none when nothing is chosen.
  std::optional<std::size_t> Chosen() const;

  LabelState yazilan{"yazilan"};
  ChoiceState aday{"aday"};
  EditState miktar{"miktar"};
  LabelState uyari{"uyari"};
  ButtonState Tamam{"Tamam"};
  ButtonState Vazgec{"Vazgec"};

 private:
  std::vector<std::size_t> candidates_;
};

}  // namespace zorvat
