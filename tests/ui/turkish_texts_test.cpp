// The toolkit's own texts are Turkish: the save dialog, an edit box's menu, date pickers.
#include "ui/turkish_texts.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTreeView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

#include "controls/controls.h"
#include "ui/bindings.h"

namespace zorvat {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

// What the user reads: captions without their mnemonic marks and shortcut columns.
QString Shown(QString text) { return text.remove('&').section('\t', 0, 0).trimmed(); }

// Collects what a window shows the user: its title, the text of each button and label, and each
// horizontal header caption of every header view that has a model, all passed through Shown.
std::vector<QString> TextsOf(QWidget& window) {
  std::vector<QString> texts{Shown(window.windowTitle())};
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) texts.push_back(Shown(button->text()));
  for (QLabel* label : window.findChildren<QLabel*>()) texts.push_back(Shown(label->text()));
  for (QHeaderView* header : window.findChildren<QHeaderView*>()) {
    QAbstractItemModel* model = header->model();
    // A header view without a model adds nothing, because model != nullptr is part of the loop
    // condition.
    for (int section = 0; model != nullptr && section < model->columnCount(); ++section) {
      texts.push_back(Shown(model->headerData(section, Qt::Horizontal).toString()));
    }
  }
  return texts;
}

TEST(TurkishTexts, TheSaveDialogSpeaksTurkish) {
  QFileDialog dialog(nullptr, QString(), QString(), "Excel (*.xls*)");
  // DontUseNativeDialog makes Qt build the dialog from its own widgets, so TextsOf can find them
  // as children.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.show();
  // Runs the events pending after show before any texts are read.
  QApplication::processEvents();
  const std::vector<QString> texts = TextsOf(dialog);
  EXPECT_THAT(texts, AllOf(Contains(QString("Kaydet")), Contains(QString("İptal"))));
  // The texts went through Shown, so a caption such as "&Save" with its mnemonic mark still counts
  // as "Save" here.
  for (const char* english : {"Save", "Cancel", "Save As", "Look in:", "File name:", "Files of type:", "Name", "Size",
                              "Type", "Date Modified"}) {
    EXPECT_THAT(texts, Not(Contains(QString(english)))) << english;
  }
}

TEST(TurkishTexts, AnEditBoxMenuSpeaksTurkish) {
  QLineEdit box("FREN");
  box.selectAll();
  // createStandardContextMenu gives the caller ownership of the menu, so the unique_ptr deletes it
  // at the end of the test.
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  std::vector<QString> texts;
  for (QAction* action : menu->actions()) texts.push_back(Shown(action->text()));
  EXPECT_THAT(texts, AllOf(Contains(QString("Kopyala")), Contains(QString("Yapıştır"))));
  for (const char* english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}) {
    EXPECT_THAT(texts, Not(Contains(QString(english)))) << english;
  }
}

// Bind is expected to give the picker and its popup calendar a Turkish locale; in QLocale's
// numbering, month 1 is January and day 1 is Monday.
TEST(TurkishTexts, DatePickersNameMonthsAndDaysInTurkish) {
  DateEditState state;
  QDateTimeEdit picker;
  picker.setCalendarPopup(true);
  Bind(&picker, state);
  EXPECT_EQ(picker.locale().monthName(1), "Ocak");
  EXPECT_EQ(picker.calendarWidget()->locale().dayName(1), "Pazartesi");
}

}  // namespace
}  // namespace zorvat
