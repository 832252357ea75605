/*
 * Builds the order approval window as a fixed 894×526 tool window bound to the TONAYSIP logic.
 * From top to bottom it shows two one-row radio groups, the carrier box, the note box, a summary
 * panel that takes the leftover height, the question, and the yes and cancel buttons. Small
 * helpers in the anonymous namespace build the repeated pieces. The member builders CargoBox,
 * MessageBox and Summary each return a framed part that the constructor stacks in order.
 */
#include "ui/windows/order_approval_window.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "basket/order_approval.h"
#include "ui/bindings.h"
#include "ui/icons.h"
#include "ui/look.h"

namespace zorvat {

namespace {

constexpr int kWidth = 894;
constexpr int kHeight = 526;
const QColor kWarningRed(200, 16, 24);
const QColor kCarrierWarning(150, 84, 0);  // the carrier's notes: to be read, not alarming
const QColor kSummaryBackground(252, 252, 253);
const QColor kSummaryLine(206, 212, 220);

// The summary's values line up under each other only in a fixed-pitch font.
QFont FixedInterval(int pixelSize) {
  // Courier New may be absent; the TypeWriter hint together with fixed pitch lets Qt fall back to
  // another monospaced font, which keeps the columns aligned.
  QFont textFont("Courier New");
  textFont.setStyleHint(QFont::TypeWriter);
  textFont.setFixedPitch(true);
  textFont.setPixelSize(pixelSize);
  textFont.setBold(true);
  return textFont;
}

void TextColour(QWidget* widget, const QColor& colour) {
  QPalette shades = widget->palette();
  shades.setColor(QPalette::WindowText, colour);
  widget->setPalette(shades);
}

// The choices in one row: the window is wide and low.
RadioGroup* HorizontalRadioGroup(ChoiceState& state, QWidget* owner) {
  auto* group = new RadioGroup(owner);
  // A widget holds only one layout, and Qt refuses to install a second one, so the RadioGroup's
  // own layout must be deleted before the horizontal one is set on the group.
  delete group->layout();
  auto* layout = new QHBoxLayout(group);
  layout->setAlignment(Qt::AlignLeft);
  layout->setSpacing(32);
  layout->setContentsMargins(12, 2, 12, 4);
  Bind(group, state);
  return group;
}

QPushButton* Button(ButtonState& state, const QIcon& icon, QWidget* owner) {
  auto* button = new QPushButton(owner);
  button->setIcon(icon);
  button->setIconSize(QSize(20, 20));
  button->setMinimumSize(140, 38);
  // Keeps the button from becoming the default merely by taking focus, so Enter in another control
  // does not press it.
  button->setAutoDefault(false);
  Bind(button, state);
  return button;
}

}  // namespace

OrderApprovalWindow::OrderApprovalWindow(TONAYSIP& form, QWidget* parent) : FormWindow(form, parent) {
  setWindowFlag(Qt::Tool, true);
  setFont(look::Tahoma(13, true));
  setFixedSize(kWidth, kHeight);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 8, 12, 10);
  layout->setSpacing(6);
  layout->addWidget(HorizontalRadioGroup(form.teslimbox, this));
  layout->addWidget(HorizontalRadioGroup(form.boxkargo, this));
  layout->addWidget(CargoBox(form));
  layout->addWidget(MessageBox(form));
  // Because the window's size is fixed, stretch 1 gives the summary all the height the other rows
  // leave over.
  layout->addWidget(Summary(form), 1);

  auto* question = new QLabel(this);
  question->setFont(look::Tahoma(20, true));
  question->setAlignment(Qt::AlignCenter);
  Bind(question, form.Label1);
  layout->addWidget(question);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button(form.Button1, IconOfSymbol(Icon::Yes), this));
  buttons->addStretch();
  // The cancel button takes the style's standard icon, not one of the program's symbols.
  buttons->addWidget(Button(form.Button2, style()->standardIcon(QStyle::SP_DialogCancelButton), this));
  layout->addLayout(buttons);
}

// "Kargo": the carrier on the left, its warning beside it.
QWidget* OrderApprovalWindow::CargoBox(TONAYSIP& form) {
  auto* box = new QGroupBox(this);
  Bind(box, form.GroupBox1);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(12, 6, 12, 8);
  layout->setSpacing(16);
  auto* list = new QComboBox(box);
  list->setFixedWidth(300);
  list->setMinimumHeight(30);
  list->setPlaceholderText(QStringLiteral("Kargo firmasını seçiniz"));
  Bind(list, form.kargocombo);
  // AlignTop keeps the list at the top when a long warning wraps and makes the box taller.
  layout->addWidget(list, 0, Qt::AlignTop);
  auto* warning = new QLabel(box);
  warning->setWordWrap(true);
  warning->setMinimumHeight(36);
  warning->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  TextColour(warning, kCarrierWarning);
  Bind(warning, form.uyarikargo);
  // Stretch 1 gives the warning all the width left beside the 300-pixel list.
  layout->addWidget(warning, 1);
  return box;
}

// "Mesaj": the order's note.
QWidget* OrderApprovalWindow::MessageBox(TONAYSIP& form) {
  auto* box = new QGroupBox(this);
  Bind(box, form.GroupBox2);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(12, 6, 12, 8);
  auto* not_ = new QPlainTextEdit(box);
  not_->setFixedHeight(48);
  // Tab moves focus on to the next control instead of typing a tab into the note.
  not_->setTabChangesFocus(true);
  not_->setPlaceholderText(QStringLiteral("Siparişinizle ilgili notunuzu buraya yazabilirsiniz."));
  Bind(not_, form.aciklamagir);
  layout->addWidget(not_);
  return box;
}

// Who orders for whom and the amount, and the overdue-account warning beneath, on a light
// panel like a slip to be checked.
QWidget* OrderApprovalWindow::Summary(TONAYSIP& form) {
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::StyledPanel);
  // Without auto-fill the Window colour set below would not be painted behind the labels.
  panel->setAutoFillBackground(true);
  QPalette shades = panel->palette();
  shades.setColor(QPalette::Window, kSummaryBackground);
  // Light and Dark get the same grey, so a style that draws the panel's edge with these roles
  // paints it in one flat colour.
  shades.setColor(QPalette::Light, kSummaryLine);
  shades.setColor(QPalette::Dark, kSummaryLine);
  panel->setPalette(shades);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(14, 8, 14, 8);
  layout->setSpacing(6);

  auto* summary = new QLabel(panel);
  summary->setFont(FixedInterval(16));
  // The summary can be selected with the mouse so its values can be copied, but not edited.
  summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Bind(summary, form.Label2);
  layout->addWidget(summary);

  auto* warning = new QLabel(panel);
  warning->setFont(FixedInterval(16));
  warning->setWordWrap(true);
  TextColour(warning, kWarningRed);
  Bind(warning, form.Label3);
  layout->addWidget(warning);
  // The trailing stretch keeps both labels at the top of the panel when it is given extra height.
  layout->addStretch();
  return panel;
}

}  // namespace zorvat
