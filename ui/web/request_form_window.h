// The request form on Qt, bound to its logic Tformistekyeni: the dealer's request web page
// (ui/web/web_browser.h), and "Kapat".
#pragma once

#include "ui/form_window.h"

namespace zorvat {

class Tformistekyeni;

class RequestFormWindow : public FormWindow {
 public:
  RequestFormWindow(Tformistekyeni& form, QWidget* parent);
};

}  // namespace zorvat
