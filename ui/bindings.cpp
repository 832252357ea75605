/*
 * Connects each kind of Qt widget to a logic state object. A StateLink, owned by the widget,
 * subscribes to the state's Changed, FocusRequested and Destroying signals and copies the state
 * into the widget through a per-kind show function. Widget signals, wrapped by User, report the
 * user's clicks and edits back to the state, but are ignored while a Mirror is running, so showing
 * a state is never reported back as an edit. Edit and number boxes also get event filters that
 * route keys to the state, with positions converted between characters and UTF-16 units and keys
 * translated into Windows virtual key codes.
 */
#include "ui/bindings.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "base/formats.h"
#include "ui/animations.h"
#include "ui/async_picture.h"
#include "ui/qt_text.h"
#include "ui/turkish_texts.h"

namespace zorvat {

void NameAfter(QObject* object, const std::string& componentName) {
  if (!componentName.empty()) object->setObjectName(Q(componentName));
}

namespace {

// The common part of every binding: enabled, visible, hint and focus, both ways. The
// widget-kind part shows the state's own properties in `show`.
class StateLink : public QObject {
 public:
  // Parented to the widget, so Qt deletes the link with its widget; the state's subscriptions are
  // held by the link and end with it, or earlier in Release when the state is destroyed first.
  StateLink(QWidget* widget, ControlState& state, std::function<void()> show)
      : QObject(widget), widget_(widget), state_(&state), show_(std::move(show)) {
    NameAfter(widget, state.Name());
    changed_ = state.Changed.Connect([this] { Mirror(); });
    focus_ = state.FocusRequested.Connect([this] { widget_->setFocus(Qt::OtherFocusReason); });
    leaving_ = state.Destroying.Connect([this] { Release(); });
    widget->installEventFilter(this);
    // Shows the state once at once, so the widget is correct before any Changed arrives.
    Mirror();
  }

  // Whether the state still lives; widget signals touch it only then.
  bool Alive() const { return state_ != nullptr; }
  // True while the state is being shown: the widget's own signals then are no user's.
  bool Mirroring() const { return mirroring_; }
  // A further request of the state to its widget, ended with the others.
  void Keep(Subscription request) { requests_.push_back(std::move(request)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returns false, so the focus event still reaches the widget; the state is only told that the
    // user moved focus here.
    if (watched == widget_ && event->type() == QEvent::FocusIn && Alive()) state_->FocusTakenByUser();
    return false;
  }

 private:
  void Mirror() {
    // Set for the whole show, so every widget signal emitted by the setters below is dropped by
    // User instead of being reported as a user edit.
    mirroring_ = true;
    widget_->setEnabled(state_->Enabled());
    // A widget without a parent widget would open as a top-level window if made visible, so such a
    // widget is only ever hidden here, never shown.
    if (widget_->parentWidget() != nullptr || !state_->Visible()) widget_->setVisible(state_->Visible());
    widget_->setToolTip(Q(state_->Hint()).replace("\r\n", "\n"));
    show_();
    mirroring_ = false;
  }

  // Called from the state's Destroying signal; clearing state_ makes Alive false, so every later
  // widget signal and event filter leaves the state alone.
  void Release() {
    state_ = nullptr;
    changed_.Reset();
    focus_.Reset();
    leaving_.Reset();
    requests_.clear();
  }

  QWidget* widget_;
  ControlState* state_;
  std::function<void()> show_;
  Subscription changed_;
  Subscription focus_;
  Subscription leaving_;
  std::vector<Subscription> requests_;
  bool mirroring_ = false;
};

// Runs a user's action on the state unless the state is gone or is being shown.
template <class Action>
auto User(StateLink* connection, Action action) {
  // The action is copied into the closure; extra signal arguments are passed through, so one
  // wrapper fits clicked(bool), activated(int) and the rest.
  return [connection, action](auto&&... args) {
    if (connection->Alive() && !connection->Mirroring()) action(args...);
  };
}

// Positions of the state count characters; Qt counts UTF-16 units.
int Utf16Position(const QString& text, int character) {
  int unit = 0;
  // Each high surrogate stands for two units. Example: in "a😀b", character 2 gives unit 3, since
  // 'a' takes one unit and the emoji two. Positions past the end stop at the text's size.
  for (int i = 0; i < character && unit < text.size(); ++i) unit += text.at(unit).isHighSurrogate() ? 2 : 1;
  return unit;
}

int CharacterPosition(const QString& text, int unit) {
  int character = 0;
  // Counts every unit that is not the second half of a pair. Example: unit 3 in "a😀b" gives
  // character 2. The loop also stops at the text's end.
  for (int i = 0; i < unit && i < text.size(); ++i) {
    if (!text.at(i).isLowSurrogate()) ++character;
  }
  return character;
}

// Keys an edit box hands to the logic's key handler: characters, Enter and Backspace.
class KeyForwarder : public QObject {
 public:
  KeyForwarder(QLineEdit* widget, EditState& state, StateLink* connection)
      : QObject(widget), state_(state), connection_(connection) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !connection_->Alive()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Shortcuts with Ctrl, Alt or Meta go to the widget untouched.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    QString text = key->text();
    // Both Enter keys reach the state as a carriage return, whatever text Qt attached to them.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) text = "\r";
    // Keys without text (arrows, Home, F keys), Tab, Escape and Delete pass on to the widget and
    // its dialog.
    if (text.isEmpty() || text == "\t" || text == QString(QChar(27)) || text == QString(QChar(127))) return false;
    state_.Type(text.toStdString());
    // The key is swallowed: the line edit never inserts it, so any change to its text comes back
    // from the state through Mirror.
    return true;
  }

