/*
 * Builds the mail form on a grid layout: a caption and the subject edit in row 0, a caption and
 * the message text in row 1, an empty stretching row 2, and the two buttons in row 3 across both
 * columns. The editors and captions are bound to Tmailform's states. The subject edit gets the
 * first focus.
 */
#include "ui/windows/mail_form_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "info/mail_form.h"
#include "ui/bindings.h"
#include "ui/look.h"

namespace zorvat {

namespace {

constexpr int kTextWidth = 560;
constexpr int kMemoHeight = 324;

// height is the vertical alignment, combined with right alignment. The subject uses centred and
// the text uses top.
QLabel* Caption(LabelState& state, Qt::Alignment height, QWidget* owner) {
  auto* label = new QLabel(owner);
  label->setAlignment(Qt::AlignRight | height);
  Bind(label, state);
  return label;
}

}  // namespace

MailFormWindow::MailFormWindow(Tmailform& form, QWidget* parent) : FormWindow(form, parent) {
  setFont(look::Tahoma(13, true));
  // Starts at the header's kDesignSize of 671 by 451.
  resize(kDesignSize);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(16, 16, 16, 12);
  grid->setVerticalSpacing(12);

  auto* baslik = new QLineEdit(this);
  baslik->setFont(look::Tahoma(13));
  baslik->setFixedWidth(kTextWidth);
  Bind(baslik, form.baslik);
  grid->addWidget(Caption(form.Label1, Qt::AlignVCenter, this), 0, 0);
  grid->addWidget(baslik, 0, 1);

  // Lines are not wrapped: the text goes line by line, as the user broke it.
  auto* konu = new QPlainTextEdit(this);
  konu->setFont(look::Tahoma(13));
  // The text area is fixed at 560 by 324, the same width as the subject edit.
  konu->setFixedSize(kTextWidth, kMemoHeight);
  konu->setLineWrapMode(QPlainTextEdit::NoWrap);
  konu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  konu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves the focus on instead of being typed into the text.
  konu->setTabChangesFocus(true);
  Bind(konu, form.konu);
  grid->addWidget(Caption(form.Label2, Qt::AlignTop, this), 1, 0);
  grid->addWidget(konu, 1, 1);
  // The empty row 2 takes the spare height, keeping the buttons at the bottom.
  grid->setRowStretch(2, 1);

  auto* buttons = new QHBoxLayout;
  // Button2 sits at the left and Button1 at the right, with a stretch between them.
  buttons->addWidget(WindowButton(form.Button2, this));
  buttons->addStretch();
  buttons->addWidget(WindowButton(form.Button1, this));
  grid->addLayout(buttons, 3, 0, 1, 2);
  baslik->setFocus();
}

}  // namespace zorvat
