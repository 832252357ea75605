// The program's one message dialog.
#pragma once

#include <string>

#include "services/dialogs.h"

namespace zorvat {

// Message kinds.
inline constexpr int kWarning = 0;
inline constexpr int kError = 1;
inline constexpr int kInformation = 2;
inline constexpr int kQuestion = 3;

// What the dialog for this text, kind, button set and tab-first button shows: the caption
// and sound of the kind, the Turkish button captions, the tab order, the focused button
// and the answers to Escape and the close box.
MessageWindow PrepareMessageWindow(const std::string& text, int kind, MsgDlgButtons buttons, MsgDlgBtn tabFirst);

// Shows the dialog modally on the user-interface thread (waiting for it when called from a
// worker) and returns the pressed button's modal result.
int MesajGoster(const std::string& text, int kind, MsgDlgButtons buttons, MsgDlgBtn tabFirst);

}  // namespace zorvat
