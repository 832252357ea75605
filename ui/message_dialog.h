// The program's message dialog as the user sees it: the kind's caption and icon, the text
// in 15-point type, the Turkish buttons in the dialog's order, the tab-first button at the
// head of the tab order, the focus on the default button, and the answers to Enter,
// Escape and the close box.
#pragma once

#include <QDialog>

#include "services/dialogs.h"

namespace zorvat {

class MessageDialog : public QDialog {
 public:
  // `withIcon` false: the plain message box, without the kind's icon.
  MessageDialog(const MessageWindow& window, QWidget* parent, bool withIcon = true);

  // Centres the dialog over the window, or over the screen when there is none.
  void Centre(const QWidget* over);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  int escapeResult_;
  int closeResult_;
};

// The message dialog's point size, for every message dialog of the program.
inline constexpr int kMessageFontSize = 15;

}  // namespace zorvat
