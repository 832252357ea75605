// The message dialog as a user meets it: captions by kind, Turkish buttons, where the
// focus starts, what Tab, Enter, Escape and the close box do, the kind's sound.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/message.h"
#include "services/services.h"
#include "tests/support/scripted_services.h"
#include "ui/bindings.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_dispatcher.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

// Returns empty when the focus is not on a push button, so a check on the text also fails then.
QString FocusText(QDialog& dialog) {
  auto* button = qobject_cast<QPushButton*>(dialog.focusWidget());
  return button == nullptr ? QString() : button->text();
}

// Texts of every push button in the dialog, in the order findChildren returns them.
QStringList ButtonTexts(QDialog& dialog) {
  QStringList texts;
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) texts << button->text();
  return texts;
}

// The services are installed process-wide so that MesajGoster and TheDialogs reach this fixture's
// dispatcher, dialogs and shell.
class MessageDialogTest : public testing::Test {
 protected:
  MessageDialogTest() {
    Services services;
    services.dispatcher = &dispatcher;
    services.dialogs = &dialogs;
    services.shell = &shell;
    InstallServices(services);
  }
  // Clearing the services stops later tests from reaching this fixture's destroyed members.
  ~MessageDialogTest() override { InstallServices(Services{}); }

  // Opens the dialog the way the program does and plays the user with `user` once it
  // is up; returns the dialog's result.
  int Goster(const std::string& text, int kind, MsgDlgButtons buttons, MsgDlgBtn tabFirst,
             const std::function<void(QDialog&)>& user) {
    // The zero-delay timer fires inside the modal dialog's own event loop, before MesajGoster
    // returns, so the lambda's references to the caller's locals are still live.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      user(*dialog);
      // A step that left the dialog open must not hang the test.
      if (dialog->isVisible()) dialog->done(-1);
    });
    // The kind picks caption and sound: 0 Uyarı, 1 Hata, 2 Bilgi, 3 Soru, as the kind test lists.
    return MesajGoster(text, kind, buttons, tabFirst);
  }

  // shell is declared before dialogs, which is built from it.
  test::ScriptedShell shell;
  QtDispatcher dispatcher;
  QtDialogs dialogs{shell};
};

TEST_F(MessageDialogTest, QuestionWithTabFirstNoOpensOnEvetAndAnswersEachWayOut) {
  struct Case {
    const char* name;
    std::function<void(QDialog&)> action;
    int result;
  };
  // Each case opens a fresh dialog, and every one starts with Evet focused although tabFirst is
  // No.
  const Case cases[] = {
      {"Enter presses the focused Evet", [](QDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); }, mrYes},
      {"Escape answers No", [](QDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); }, mrNo},
      {"the close box answers Cancel", [](QDialog& d) { d.close(); }, mrCancel},
      {"Tab moves to Hayır, Enter presses it",
       [](QDialog& d) {
         // With Evet focused first, one Tab moves to Hayır.
         QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
         EXPECT_EQ(FocusText(d), "Hayır");
         QTest::keyClick(d.focusWidget(), Qt::Key_Return);
       },
       mrNo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString baslik;
    QString focus;
    QStringList buttons;
    const int result = Goster("Programdan Çıkmak İstiyor musunuz ?", 3, {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No,
                              [&](QDialog& d) {
                                baslik = d.windowTitle();
                                focus = FocusText(d);
                                buttons = ButtonTexts(d);
                                c.action(d);
                              });
    // Escape answers No and the close box answers Cancel, though no Cancel button is shown.
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(baslik, "Soru");
    EXPECT_EQ(focus, "Evet");
    EXPECT_EQ(buttons, QStringList({"Evet", "Hayır"}));
  }
  // The question sound plays once for each of the four dialogs, so the list holds four.
  EXPECT_THAT(shell.sounds, ElementsAre(MessageSound::Question, MessageSound::Question, MessageSound::Question,
                                        MessageSound::Question));
}

TEST_F(MessageDialogTest, EachKindHasItsCaptionAndSoundAndTheTextIn15PointType) {
  struct Case {
    int kind;
    const char* baslik;
    MessageSound sound;
  };
  const Case cases[] = {
      {0, "Uyarı", MessageSound::Exclamation},
      {1, "Hata", MessageSound::Error},
      {2, "Bilgi", MessageSound::Information},
      {3, "Soru", MessageSound::Question},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baslik);
    // Clearing per case leaves only the sound of that case's dialog.
    shell.sounds.clear();
    QString baslik;
    QStringList buttons;
    int fontSize = 0;
    const int result = Goster("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!", c.kind, {MsgDlgBtn::OK}, MsgDlgBtn::OK,
                              [&](QDialog& d) {
                                baslik = d.windowTitle();
                                buttons = ButtonTexts(d);
                                // The dialog's label holds the message text, in 15 point whatever
                                // the kind.
                                fontSize = d.findChild<QLabel*>()->font().pointSize();
                                QTest::keyClick(d.focusWidget(), Qt::Key_Return);
                              });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(baslik, c.baslik);
    EXPECT_EQ(buttons, QStringList({"Tamam"}));
    EXPECT_EQ(fontSize, 15);
    EXPECT_THAT(shell.sounds, ElementsAre(c.sound));
  }
}

