/*
 * Shows a pad line for editing: the text as typed, the candidates listed by part name and brand,
 * and the quantity. The dialog keeps its own copy of the candidate rows so Chosen can map the list
 * index back to an item row of the pad. It closes with OK only on a quantity PadQuantity accepts;
 * the pad then reads miktar and Chosen.
 */
#include "basket/order_pad_line.h"

#include "catalogue/equivalents.h"
#include "catalogue/list_columns.h"
#include "protocol/memtable.h"
#include "services/dialogs.h"

namespace zorvat {

std::string PadItemText(const MemTable& items, std::size_t item) {
  std::string text = PartName(items, item);
  // The brand follows after a dash only when present.
  if (const std::string marka = FieldText(items, item, "MARKA"); !marka.empty()) text += " – " + marka;
  return text;
}

THizliSiparisSatir::THizliSiparisSatir(const PadLine& line, const MemTable& items) : candidates_(line.candidates) {
  SetCaption("Satır");
  yazilan.SetCaption(line.entry.typed);
  std::vector<std::string> texts;
  for (const std::size_t item : candidates_) texts.push_back(PadItemText(items, item));
  aday.SetCaption("Parça:");
  if (candidates_.empty()) uyari.SetCaption("Bu koda uyan parça bulunamadı; kodu düzeltip yeniden arayınız.");
  aday.SetItems(std::move(texts));
  // The list is locked unless there is a real choice; with no candidates it is empty and uyari
  // says why.
  aday.SetEnabled(candidates_.size() > 1);
  // Preselects the current choice; with none chosen no item is selected here.
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    if (line.chosen == candidates_[i]) aday.SetItemIndex(static_cast<int>(i));
  }
  miktar.SetText(line.entry.quantityText.empty() ? "1" : line.entry.quantityText);
  Tamam.SetCaption("Tamam");
  Tamam.OnClick = [this] { TamamClick(); };
  Vazgec.SetCaption("Vazgeç");
  Vazgec.OnClick = [this] { SetModalResult(mrCancel); };
}

void THizliSiparisSatir::TamamClick() {
  if (!PadQuantity(miktar.Text())) {
    // 100.000 is kMostPadQuantity in Turkish grouping.
    uyari.SetCaption("Miktar 0'dan büyük ve en çok 100.000 olmalıdır.");
    miktar.SetFocus();
    return;
  }
  SetModalResult(mrOk);
}

std::optional<std::size_t> THizliSiparisSatir::Chosen() const {
  const int index = aday.ItemIndex();
  // A negative or out-of-range index means no choice.
  if (index < 0 || static_cast<std::size_t>(index) >= candidates_.size()) return std::nullopt;
  return candidates_[static_cast<std::size_t>(index)];
}

}  // namespace zorvat
