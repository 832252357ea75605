// Widgets bound to state objects, both ways: what the user does reaches the state and its
// handler; what the logic sets shows in the widget.
#include "ui/bindings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/formats.h"
#include "tests/ui/keyboard.h"
#include "ui/animations.h"
#include "ui/async_picture.h"
#include "ui/grid.h"
#include "ui/tabs.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

// The letter normalisation of the stock search box.
void SearchKey(char32_t& key) {
  // Rewrites the key in place through the reference, so the box receives the replacement; any
  // other character passes unchanged. With upper casing after it, 'ş' arrives as 's' and lands as
  // 'S'.
  switch (key) {
    case U'ş':
      key = U's';
      break;
    case U'ö':
      key = U'o';
      break;
    case U'ı':
      key = U'I';
      break;
    default:
      break;
  }
}

// Every test adds its widgets to one window through its vertical layout, binds them, then shows
// the window with Goster.
class BindingTest : public testing::Test {
 protected:
  BindingTest() : layout(new QVBoxLayout(&window)) {}

  template <class W>
  W* Add(W* widget) {
    layout->addWidget(widget);
    return widget;
  }
  // Focus and key tests need an active window, so the assertion fails the test if the window never
  // becomes active.
  void Goster() {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QWidget window;
  QVBoxLayout* layout;
};

TEST_F(BindingTest, TypedKeysGoThroughTheKeyHandlerIntoAnUpperCaseBox) {
  EditState araedit;
  araedit.SetCasing(CharCase::Upper);
  std::vector<char32_t> keys;
  araedit.OnKeyPress = [&](char32_t& key) {
    keys.push_back(key);
    SearchKey(key);
  };
  auto* box = Add(new QLineEdit);
  Bind(box, araedit);
  Goster();

  // Traced letter by letter: 'ş' becomes 's' and then 'S', and 'ı' becomes 'I'. The rest are
  // upper-cased, giving "SOK FIL". The handler records each raw key before SearchKey changes it.
  test::Write(box, "şok fıl");
  EXPECT_EQ(araedit.Text(), "SOK FIL");
  EXPECT_EQ(box->text(), "SOK FIL");
  // Backspace deletes the last 'L'. Return inserts nothing in the one-line box but still reaches
  // the handler.
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(araedit.Text(), "SOK FI");
  EXPECT_EQ(keys.back(), U'\r') << "Enter reaches the handler as character 13";

  // What the logic sets shows in the box: the text, the selection, the state.
  araedit.SetText("FREN");
  // Text and selection set on the state are pushed to the bound box at once.
  araedit.SelectAll();
  EXPECT_EQ(box->text(), "FREN");
  EXPECT_EQ(box->selectedText(), "FREN");
  araedit.SetEnabled(false);
  EXPECT_FALSE(box->isEnabled());
}

// Type feeds each character through the same handler and casing. After "SOK", SetSelection(1, 1)
// selects the 'O', and 'i' replaces it, giving "SIK" with the caret at 2. Each '\b' deletes before
// the caret, leaving "K" with the caret at 0. Then 'x' gives "XK" with the caret at 1.
TEST_F(BindingTest, TheSameTypingWorksWithoutAWidgetForTheLogicsTests) {
  EditState araedit;
  araedit.SetCasing(CharCase::Upper);
  araedit.OnKeyPress = SearchKey;
  araedit.Type("şok");
  araedit.SetSelection(1, 1);
  araedit.Type("i\b\bx");
  EXPECT_EQ(araedit.Text(), "XK");
  EXPECT_EQ(araedit.SelStart(), 1);
}

TEST_F(BindingTest, FocusRequestsMoveTheKeyboardFocusAndTheUsersFocusIsKnown) {
  EditState first;
  EditState second;
  auto* box1 = Add(new QLineEdit);
  auto* box2 = Add(new QLineEdit);
  Bind(box1, first);
  Bind(box2, second);
  Goster();
  // A focus request on the state moves the keyboard focus to its bound box. A focus the user moves
  // is reported back to both states.
  second.SetFocus();
  EXPECT_TRUE(box2->hasFocus());
  box1->setFocus();
  EXPECT_TRUE(first.Focused());
  EXPECT_FALSE(second.Focused());
}

TEST_F(BindingTest, ClicksAndChoicesReachTheStateAndTheirHandlers) {
  ButtonState button;
  button.SetCaption("Gönder");
  CheckBoxState box;
  ChoiceState list;
  ChoiceState radio;
  std::vector<std::string> events;
  button.OnClick = [&] { events.push_back("gönder"); };
  box.OnClick = [&] { events.push_back(box.Checked() ? "işaretli" : "boş"); };
  list.SetItems({"Kargo", "Ambar", "Elden"});
  list.OnChange = [&] { events.push_back("liste " + list.SelectedText()); };
  radio.SetItems({"Alıcı Öder", "Gönderici Öder"});
  radio.OnChange = [&] { events.push_back("radyo " + radio.SelectedText()); };

  auto* qbutton = Add(new QPushButton);
  auto* qbox = Add(new QCheckBox);
  auto* qlist = Add(new QComboBox);
  auto* qradio = Add(new RadioGroup);
  Bind(qbutton, button);
  Bind(qbox, box);
  Bind(qlist, list);
  Bind(qradio, radio);
  Goster();

  EXPECT_EQ(qbutton->text(), "Gönder");
  QTest::mouseClick(qbutton, Qt::LeftButton);
  // The check box starts unchecked, so one click checks it and the handler logs "işaretli".
  qbox->click();
  // Emitting activated plays the user choosing the third item, so the list's handler sees "Elden".
  qlist->activated(2);
  qradio->Buttons()->button(1)->click();
  // A click on a disabled button runs no handler, which is why only four events are logged.
  button.SetEnabled(false);
  QTest::mouseClick(qbutton, Qt::LeftButton);
  EXPECT_THAT(events, ElementsAre("gönder", "işaretli", "liste Elden", "radyo Gönderici Öder"));
  EXPECT_EQ(list.ItemIndex(), 2);

  // Set by the logic: shown, no handler runs.
  box.SetChecked(false);
  // Changes set by the logic reach the widgets but run no handler, so events stays at four.
  radio.SetItemIndex(0);
  // Replacing the items leaves nothing selected, which the combo box shows as index -1.
  list.SetItems({"Tek"});
  EXPECT_FALSE(qbox->isChecked());
  EXPECT_TRUE(qradio->Buttons()->button(0)->isChecked());
  EXPECT_EQ(qlist->count(), 1);
  EXPECT_EQ(qlist->currentIndex(), -1);
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(BindingTest, NumberBoxesShowTheMoneyFormatWithTheUsersSeparators) {
  // Separators are process-wide, so the test sets them back to English at its end for the tests
  // after it.
  SetSeparators(TurkishSeparators);
  NumberEditState miktar;
  miktar.SetValue(1234567.5);
  double reported = 0;
  miktar.OnChange = [&] { reported = miktar.Value(); };
  auto* box = Add(new NumberBox);
  Bind(box, miktar);
  // With Turkish separators, 1234567.5 shows dots grouping the thousands and a comma before two
  // decimals: "1.234.567,50".
  EXPECT_EQ(box->text(), "1.234.567,50");
  box->selectAll();
  test::Write(box, "12,25");
  // interpretText commits the typed "12,25", read with the comma as the decimal mark, to the
  // state, which then runs OnChange.
  box->interpretText();
  EXPECT_DOUBLE_EQ(miktar.Value(), 12.25);
  EXPECT_DOUBLE_EQ(reported, 12.25);
  SetSeparators(EnglishSeparators);
}

TEST_F(BindingTest, DatesTravelAsDaySerialsAndMemosKeepCrLf) {
  // A day serial counts days from 1899-12-30, with the time of day as the fraction. So 45352.5 is
  // noon on 2024-03-01, and 0.25 is six in the morning of day zero.
  EXPECT_EQ(SerialFromDate(45352.5), QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
  EXPECT_DOUBLE_EQ(SerialToDate(QDateTime(QDate(1899, 12, 30), QTime(6, 0))), 0.25);

  DateEditState date;
  date.SetDate(45352);
  auto* qdate = Add(new QDateTimeEdit);
  Bind(qdate, date);
  EXPECT_EQ(qdate->date(), QDate(2024, 3, 1));
  // Moving the date four days ahead moves the serial from 45352 to 45356.
  qdate->setDate(QDate(2024, 3, 5));
  EXPECT_DOUBLE_EQ(date.Date(), 45356);

  MemoState not_;
  // The state keeps CR LF line ends while the widget shows bare LF. Text the user adds comes back
  // joined with CR LF.
  not_.SetText("birinci\r\nikinci");
  auto* qnote = Add(new QPlainTextEdit);
  Bind(qnote, not_);
  EXPECT_EQ(qnote->toPlainText(), "birinci\nikinci");
  qnote->appendPlainText("üçüncü");
  EXPECT_EQ(not_.Text(), "birinci\r\nikinci\r\nüçüncü");
}

TEST_F(BindingTest, BusyAnimationsAndLabelsFollowTheirStateAndAStateMayDieFirst) {
  // The label state lives in a unique_ptr so it can be destroyed while its widget still shows.
  auto label = std::make_unique<LabelState>();
  BusyAnimationState gifstokara;
  auto* qlabel = Add(new QLabel);
  auto* animation = Add(new BusyAnimation);
  Bind(qlabel, *label);
  Bind(animation, gifstokara);
  Goster();
  // The busy animation stays hidden until its state is made visible.
  EXPECT_FALSE(animation->isVisible());
  gifstokara.SetVisible(true);
  EXPECT_TRUE(animation->isVisible());
  label->SetCaption("Kullanıcı: ALİ");
  EXPECT_EQ(qlabel->text(), "Kullanıcı: ALİ");
  // After the state is gone, the widget keeps the last caption it was given.
  label.reset();
  qlabel->setFocus();  // the widget outlives its state without touching it
  EXPECT_EQ(qlabel->text(), "Kullanıcı: ALİ");
}

// Window tests find a widget by the component name of its state: every kind of binding
// names its widget so.
TEST(BindingNames, EveryKindOfBindingNamesItsWidgetAfterItsState) {
  // Each state takes its component name at construction. The unnamed one is checked at the end.
  LabelState label{"lbluyarbakiye"};
  LabelState groupBox{"GroupBox1"};
  LabelState unnamed;
  ButtonState button{"Button1"};
  EditState edit{"araedit"};
  MemoState memo{"aciklamagir"};
  CheckBoxState checkBox{"benihatirla"};
  ChoiceState comboBox{"kargocombo"};
  ChoiceState radioGroup{"teslimbox"};
  NumberEditState numberBox{"adet"};
  DateEditState dateBox{"tarih"};
  BusyAnimationState busy{"gifstokara"};
  ProgressBarState progress{"ProgressBar1"};
  ControlState panel{"GridPanel2"};
  PictureState picture{"Image1"};
  UrlPictureState webPicture{"AsyncResim1"};
  GridView view{"cxGrid1DBTableView1"};
  PageControlState pages{"sPageControl1"};
  pages.AddPage("sstoklistesi", "Stok Listesi", Icon::StockList);
  PopupMenuState menu{"Genelmenu"};
  menu.Add("G1", "Çıkış");

  // The widgets go before their states.
  QWidget parent;
  // Reparenting to parent before binding puts every widget under the one object that deletes them.
  const auto bound = [&parent](auto* widget, auto& state) -> QObject* {
    widget->setParent(&parent);
    Bind(widget, state);
    return widget;
  };
  // The page widget takes the name of the page added to the state, "sstoklistesi".
  auto* pageControl = new PageControl(pages, &parent);
  auto* page = new QWidget;
  pageControl->AddPage(page);
  auto* qmenu = new QMenu(&parent);
  Bind(qmenu, menu);
  // The menu's actions exist only once it is about to show. Emitting the signal builds them, so
  // the action named "G1" can be checked.
  emit qmenu->aboutToShow();
  ASSERT_EQ(qmenu->actions().size(), 1);

  // Each pair holds a bound object and the name it must carry, one for each kind of binding.
  const std::pair<QObject*, const char*> cases[] = {
      {bound(new QLabel, label), "lbluyarbakiye"},
      {bound(new QGroupBox, groupBox), "GroupBox1"},
      {bound(new QPushButton, button), "Button1"},
      {bound(new QLineEdit, edit), "araedit"},
      {bound(new QPlainTextEdit, memo), "aciklamagir"},
      {bound(new QCheckBox, checkBox), "benihatirla"},
      {bound(new QComboBox, comboBox), "kargocombo"},
      {bound(new RadioGroup, radioGroup), "teslimbox"},
      {bound(new NumberBox, numberBox), "adet"},
      {bound(new QDateTimeEdit, dateBox), "tarih"},
      {bound(new BusyAnimation, busy), "gifstokara"},
      {bound(new QProgressBar, progress), "ProgressBar1"},
      {bound(new QWidget, panel), "GridPanel2"},
      {bound(new QLabel, picture), "Image1"},
      {bound(new TAsyncResim, webPicture), "AsyncResim1"},
      {new Grid(view, &parent), "cxGrid1DBTableView1"},
      {pageControl, "sPageControl1"},
      {page, "sstoklistesi"},
      {qmenu, "Genelmenu"},
      {qmenu->actions().at(0), "G1"},
  };
  for (const auto& [object, name] : cases) {
    // The class name in the failure message tells which kind of binding went wrong.
    EXPECT_EQ(object->objectName().toStdString(), name) << object->metaObject()->className();
  }

  // A state the program does not name leaves the widget the name the window gave it.
  auto* styled = new QLabel(&parent);
  // A name given before binding stays when the bound state has none.
  styled->setObjectName("resim");
  Bind(styled, unnamed);
  EXPECT_EQ(styled->objectName().toStdString(), "resim");
}

}  // namespace
}  // namespace zorvat
