// The window "Muadil Parçalar" on Qt, bound to TMuadilParcalar: which part the list is for,
// the equivalents' grid, and "Sepete Ekle" and "Kapat" below.
#pragma once

#include <QSize>

#include "ui/form_window.h"

namespace zorvat {

class TMuadilParcalar;

class EquivalentsWindow : public FormWindow {
 public:
  static constexpr QSize kDesignSize{1100, 460};

  EquivalentsWindow(TMuadilParcalar& form, QWidget* parent);
};

}  // namespace zorvat
