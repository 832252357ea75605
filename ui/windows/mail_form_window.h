// The mail form "Mail Gönder" on Qt, bound to its logic Tmailform: the subject, the text and
// the two buttons. The close box closes it only when the logic lets it (no send running).
#pragma once

#include <QSize>

#include "ui/form_window.h"

namespace zorvat {

class Tmailform;

class MailFormWindow : public FormWindow {
 public:
  // The client area the window is designed at.
  static constexpr QSize kDesignSize{671, 451};

  MailFormWindow(Tmailform& form, QWidget* parent);
};

}  // namespace zorvat
