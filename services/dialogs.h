// The dialogs the logic asks for. The toolkit layer draws them; tests script the answers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace zorvat {

// The standard dialog buttons.
enum class MsgDlgBtn : std::uint8_t { Yes, No, OK, Cancel, Abort, Retry, Ignore, YesToAll, NoToAll, Help };

class MsgDlgButtons {
 public:
  MsgDlgButtons(std::initializer_list<MsgDlgBtn> buttons) {
    for (MsgDlgBtn button : buttons) bits_ |= Bit(button);
  }
  bool Contains(MsgDlgBtn button) const { return (bits_ & Bit(button)) != 0; }

 private:
  static std::uint16_t Bit(MsgDlgBtn button) { return static_cast<std::uint16_t>(1u << static_cast<unsigned>(button)); }
  std::uint16_t bits_ = 0;
};

// Modal results of the message dialog.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;
inline constexpr int mrNoToAll = 9;
inline constexpr int mrYesToAll = 10;

// The system sound that goes with a message kind.
enum class MessageSound : std::uint8_t { Exclamation, Error, Information, Question };

struct MessageButton {
  MsgDlgBtn button;
  std::string baslik;
  int result;  // the modal result; Help has none: it shows help and leaves the dialog open
};

// Everything the message dialog shows and how it answers.
struct MessageWindow {
  std::string text;
  int kind = 0;  // 0 warning, 1 error, 2 information, 3 question
  std::string baslik;
  MessageSound sound = MessageSound::Exclamation;
  std::vector<MessageButton> buttons;  // in the dialog's own order
  std::vector<MsgDlgBtn> tabOrder;     // the tab order: the tab-first button leads
  MsgDlgBtn focus = MsgDlgBtn::OK;     // the button that has the focus when it opens
  int escapeResult = mrCancel;         // what Escape answers
  int closeResult = mrCancel;          // what the close box answers
};

// What a file dialog offers: one filter, no default extension, no initial folder and, when
// saving, no question before overwriting.
struct FileChoice {
  std::string filterDescription;  // "Excel"
  std::string filterPattern;      // "*.xls*"
};

// A window's state (ui/state/controls.h); the toolkit layer knows how to show each kind.
class FormState;

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows the message dialog modally and returns the pressed button's result.
  virtual int ShowMessageWindow(const MessageWindow& window) = 0;
  // The platform's plain message box with one OK button.
  virtual void ShowPlainMessage(const std::string& text) = 0;
  // The platform's standard warning dialog with one OK button.
  virtual void ShowWarning(const std::string& text) = 0;
  // The save-file dialog; the chosen file (UTF-8), nothing when cancelled.
  virtual std::optional<std::string> AskSaveFile(const FileChoice& request) = 0;
  // The open-file dialog; the chosen existing file (UTF-8), nothing when cancelled.
  virtual std::optional<std::string> AskOpenFile(const FileChoice& request) = 0;
  // Shows the window modally and returns its modal result.
  virtual int ShowWindow(FormState& window) = 0;
};

}  // namespace zorvat
