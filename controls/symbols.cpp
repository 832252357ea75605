/*
 * Builds the lists that grids' icon cells use to turn a field's text into a picture and a
 * description. Each call returns a new list, and a 0 flag gets no picture.
 */
#include "controls/symbols.h"

namespace zorvat {

std::vector<IconValue> StatusIcons() {
  return {
      {"0", Icon::StatusNone, "Yok"},
      {"1", Icon::StatusInStock, "Var"},
      {"2", Icon::StatusPhone, "Telefon Açınız"},
      {"3", Icon::StatusOnTheWay, "Yolda"},
      {"4", Icon::StatusSpecialOrder, "Özel Sipariş"},
      {"5", Icon::StatusSupply, "Tedarik Sürecinde"},
  };
}

std::vector<IconValue> StoreIcons() {
  return {
      {"VAR", Icon::InStock, "Var"},
      {"YOK", Icon::OutOfStock, "Yok"},
  };
}

std::vector<IconValue> YesNoIcons(Icon forOne) {
  return {
      {"0", Icon::None, "Hayır"},
      {"1", forOne, "Evet"},
  };
}

}  // namespace zorvat