TEST_F(MessageDialogTest, HelpLeavesTheDialogOpenAndEscapeWithoutCancelOrNoAnswersOk) {
  // Help does not close the dialog. With neither Cancel nor No on it, Escape answers OK.
  const int result = Goster("Yardım?", 2, {MsgDlgBtn::OK, MsgDlgBtn::Help}, MsgDlgBtn::OK, [](QDialog& d) {
    for (QPushButton* button : d.findChildren<QPushButton*>()) {
      if (button->text() == "Yardım") button->click();
    }
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
  });
  EXPECT_EQ(result, mrOk);
}

TEST_F(MessageDialogTest, AWorkerWaitsForTheDialogOnTheUserInterfaceThread) {
  int result = mrNone;
  bool finished = false;
  // Every 10 ms the timer presses Escape on any modal dialog, which answers No on this Yes/No
  // question.
  QTimer timer;
  // The worker's dialog opens modally on this thread; the user answers No.
  QObject::connect(&timer, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
      QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
  });
  timer.start(10);
  // MesajGoster runs on the worker, but the dialog opens modally on this thread while the worker
  // waits for the answer.
  dispatcher.RunInBackground([&] {
    result = MesajGoster("Devam?", 3, {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::Yes);
    // finished is set through PostToUi, so it changes on this thread. qWaitFor processes events
    // here for up to 5000 ms, which also opens the dialog and fires the timer.
    dispatcher.PostToUi([&] { finished = true; });
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 5000));
  EXPECT_EQ(result, mrNo);
}

TEST_F(MessageDialogTest, PlainBoxAndWarningDialogAnswerWithTamam) {
  QString baslik;
  QStringList buttons;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    baslik = d->windowTitle();
    buttons = ButtonTexts(*d);
    d->close();
  });
  // The plain box has the program's caption and only Tamam, and plays no sound.
  dialogs.ShowPlainMessage("Sunucu hatası");
  EXPECT_EQ(baslik, "Zorvat Oto B2B");
  EXPECT_EQ(buttons, QStringList({"Tamam"}));
  EXPECT_TRUE(shell.sounds.empty()) << "the plain box makes no sound";

  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    baslik = d->windowTitle();
    QTest::keyClick(d->focusWidget(), Qt::Key_Return);
  });
  // The warning shows "Uyarı" and plays the exclamation sound, like kind 0 of MesajGoster.
  dialogs.ShowWarning("Lütfen kullanıcı adını giriniz !");
  EXPECT_EQ(baslik, "Uyarı");
  EXPECT_THAT(shell.sounds, ElementsAre(MessageSound::Exclamation));
}

// A window's logic and its view, as every modal window of the program is made.
class SampleForm : public FormState {
 public:
  // The caption set here becomes the dialog's title.
  SampleForm() { SetCaption("Sipariş Onay"); }
  ButtonState Button1;
};

TEST_F(MessageDialogTest, AModalWindowAnswersWithTheModalResultItsLogicSetsOrCancelOnClose) {
  // Registers how a SampleForm gets its window: a FormWindow with a Tamam button bound to Button1,
  // whose handler sets the modal result to OK.
  dialogs.WindowKind<SampleForm>([](SampleForm& form, QWidget* owner) {
    auto window = std::make_unique<FormWindow>(form, owner);
    auto* button = new QPushButton("Tamam", window.get());
    Bind(button, form.Button1);
    // Setting the modal result ends the dialog with that result, as the first case shows.
    form.Button1.OnClick = [&form] { form.SetModalResult(mrOk); };
    return window;
  });
  struct Case {
    const char* name;
    std::function<void(QDialog&)> action;
    int result;
  };
  const Case cases[] = {
      {"the button sets OK", [](QDialog& d) { d.findChild<QPushButton*>()->click(); }, mrOk},
      {"Escape does not close it",
       [](QDialog& d) {
         // Escape leaves a form window open; only the close box or a modal result ends it.
         QTest::keyClick(&d, Qt::Key_Escape);
         EXPECT_TRUE(d.isVisible());
         d.close();
       },
       mrCancel},
      {"the close box answers Cancel", [](QDialog& d) { d.close(); }, mrCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh form per case keeps a modal result left by one case from carrying into the next.
    SampleForm form;
    QString baslik;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      baslik = d->windowTitle();
      c.action(*d);
    });
    // ShowWindow returns the same result the form's ModalResult holds afterwards, and the close
    // box gives Cancel.
    EXPECT_EQ(TheDialogs().ShowWindow(form), c.result);
    EXPECT_EQ(form.ModalResult(), c.result);
    EXPECT_EQ(baslik, "Sipariş Onay");
  }
}

}  // namespace
}  // namespace zorvat
