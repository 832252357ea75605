/*
 * Checks how PrepareMessageWindow turns a text, a kind constant, a list of buttons and a default
 * button into a MessageWindow: its title, sound, Turkish captions, button results, tab order,
 * focus and Escape result. The window tests are plain calls and need no services. The last test
 * needs ScriptedServices alive: MesajGoster is called from an Async worker, the dialog must appear
 * on the test's own thread, and the scripted answer must come back to the worker.
 */
#include "services/message.h"

#include <atomic>
#include <gtest/gtest.h>

#include "services/async.h"
#include "tests/support/scripted_services.h"

namespace zorvat {
namespace {

// Collects the button captions in the order the window holds them, so that a test can compare the
// whole row as one vector.
std::vector<std::string> Captions(const MessageWindow& window) {
  std::vector<std::string> captions;
  for (const MessageButton& button : window.buttons) captions.push_back(button.baslik);
  return captions;
}

// The default button No heads tabOrder, yet the focus goes to Yes, so the two are decided
// separately. Escape answers mrNo here, while the close box answers mrCancel.
TEST(MessageWindowTest, QuestionWithYesAndNoTabFirstNo) {
  const MessageWindow p =
      PrepareMessageWindow("Silinsin mi?", kQuestion, {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No);
  EXPECT_EQ(p.baslik, "Soru");
  EXPECT_EQ(p.sound, MessageSound::Question);
  EXPECT_EQ(Captions(p), (std::vector<std::string>{"Evet", "Hayır"}));
  EXPECT_EQ(p.buttons[0].result, mrYes);
  EXPECT_EQ(p.buttons[1].result, mrNo);
  EXPECT_EQ(p.tabOrder, (std::vector<MsgDlgBtn>{MsgDlgBtn::No, MsgDlgBtn::Yes}));
  EXPECT_EQ(p.focus, MsgDlgBtn::Yes);
  EXPECT_EQ(p.escapeResult, mrNo);
  EXPECT_EQ(p.closeResult, mrCancel);
}

// One table of cases runs each kind constant with a lone OK button. Only the title and sound
// change with the kind. The caption, result, focus and Escape result stay the same, and with only
// OK present, Escape gives mrOk.
TEST(MessageWindowTest, CaptionsAndSoundsByKind) {
  struct Case {
    int kind;
    const char* baslik;
    MessageSound sound;
  };
  for (const Case& c :
       {Case{kWarning, "Uyarı", MessageSound::Exclamation}, Case{kError, "Hata", MessageSound::Error},
        Case{kInformation, "Bilgi", MessageSound::Information}, Case{kQuestion, "Soru", MessageSound::Question}}) {
    const MessageWindow p = PrepareMessageWindow("x", c.kind, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
    EXPECT_EQ(p.baslik, c.baslik);
    EXPECT_EQ(p.sound, c.sound);
    EXPECT_EQ(Captions(p), std::vector<std::string>{"Tamam"});
    EXPECT_EQ(p.buttons[0].result, mrOk);
    EXPECT_EQ(p.focus, MsgDlgBtn::OK);
    EXPECT_EQ(p.escapeResult, mrOk);
  }
}

// Passing all ten buttons in one call pins the whole caption row at once. The default Help heads
// the tab order, while the focus still goes to OK and Escape yields mrCancel.
TEST(MessageWindowTest, EveryButtonHasItsTurkishCaption) {
  const MessageWindow p = PrepareMessageWindow(
      "x", kWarning,
      {MsgDlgBtn::Yes, MsgDlgBtn::No, MsgDlgBtn::OK, MsgDlgBtn::Cancel, MsgDlgBtn::Abort, MsgDlgBtn::Retry,
       MsgDlgBtn::Ignore, MsgDlgBtn::YesToAll, MsgDlgBtn::NoToAll, MsgDlgBtn::Help},
      MsgDlgBtn::Help);
  EXPECT_EQ(Captions(p), (std::vector<std::string>{"Evet", "Hayır", "Tamam", "Vazgeç", "İptal", "Tekrar", "Atla",
                                                   "Tümüne Hayır", "Tümüne Evet", "Yardım"}));
  EXPECT_EQ(p.tabOrder.front(), MsgDlgBtn::Help);
  EXPECT_EQ(p.focus, MsgDlgBtn::OK);
  EXPECT_EQ(p.escapeResult, mrCancel);
}

// With neither OK nor Yes in the list, the focus goes to Retry rather than to the default Abort.
// Escape gives mrCancel even though no Cancel button is present.
TEST(MessageWindowTest, FocusFallsToRetryWithoutOkAndYes) {
  const MessageWindow p =
      PrepareMessageWindow("x", kError, {MsgDlgBtn::Abort, MsgDlgBtn::Retry, MsgDlgBtn::Ignore}, MsgDlgBtn::Abort);
  EXPECT_EQ(p.focus, MsgDlgBtn::Retry);
  EXPECT_EQ(p.escapeResult, mrCancel);
}

// answers scripts the user's reply, mrNo here. The worker blocks inside MesajGoster while the test
// thread, running ProcessUiEventsUntil, acts as the user-interface thread that shows the dialog.
// threads must therefore hold exactly one id, and it must be this thread's.
TEST(MesajGosterTest, FromAWorkerItRunsOnTheUserInterfaceThreadAndAnswers) {
  test::ScriptedServices services;
  services.dialogs.answers = {mrNo};
  std::atomic<bool> done = false;
  int answer = 0;
  Async([&] {
    answer = MesajGoster("Emin misiniz?", kQuestion, {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No);
  })->Await([&] { done = true; });
  ASSERT_TRUE(services.dispatcher.ProcessUiEventsUntil([&] { return done.load(); }));
  EXPECT_EQ(answer, mrNo);
  ASSERT_EQ(services.dialogs.threads.size(), 1u);
  EXPECT_EQ(services.dialogs.threads.front(), std::this_thread::get_id());
  EXPECT_EQ(services.dialogs.shownDialogs.front().text, "Emin misiniz?");
}

}  // namespace
}  // namespace zorvat
