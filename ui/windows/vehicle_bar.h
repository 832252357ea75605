// "Araç ile Ara" beside the search box: make, model and group lists, each filtered by what is
// typed into it, and "Temizle".
#pragma once

#include <QWidget>

namespace zorvat {

class VehicleChoice;

class VehicleBar : public QWidget {
 public:
  explicit VehicleBar(VehicleChoice& choice, QWidget* parent = nullptr);
};

}  // namespace zorvat
