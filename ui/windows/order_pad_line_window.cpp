/*
 * Builds the line dialog of the order pad as a tool window at least 640 pixels wide. Its grid has
 * a caption column and a stretching value column. Its rows are the typed code, the candidate list,
 * the quantity, a red warning, and the two buttons spanning both columns. The list's caption and
 * whether the list is visible are decided once, from the logic's state at construction.
 */
#include "ui/windows/order_pad_line_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "basket/order_pad_line.h"
#include "ui/bindings.h"
#include "ui/look.h"

namespace zorvat {

OrderPadLineWindow::OrderPadLineWindow(THizliSiparisSatir& form, QWidget* parent) : FormWindow(form, parent) {
  setWindowFlag(Qt::Tool, true);
  setFont(look::Tahoma(13));
  setMinimumWidth(640);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(16, 14, 16, 12);
  layout->setHorizontalSpacing(10);
  layout->setColumnStretch(1, 1);

  auto* typed = new QLabel(this);
  typed->setFont(look::Tahoma(13, true));
  typed->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Bind(typed, form.yazilan);
  layout->addWidget(new QLabel(QString::fromUtf8("Yazılan:"), this), 0, 0);
  layout->addWidget(typed, 0, 1);

  auto* choice = new QComboBox(this);
  choice->setMinimumHeight(32);
  Bind(choice, form.aday);
  // The caption label is not bound, so it keeps the text Caption() returns now.
  auto* choiceCaption = new QLabel(QString::fromStdString(form.aday.Caption()), this);
  layout->addWidget(choiceCaption, 1, 0, Qt::AlignTop);
  layout->addWidget(choice, 1, 1);
  // With no candidates the list is hidden, while its caption stays shown.
  choice->setVisible(!form.aday.Items().empty());

  auto* quantity = new QLineEdit(this);
  quantity->setFont(look::Tahoma(14, true));
  quantity->setMaximumWidth(160);
  quantity->setMinimumHeight(32);
  Bind(quantity, form.miktar);
  layout->addWidget(new QLabel(QString::fromUtf8("Miktar:"), this), 2, 0);
  layout->addWidget(quantity, 2, 1);

  auto* warning = new QLabel(this);
  warning->setStyleSheet(QStringLiteral("color: rgb(196, 30, 36);"));
  Bind(warning, form.uyari);
  layout->addWidget(warning, 3, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(WindowButton(form.Tamam, this, 110));
  buttons->addWidget(WindowButton(form.Vazgec, this, 110));
  // The button row spans both columns, so the stretch pushes the buttons to the dialog's right
  // edge.
  layout->addLayout(buttons, 4, 0, 1, 2);
  // The quantity edit gets focus so a number can be typed straight away.
  quantity->setFocus();
}

}  // namespace zorvat