 private:
  EditState& state_;
  StateLink* connection_;
};

QString LineEndsQt(const std::string& text) { return Q(text).replace("\r\n", "\n"); }

// Keys of a number box reported to its state, as the windows' key handlers expect them.
class NumberKeys : public QObject {
 public:
  NumberKeys(NumberBox* widget, NumberEditState& state, StateLink* connection)
      : QObject(widget), widget_(widget), state_(state), connection_(connection) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const bool wasPressed = event->type() == QEvent::KeyPress;
    // Only key presses and releases concern the state; nothing is reported once the state is gone.
    if ((!wasPressed && event->type() != QEvent::KeyRelease) || !connection_->Alive()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Windows reports a held key going down again and again but up only once.
    if (!wasPressed && key->isAutoRepeat()) return false;
    const int kod = VirtualKeyCode(*key);
    if (kod == 0) return false;
    // Commits the text being typed into the box's value before the handler runs.
    if (wasPressed && kod == 13) widget_->interpretText();
    // The event is kept from the box when the handler returns 0, and passed on otherwise.
    return (wasPressed ? state_.KeyDown(kod) : state_.KeyUp(kod)) == 0;
  }

 private:
  NumberBox* widget_;
  NumberEditState& state_;
  StateLink* connection_;
};

}  // namespace

// ---- Keys

int VirtualKeyCode(const QKeyEvent& key) {
#ifdef Q_OS_WIN
  // On Windows the native code is taken as it is; the mapping below is used elsewhere, or when Qt
  // reports no native code.
  if (key.nativeVirtualKey() != 0) return static_cast<int>(key.nativeVirtualKey());
#endif
  const int kod = key.key();
  // F keys are consecutive in both schemes. Example: F4 is Key_F1 + 3, giving 112 + 3 = 115.
  if (kod >= Qt::Key_F1 && kod <= Qt::Key_F24) return 112 + (kod - Qt::Key_F1);
  if (kod >= Qt::Key_0 && kod <= Qt::Key_9) {
    // Qt's digit codes are the ASCII codes 48 to 57, which the plain digits keep; a keypad digit
    // maps into 96 to 105, so keypad 5 gives 101.
    return key.modifiers() & Qt::KeypadModifier ? 96 + (kod - Qt::Key_0) : kod;
  }
  // Qt's letter codes are the capital ASCII codes, which the Windows codes share, so they pass
  // unchanged.
  if (kod >= Qt::Key_A && kod <= Qt::Key_Z) return kod;
  switch (kod) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Comma:
      // On the keypad the comma and the period share one decimal key code.
      return key.modifiers() & Qt::KeypadModifier ? 110 : 188;
    case Qt::Key_Period:
      return key.modifiers() & Qt::KeypadModifier ? 110 : 190;
    case Qt::Key_Minus:
      return key.modifiers() & Qt::KeypadModifier ? 109 : 189;
    default:
      return 0;
  }
}

