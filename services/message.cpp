/*
 * Builds the message dialog's description from a kind, a button set and a tab-first button, then
 * shows it on the user-interface thread. Only the requested buttons are kept, in the fixed order
 * of kButtons.
 */
#include "services/message.h"

#include <algorithm>
#include <array>

#include "services/services.h"

namespace zorvat {

namespace {

struct ButtonDefinition {
  MsgDlgBtn button;
  const char* baslik;
  int result;
};

// The buttons in the dialog's own order, with their captions and results.
constexpr std::array<ButtonDefinition, 10> kButtons{{
    {MsgDlgBtn::Yes, "Evet", mrYes},
    {MsgDlgBtn::No, "Hayır", mrNo},
    {MsgDlgBtn::OK, "Tamam", mrOk},
    {MsgDlgBtn::Cancel, "Vazgeç", mrCancel},
    {MsgDlgBtn::Abort, "İptal", mrAbort},
    {MsgDlgBtn::Retry, "Tekrar", mrRetry},
    {MsgDlgBtn::Ignore, "Atla", mrIgnore},
    {MsgDlgBtn::NoToAll, "Tümüne Hayır", mrNoToAll},
    {MsgDlgBtn::YesToAll, "Tümüne Evet", mrYesToAll},
    {MsgDlgBtn::Help, "Yardım", mrNone},
}};

struct KindDefinition {
  const char* baslik;
  MessageSound sound;
};

constexpr std::array<KindDefinition, 4> kKinds{{
    {"Uyarı", MessageSound::Exclamation},
    {"Hata", MessageSound::Error},
    {"Bilgi", MessageSound::Information},
    {"Soru", MessageSound::Question},
}};

// OK, then Yes, then Retry take the focus; otherwise the first shown button does, or OK when none
// is shown. Example: {No, Cancel} focuses No.
MsgDlgBtn FocusButton(MsgDlgButtons buttons, const std::vector<MessageButton>& sorted) {
  for (MsgDlgBtn candidate : {MsgDlgBtn::OK, MsgDlgBtn::Yes, MsgDlgBtn::Retry}) {
    if (buttons.Contains(candidate)) return candidate;
  }
  return sorted.empty() ? MsgDlgBtn::OK : sorted.front().button;
}

// Tries Cancel, then No, then OK; a set with none of them still answers Escape with mrCancel.
int EscapeResult(MsgDlgButtons buttons) {
  if (buttons.Contains(MsgDlgBtn::Cancel)) return mrCancel;
  if (buttons.Contains(MsgDlgBtn::No)) return mrNo;
  if (buttons.Contains(MsgDlgBtn::OK)) return mrOk;
  return mrCancel;
}

}  // namespace

MessageWindow PrepareMessageWindow(const std::string& text, int kind, MsgDlgButtons buttons, MsgDlgBtn tabFirst) {
  // An out-of-range kind is clamped only for choosing the caption and sound; window.kind keeps the
  // value as given.
  const KindDefinition& kindDefinition = kKinds.at(static_cast<std::size_t>(std::clamp(kind, 0, 3)));
  MessageWindow window;
  window.text = text;
  window.kind = kind;
  window.baslik = kindDefinition.baslik;
  window.sound = kindDefinition.sound;
  for (const ButtonDefinition& definition : kButtons) {
    if (buttons.Contains(definition.button)) {
      window.buttons.push_back({definition.button, definition.baslik, definition.result});
      window.tabOrder.push_back(definition.button);
    }
  }
  auto first = std::find(window.tabOrder.begin(), window.tabOrder.end(), tabFirst);
  // Rotating the range from the start to first + 1 moves only the tab-first button to the front
  // and keeps the rest in order: Yes, No, Cancel with Cancel first becomes Cancel, Yes, No. A
  // tab-first button that is not shown leaves the order unchanged.
  if (first != window.tabOrder.end()) std::rotate(window.tabOrder.begin(), first, first + 1);
  window.focus = FocusButton(buttons, window.buttons);
  window.escapeResult = EscapeResult(buttons);
  window.closeResult = mrCancel;
  return window;
}

int MesajGoster(const std::string& text, int kind, MsgDlgButtons buttons, MsgDlgBtn tabFirst) {
  const MessageWindow window = PrepareMessageWindow(text, kind, buttons, tabFirst);
  int result = mrNone;
  TheDispatcher().RunOnUiAndWait([&] { result = TheDialogs().ShowMessageWindow(window); });
  return result;
}

}  // namespace zorvat
