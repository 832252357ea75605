/*
 * Builds a modal message dialog from a MessageWindow: an optional standard icon, a width-limited
 * plain-text label and a centred row of buttons. Clicking a button ends the dialog with that
 * button's result. The constructor also applies the window's tab order and default button, and
 * Centre places the dialog once its size is known. Escape and the close box end it with the
 * window's own results rather than QDialog's reject code.
 */
#include "ui/message_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace zorvat {

namespace {

// Kinds 1, 2 and 3 pick the critical, information and question icons; any other value gets the
// warning icon.
QStyle::StandardPixmap IconOf(int kind) {
  switch (kind) {
    case 1:
      return QStyle::SP_MessageBoxCritical;
    case 2:
      return QStyle::SP_MessageBoxInformation;
    case 3:
      return QStyle::SP_MessageBoxQuestion;
    default:
      return QStyle::SP_MessageBoxWarning;
  }
}

// Lines stay whole up to a readable width; longer ones wrap there.
constexpr int kWidestLine = 600;

QLabel* TextLabel(const std::string& text, QWidget* parent) {
  // CR LF pairs become single newlines, so the split below measures each line once and the label
  // shows no stray carriage returns.
  auto* label = new QLabel(QString::fromStdString(text).replace("\r\n", "\n"), parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  int widest = 0;
  for (const QString& line : label->text().split('\n')) {
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
  }
  // The width is the widest line plus 8, held between 200 and 600 px. Example: a longest line of
  // 150 px gives 200, one of 450 gives 458, and one of 900 gives 600, with the text wrapping
  // there.
  label->setFixedWidth(std::clamp(widest + 8, 200, kWidestLine));
  return label;
}

}  // namespace

MessageDialog::MessageDialog(const MessageWindow& window, QWidget* parent, bool withIcon)
    : QDialog(parent), escapeResult_(window.escapeResult), closeResult_(window.closeResult) {
  setWindowTitle(QString::fromStdString(window.baslik));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  QFont textFont = font();
  textFont.setPointSize(kMessageFontSize);
  textFont.setBold(false);
  setFont(textFont);

  auto* textLine = new QHBoxLayout;
  textLine->setSpacing(16);
  if (withIcon) {
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(IconOf(window.kind)).pixmap(40, 40));
    icon->setAlignment(Qt::AlignTop);
    textLine->addWidget(icon);
  }
  textLine->addWidget(TextLabel(window.text, this), 1);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  std::map<MsgDlgBtn, QPushButton*> buttons;
  for (const MessageButton& definition : window.buttons) {
    auto* button = new QPushButton(QString::fromStdString(definition.baslik), this);
    // autoDefault lets Enter press whichever button has the focus.
    button->setAutoDefault(true);
    button->setMinimumWidth(110);
    const int result = definition.result;
    // Help has no result: there is no help to show, and the dialog stays open.
    if (result != mrNone) connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    buttonRow->addWidget(button);
    // Buttons are indexed by kind for the tab order and focus below; if a kind is listed twice,
    // only the last button is kept.
    buttons[definition.button] = button;
  }
  buttonRow->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 16);
  layout->setSpacing(18);
  layout->addLayout(textLine);
  layout->addLayout(buttonRow);
  // With the fixed-size constraint, the dialog takes its layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  for (std::size_t i = 0; i + 1 < window.tabOrder.size(); ++i) {
    // Each pair chains one button to the next; with fewer than two entries, nothing is set. at()
    // throws std::out_of_range if the order names a button kind the window has no button for.
    setTabOrder(buttons.at(window.tabOrder[i]), buttons.at(window.tabOrder[i + 1]));
  }
  // A focus kind without a button is ignored, leaving Qt's own choice of focus.
  if (auto focus = buttons.find(window.focus); focus != buttons.end()) {
    focus->second->setDefault(true);
    focus->second->setFocus();
  }
}

void MessageDialog::Centre(const QWidget* over) {
  // adjustSize runs first, so rect() has the final size before centring. The dialog centres over
  // the window's frame if there is one, otherwise over the primary screen's free area, and stays
  // put if neither exists. Example: area (0, 0, 1000, 800) has centre (499, 399) and a 400 × 200
  // dialog has centre (199, 99), so the dialog moves to (300, 300).
  adjustSize();
  QRect alan;
  if (over != nullptr && over->isVisible()) {
    alan = over->frameGeometry();
  } else if (const QScreen* display = QGuiApplication::primaryScreen()) {
    alan = display->availableGeometry();
  }
  if (alan.isValid()) move(alan.center() - rect().center());
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
  // Only a bare Escape is answered here; with modifiers, the key goes to QDialog as usual.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    done(escapeResult_);
    return;
  }
  QDialog::keyPressEvent(event);
}

// The close box (and only it: Escape is answered above).
void MessageDialog::reject() { done(closeResult_); }

}  // namespace zorvat
