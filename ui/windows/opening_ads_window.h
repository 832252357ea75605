// The opening advertisements window on Qt, bound to its logic Tacilisreklam. It sees every key
// before its controls do (the logic's keyboard preview): the arrows page, any other key closes.
#pragma once

#include "ui/form_window.h"

namespace zorvat {

class Tacilisreklam;

class OpeningAdsWindow : public FormWindow {
 public:
  OpeningAdsWindow(Tacilisreklam& form, QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Tacilisreklam& form_;
};

}  // namespace zorvat
