// Binds Qt widgets to the logic's state objects both ways: a changed state repaints its
// widget; a user's edit or click updates the state and runs its handler. A bound widget
// takes its state's component name as its object name. A binding lives as long as its
// widget and lets go of a state that dies first. Bind a widget once it has its parent.
// User-interface thread only.
#pragma once

#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPoint>

#include "controls/controls.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;

namespace zorvat {

class BusyAnimation;
class GifAnimator;
class PictureViewer;
class ScrollingText;
class TAsyncResim;

// A radio group: a framed caption over one radio button per item.
class RadioGroup : public QGroupBox {
 public:
  explicit RadioGroup(QWidget* parent = nullptr);
  void Items(const std::vector<std::string>& items);
  void Selected(int index);
  QButtonGroup* Buttons() const { return buttons_; }

 private:
  QButtonGroup* buttons_;
};

// A number box that shows its value by a display format such as "#,###,##0.00" with the
// user's separators, and reads back what the user types in the same form.
class NumberBox : public QDoubleSpinBox {
 public:
  explicit NumberBox(QWidget* parent = nullptr);
  void Format(const std::string& format);

 protected:
  QString textFromValue(double value) const override;
  double valueFromText(const QString& text) const override;
  QValidator::State validate(QString& input, int& pos) const override;

 private:
  std::string format_;
};

// The Windows virtual key code of a key, as the windows' key handlers expect it (Enter 13,
// Left 37, F4 115, ...); 0 for a key the program has no use for.
int VirtualKeyCode(const QKeyEvent& key);

// Gives the object the component name of the state it shows; a state without a name leaves
// the object's own name.
void NameAfter(QObject* object, const std::string& componentName);

void Bind(QLabel* widget, LabelState& state);
void Bind(QAbstractButton* widget, ButtonState& state);
void Bind(QLineEdit* widget, EditState& state);
void Bind(QPlainTextEdit* widget, MemoState& state);
void Bind(QCheckBox* widget, CheckBoxState& state);
void Bind(QComboBox* widget, ChoiceState& state);
void Bind(RadioGroup* widget, ChoiceState& state);
// Keys going down and up are reported to the state with Windows virtual key codes (Enter 13,
// F4 115, ...); a key the state's handler consumes does not reach the box. Enter first takes
// what was typed, so the state holds what the box shows.
void Bind(NumberBox* widget, NumberEditState& state);
void Bind(QDateTimeEdit* widget, DateEditState& state);
void Bind(BusyAnimation* widget, BusyAnimationState& state);
// The animator plays the state's bytes and sizes itself to the picture.
void Bind(GifAnimator* widget, GifAnimatorState& state);
// The marquee shows the state's items, runs while the state runs, and is as high as it says.
void Bind(ScrollingText* widget, MarqueeState& state);
// The panel is as high as its state says.
void Bind(QWidget* widget, PanelState& state);
void Bind(QProgressBar* widget, ProgressBarState& state);
// A group box: its title is the state's caption.
void Bind(QGroupBox* widget, LabelState& state);
// A plain panel: shown, enabled and hinted as its state says.
void Bind(QWidget* widget, ControlState& state);
// A picture from bytes: no bytes show the picture the label had when it was bound; bytes
// that do not decode leave the picture shown.
void Bind(QLabel* widget, PictureState& state);
// A picture with its zoom slider from bytes: no bytes clear it; bytes that do not decode leave
// the picture shown.
void Bind(PictureViewer* widget, PictureState& state);
// The picture's address follows the state's.
void Bind(TAsyncResim* widget, UrlPictureState& state);

// Fills the menu with the state's visible items, each action carrying its item's name as
// its data and its object name.
void FillMenu(QMenu& qmenu, const PopupMenuState& menu);

// A menu that shows the state's items each time it opens; a chosen item runs once the menu
// has closed, since it may open a window of its own.
void Bind(QMenu* widget, PopupMenuState& state);

// Shows the popup menu at the point (global coordinates) and runs the chosen item.
void ShowPopupMenu(PopupMenuState& menu, const QPoint& where, QWidget* owner = nullptr);

// Day serials (days since 30 December 1899, the fraction the time) and Qt's date-times.
QDateTime SerialFromDate(double serial);
double SerialToDate(const QDateTime& dateTime);

}  // namespace zorvat