// ---- Simple controls

// The program's captions break lines with CR LF.
void Bind(QLabel* widget, LabelState& state) {
  // The caption's CR LF line breaks become the LF that Qt expects.
  new StateLink(widget, state, [widget, &state] { widget->setText(LineEndsQt(state.Caption())); });
}

void Bind(QAbstractButton* widget, ButtonState& state) {
  auto* connection = new StateLink(widget, state, [widget, &state] { widget->setText(Q(state.Caption())); });
  QObject::connect(widget, &QAbstractButton::clicked, connection, User(connection, [&state](bool) { state.Click(); }));
}

void Bind(QCheckBox* widget, CheckBoxState& state) {
  auto* connection = new StateLink(widget, state, [widget, &state] {
    widget->setText(Q(state.Caption()));
    widget->setChecked(state.Checked());
  });
  QObject::connect(widget, &QCheckBox::clicked, connection, User(connection, [&state](bool checked) {
                     // clicked has already flipped the box, so the state is only clicked when it
                     // does not yet hold the new value; a click that agrees with the state changes
                     // nothing.
                     if (checked != state.Checked()) state.Click();
                   }));
}

void Bind(QComboBox* widget, ChoiceState& state) {
  auto* connection = new StateLink(widget, state, [widget, &state] {
    QStringList items;
    for (const std::string& entry : state.Items()) items << Q(entry);
    QStringList existing;
    for (int i = 0; i < widget->count(); ++i) existing << widget->itemText(i);
    // The list is rebuilt only when its texts differ, because clearing it would reset the current
    // index and the open list on every Changed.
    if (items != existing) {
      widget->clear();
      widget->addItems(items);
    }
    widget->setCurrentIndex(state.ItemIndex());
  });
  // activated fires only for a user's choice, not for setCurrentIndex in Mirror.
  QObject::connect(widget, &QComboBox::activated, connection,
                   User(connection, [&state](int index) { state.ChosenByUser(index); }));
}

void Bind(RadioGroup* widget, ChoiceState& state) {
  auto* connection = new StateLink(widget, state, [widget, &state] {
    widget->setTitle(Q(state.Caption()));
    widget->Items(state.Items());
    widget->Selected(state.ItemIndex());
  });
  // Button ids are item indices (see RadioGroup::Items), so the clicked id is the chosen index.
  QObject::connect(widget->Buttons(), &QButtonGroup::idClicked, connection,
                   User(connection, [&state](int index) { state.ChosenByUser(index); }));
}

void Bind(BusyAnimation* widget, BusyAnimationState& state) {
  new StateLink(widget, state, [] {});
}

void Bind(GifAnimator* widget, GifAnimatorState& state) {
  // The bytes last handed to the animator, shared by every call of the show function, so an
  // unrelated change such as a new hint does not restart the animation.
  auto played = std::make_shared<std::string>();
  new StateLink(widget, state, [widget, &state, played] {
    if (state.Bytes() == *played) return;
    *played = state.Bytes();
    if (state.Bytes().empty()) {
      widget->Clear();
    } else {
      widget->LoadGif(QByteArray::fromStdString(state.Bytes()));
    }
  });
}

void Bind(ScrollingText* widget, MarqueeState& state) {
  // The items last shown, cached like the animator's bytes so the marquee is refilled only when
  // its items differ.
  auto shown = std::make_shared<std::vector<MarqueeItem>>();
  new StateLink(widget, state, [widget, &state, shown] {
    widget->setFixedHeight(state.Height());
    if (state.Items() != *shown) {
      *shown = state.Items();
      widget->ClearItems();
      // The marquee holds one item.
      if (!shown->empty() && !shown->front().html.empty()) widget->HtmlItem(Q(shown->front().html));
      QPixmap picture;
      // Bytes that do not decode add no picture; an empty list adds none either.
      if (!shown->empty() && picture.loadFromData(QByteArray::fromStdString(shown->front().picture))) {
        widget->PictureItem(picture);
      }
    }
    if (state.Running()) {
      widget->Start();
    } else {
      widget->Stop();
    }
  });
}

