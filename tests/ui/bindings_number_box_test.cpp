// Number boxes and their keys: what goes down and up reaches the state as Windows virtual
// key codes, a consumed key stays out of the box, and a read-only box follows its state.
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/ui/keyboard.h"
#include "ui/bindings.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

class NumberBoxKeysTest : public testing::Test {
 protected:
  NumberBoxKeysTest() {
    state.SetLimits(0, 100);
    state.SetValue(5);
    state.OnKeyDown = [this](int& key) {
      pressed.push_back(key);
      if (key == swallowed) key = 0;
    };
    state.OnKeyUp = [this](int& key) {
      released.push_back(key);
      if (key == swallowed) key = 0;
    };
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    Bind(box, state);
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
  }

  QWidget window;
  NumberBox* box = new NumberBox;
  NumberEditState state;
  std::vector<int> pressed;
  std::vector<int> released;
  int swallowed = -1;
};

TEST_F(NumberBoxKeysTest, KeysArriveAsVirtualKeyCodes) {
  QTest::keyClick(box, Qt::Key_F4);
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClick(box, Qt::Key_A);
  QTest::keyClick(box, Qt::Key_7);
  QTest::keyClick(box, Qt::Key_7, Qt::KeypadModifier);
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_THAT(pressed, ElementsAre(115, 13, 65, 55, 103, 27));
  EXPECT_THAT(released, ElementsAre(115, 13, 65, 55, 103, 27));
}

TEST_F(NumberBoxKeysTest, AConsumedKeyDoesNotReachTheBox) {
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(state.Value(), 6);
  swallowed = 38;
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(state.Value(), 6);
  EXPECT_THAT(pressed, ElementsAre(38, 38));
}

TEST_F(NumberBoxKeysTest, EnterFirstTakesWhatWasTyped) {
  double onEnter = -1;
  state.OnKeyDown = [&](int& key) {
    if (key == 13) onEnter = state.Value();
  };
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(onEnter, 0);  // an emptied box counts as its lowest value, and shows it
  EXPECT_EQ(box->text(), "0.00");
}

TEST_F(NumberBoxKeysTest, AHeldKeyIsReportedUpOnlyOnce) {
  QKeyEvent again(QEvent::KeyRelease, Qt::Key_F4, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(box, &again);
  EXPECT_THAT(released, testing::IsEmpty());
  QTest::keyRelease(box, Qt::Key_F4);
  EXPECT_THAT(released, ElementsAre(115));
}

TEST_F(NumberBoxKeysTest, AReadOnlyBoxTakesNoTypingButReportsItsKeys) {
  state.SetReadOnly(true);
  EXPECT_TRUE(box->isReadOnly());
  box->selectAll();
  test::Write(box, "42");
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(state.Value(), 5);
  QTest::keyClick(box, Qt::Key_F4);
  EXPECT_THAT(released, ElementsAre(38, 115));
  state.EditedByUser(9);  // a read-only state takes no user's value either
  EXPECT_EQ(state.Value(), 5);

  state.SetReadOnly(false);
  EXPECT_FALSE(box->isReadOnly());
  box->selectAll();
  test::Write(box, "42");
  EXPECT_EQ(state.Value(), 42);
}

}  // namespace
}  // namespace zorvat
