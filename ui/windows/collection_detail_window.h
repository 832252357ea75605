// The collection detail window "Evrak Ayrıntı" on Qt, bound to its logic Tayrinti_tahsilat:
// the collection's entries in a grid, and beneath them "PDF Al" (for a card payment only),
// "Excel Kaydet" and "Kapat".
#pragma once

#include "ui/form_window.h"

namespace zorvat {

class Tayrinti_tahsilat;

class CollectionDetailWindow : public FormWindow {
 public:
  CollectionDetailWindow(Tayrinti_tahsilat& form, QWidget* parent);
};

}  // namespace zorvat