void Bind(QWidget* widget, PanelState& state) {
  new StateLink(widget, state, [widget, &state] { widget->setFixedHeight(state.Height()); });
}

void Bind(QProgressBar* widget, ProgressBarState& state) {
  new StateLink(widget, state, [widget, &state] {
    // QProgressBar counts in int: large files are shown in kilobytes.
    const int divisor = state.Max() > std::numeric_limits<int>::max() ? 1024 : 1;
    widget->setRange(0, static_cast<int>(state.Max() / divisor));
    widget->setValue(static_cast<int>(state.Position() / divisor));
  });
}

void Bind(QGroupBox* widget, LabelState& state) {
  new StateLink(widget, state, [widget, &state] { widget->setTitle(Q(state.Caption())); });
}

void Bind(QWidget* widget, ControlState& state) {
  new StateLink(widget, state, [] {});
}

// ---- Pictures

void Bind(QLabel* widget, PictureState& state) {
  // Captured once, at bind time; empty bytes bring this picture back.
  const QPixmap design = widget->pixmap();
  auto displayed = std::make_shared<std::string>();
  new StateLink(widget, state, [widget, &state, design, displayed] {
    // Compared first so that a Changed that leaves the bytes alone does not decode them again.
    if (state.Bytes() == *displayed) return;
    *displayed = state.Bytes();
    if (state.Bytes().empty()) {
      widget->setPixmap(design);
      return;
    }
    QPixmap picture;
    if (picture.loadFromData(reinterpret_cast<const uchar*>(state.Bytes().data()),
                             static_cast<uint>(state.Bytes().size()))) {
      widget->setPixmap(picture);
    }
  });
}

void Bind(PictureViewer* widget, PictureState& state) {
  new StateLink(widget, state, [widget, &state] {
    if (state.Bytes().empty()) {
      widget->Clear();
    } else {
      // Unlike the label binding, no bytes are cached here: each Changed loads the picture again.
      widget->ResimYukle(QByteArray::fromStdString(state.Bytes()));
    }
  });
}

void Bind(TAsyncResim* widget, UrlPictureState& state) {
  // SetUrl ignores an address equal to the last one, so repeated Changed signals do not restart
  // the download.
  new StateLink(widget, state, [widget, &state] { widget->SetUrl(state.Url()); });
}

// ---- Edits

void Bind(QLineEdit* widget, EditState& state) {
  auto* connection = new StateLink(widget, state, [widget, &state] {
    const QString text = Q(state.Text());
    // Set only when it differs, since setText resets the caret and the undo history.
    if (widget->text() != text) widget->setText(text);
    widget->setReadOnly(state.ReadOnly());
    // The state's selection is in characters and is converted to UTF-16 units of the same text.
    const int press = Utf16Position(text, state.SelStart());
    const int last = Utf16Position(text, state.SelStart() + state.SelLength());
    // A positive length is shown as a selection, otherwise only the caret is placed.
    if (last > press) {
      widget->setSelection(press, last - press);
    } else {
      widget->setCursorPosition(press);
    }
  });
  new KeyForwarder(widget, state, connection);
  const auto readAndReport = User(connection, [widget, &state] {
    const QString text = widget->text();
    // With a selection the start and length are taken in UTF-16 units and both ends are converted
    // to characters, so a selected emoji counts as one character.
    const int press = widget->hasSelectedText() ? widget->selectionStart() : widget->cursorPosition();
    const int length = widget->hasSelectedText() ? static_cast<int>(widget->selectedText().size()) : 0;
    const int pressCharacter = CharacterPosition(text, press);
    state.EditedByUser(text.toStdString(), pressCharacter, CharacterPosition(text, press + length) - pressCharacter);
  });
  // textEdited fires only for the user's typing, while selection and caret changes also fire from
  // Mirror; User drops the latter while mirroring.
  QObject::connect(widget, &QLineEdit::textEdited, connection, [readAndReport](const QString&) { readAndReport(); });
  QObject::connect(widget, &QLineEdit::selectionChanged, connection, readAndReport);
  QObject::connect(widget, &QLineEdit::cursorPositionChanged, connection,
                   [readAndReport](int, int) { readAndReport(); });
}

void Bind(QPlainTextEdit* widget, MemoState& state) {
  auto* connection = new StateLink(widget, state, [widget, &state] {
    const QString text = LineEndsQt(state.Text());
    // Compared against the LF form, since setPlainText would otherwise move the caret and fire
    // textChanged on every Changed.
    if (widget->toPlainText() != text) widget->setPlainText(text);
    widget->setReadOnly(state.ReadOnly());
  });
  QObject::connect(widget, &QPlainTextEdit::textChanged, connection, User(connection, [widget, &state] {
                     // The program's memo texts break lines with CR LF.
                     state.EditedByUser(widget->toPlainText().replace("\n", "\r\n").toStdString());
                   }));
  // Kept by the link, so this subscription ends with the others when the state dies.
  connection->Keep(state.SelectAllRequested.Connect([widget] { widget->selectAll(); }));
}

// ---- Numbers and dates

NumberBox::NumberBox(QWidget* parent) : QDoubleSpinBox(parent), format_(MoneyFormat) {
  setDecimals(2);
  // Wide enough that the box's own limits do not clip a value; Bind narrows them when the state
  // gives limits.
  setRange(-1e15, 1e15);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void NumberBox::Format(const std::string& format) {
  if (format == format_) return;
  format_ = format;
  // The decimals follow the pattern, and setting the value again rewrites the text in the new
  // format.
  setDecimals(PatternDecimals(format));
  setValue(value());
}

QString NumberBox::textFromValue(double value) const { return Q(FormatFloat(format_, value)); }

// The format's own text (" TL") is not part of the number.
double NumberBox::valueFromText(const QString& text) const {
  const NumberSeparators separators = CurrentSeparators();
  QString sade;
  for (QChar c : text) {
    // Digits and the minus sign are kept, the decimal separator becomes '.', and everything else
    // is dropped. Example, with '.' for thousands and ',' for decimals: "1.234,56 TL" gives
    // "1234.56".
    if (c.isDigit() || c == '-') sade += c;
    if (c == QChar(separators.decimal)) sade += '.';
  }
  return sade.toDouble();
}

// Digits, separators, the sign, blanks and the letters of the format's own text.
QValidator::State NumberBox::validate(QString& input, int&) const {
  const NumberSeparators separators = CurrentSeparators();
  const QString formatText = Q(format_);
  // Answers only Acceptable or Invalid, never Intermediate; any character that appears anywhere in
  // the format string is let through.
  for (QChar c : input) {
    if (!c.isDigit() && c != QChar(separators.thousands) && c != QChar(separators.decimal) && c != '-' && c != ' ' &&
        !formatText.contains(c)) {
      return QValidator::Invalid;
    }
  }
  return QValidator::Acceptable;
}

void Bind(NumberBox* widget, NumberEditState& state) {
  auto* connection = new StateLink(widget, state, [widget, &state] {
    // Setting even the same limits or value rewrites the text under the user's caret.
    widget->Format(state.DisplayFormat());
    // Equal or reversed limits mean no limit, and the box then takes the same wide range it is
    // built with.
    const bool limited = state.Minimum() < state.Maximum();
    const double alt = limited ? state.Minimum() : -1e15;
    const double top = limited ? state.Maximum() : 1e15;
    if (widget->minimum() != alt || widget->maximum() != top) widget->setRange(alt, top);
    if (widget->singleStep() != state.Increment()) widget->setSingleStep(state.Increment());
    if (widget->value() != state.Value()) widget->setValue(state.Value());
    widget->setReadOnly(state.ReadOnly());
  });
  // A value the user types or steps reaches the state; values set by Mirror are dropped by User.
  QObject::connect(widget, &QDoubleSpinBox::valueChanged, connection,
                   User(connection, [&state](double value) { state.EditedByUser(value); }));
  new NumberKeys(widget, state, connection);
}

QDateTime SerialFromDate(double serial) {
  const double gun = std::floor(serial);
  // The fraction of the day becomes whole seconds. Example: 2.5 gives day 2, 43,200 seconds, so 1
  // January 1900 at 12:00. A negative serial such as -0.25 gives day -1 plus 18 hours, 29 December
  // 1899 at 18:00.
  const auto seconds = static_cast<qint64>(std::llround((serial - gun) * 86400.0));
  return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(gun)), QTime(0, 0)).addSecs(seconds);
}

double SerialToDate(const QDateTime& dateTime) {
  const double gun = static_cast<double>(QDate(1899, 12, 30).daysTo(dateTime.date()));
  // The inverse, to the millisecond: 1 January 1900 at 12:00 gives 2 + 43,200,000 / 86,400,000 =
  // 2.5.
  return gun + dateTime.time().msecsSinceStartOfDay() / 86400000.0;
}

void Bind(QDateTimeEdit* widget, DateEditState& state) {
  // Set before binding, so the first date shown already uses Turkish month and day names.
  widget->setLocale(TurkishLocale());
  auto* connection = new StateLink(widget, state, [widget, &state] {
    const QDateTime dateTime = SerialFromDate(state.Date());
    // Compared first, since rounding to whole seconds would otherwise rewrite a date that has not
    // changed.
    if (widget->dateTime() != dateTime) widget->setDateTime(dateTime);
  });
  QObject::connect(
      widget, &QDateTimeEdit::dateTimeChanged, connection,
      User(connection, [&state](const QDateTime& dateTime) { state.EditedByUser(SerialToDate(dateTime)); }));
}

// ---- Radio group

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), buttons_(new QButtonGroup(this)) { new QVBoxLayout(this); }

void RadioGroup::Items(const std::vector<std::string>& items) {
  const QList<QAbstractButton*> existing = buttons_->buttons();
  // The buttons are kept when count and texts match, so a Changed does not rebuild them and lose
  // the check or focus.
  bool same = existing.size() == static_cast<qsizetype>(items.size());
  for (qsizetype i = 0; same && i < existing.size(); ++i)
    same = existing[i]->text() == Q(items[static_cast<std::size_t>(i)]);
  if (same) return;
  for (QAbstractButton* button : existing) delete button;
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(Q(items[i]), this);
    // The id is the item's index, which idClicked reports back.
    buttons_->addButton(button, static_cast<int>(i));
    layout()->addWidget(button);
  }
}

void RadioGroup::Selected(int index) {
  // An index without a button, such as -1, falls through and unchecks every button.
  if (QAbstractButton* button = buttons_->button(index)) {
    button->setChecked(true);
    return;
  }
  // No item chosen: no button may stay checked.
  buttons_->setExclusive(false);
  for (QAbstractButton* button : buttons_->buttons()) button->setChecked(false);
  buttons_->setExclusive(true);
}

// ---- Popup menu

void FillMenu(QMenu& qmenu, const PopupMenuState& menu) {
  NameAfter(&qmenu, menu.Name());
  // Cleared first, so a menu refilled each time it opens does not collect duplicates.
  qmenu.clear();
  for (const MenuItemState& entry : menu.Items()) {
    if (!entry.visible) continue;
    if (entry.IsSeparator()) {
      qmenu.addSeparator();
      continue;
    }
    QAction* action = qmenu.addAction(Q(entry.caption));
    action->setEnabled(entry.enabled);
    // The item's name travels in the action's data and is how the choice is reported back.
    action->setData(Q(entry.name));
    NameAfter(action, entry.name);
  }
}

void Bind(QMenu* widget, PopupMenuState& state) {
  NameAfter(widget, state.Name());
  QObject::connect(widget, &QMenu::aboutToShow, widget, [widget, &state] { FillMenu(*widget, state); });
  QObject::connect(widget, &QMenu::triggered, widget, [widget, &state](QAction* action) {
    const std::string item = action->data().toString().toStdString();
    // Deferred until the menu has closed; with the menu as the timer's context, the choice is
    // dropped if the menu is deleted first.
    QTimer::singleShot(0, widget, [&state, item] { state.Choose(item); });
  });
}

void ShowPopupMenu(PopupMenuState& menu, const QPoint& where, QWidget* owner) {
  QMenu qmenu(owner);
  FillMenu(qmenu, menu);
  QString chosen;
  // chosen stays empty when the menu is dismissed without a choice.
  QObject::connect(&qmenu, &QMenu::triggered, [&chosen](QAction* action) { chosen = action->data().toString(); });
  qmenu.exec(where);
  // The item runs once the menu has closed: it may open a window of its own.
  if (!chosen.isEmpty()) menu.Choose(chosen.toStdString());
}

}  // namespace zorvat
