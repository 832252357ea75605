/*
 * Builds two tool dialogs on one grid helper: captions right-aligned in column 0, values or number
 * boxes in column 1, and a button row spanning both columns below. The balance dialog lists nine
 * values of the line from a table and then the box for the new balance. The price dialog puts its
 * two input boxes first and its two results after them. Every label, box and button is bound to a
 * field of its form.
 */
#include "ui/windows/balance_dialog_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "history/balance_dialogs.h"
#include "ui/bindings.h"
#include "ui/look.h"

namespace zorvat {

namespace {

// A caption on the left of its value, right-aligned towards it.
QLabel* Caption(const char* text, QWidget* owner) {
  auto* label = new QLabel(QString::fromUtf8(text), owner);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

QLabel* Value(LabelState& state, QWidget* owner) {
  auto* label = new QLabel(owner);
  label->setFont(look::Tahoma(13));
  // The value can be selected with the mouse, so it can be copied.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Bind(label, state);
  return label;
}

NumberBox* Box(NumberEditState& state, QWidget* owner) {
  auto* box = new NumberBox(owner);
  box->setFont(look::Tahoma(14, true));
  box->setMinimumSize(180, 34);
  // The box reports its value at each keystroke, not only when editing finishes.
  box->setKeyboardTracking(true);
  Bind(box, state);
  return box;
}

// "Değiştir" and "Vazgeç" on the row under the fields.
void AddButtons(QGridLayout* layout, int row, ButtonState& degistir, ButtonState& vazgec, QWidget* owner) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // "Değiştir" comes first, then "Vazgeç", both right of the stretch; neither becomes the default
  // button when focused.
  for (ButtonState* state : {&degistir, &vazgec}) {
    auto* button = new QPushButton(owner);
    button->setMinimumSize(110, 34);
    button->setAutoDefault(false);
    Bind(button, *state);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons, row, 0, 1, 2);
}

QGridLayout* DialogGrid(FormWindow* window) {
  // Makes the dialog a tool window.
  window->setWindowFlag(Qt::Tool, true);
  window->setFont(look::Tahoma(13, true));
  auto* layout = new QGridLayout(window);
  layout->setContentsMargins(16, 14, 16, 12);
  layout->setHorizontalSpacing(10);
  // Column 1 takes the spare width; captions keep their own.
  layout->setColumnStretch(1, 1);
  return layout;
}

}  // namespace

BalanceChangeWindow::BalanceChangeWindow(Tbakiyedegistir& form, QWidget* parent) : FormWindow(form, parent) {
  QGridLayout* layout = DialogGrid(this);
  // The null caption marks the on-hand row, whose caption comes from form.onHandCaption so that it
  // hides with its value.
  const std::pair<const char*, LabelState*> lines[] = {{"Barkod:", &form.barkod},
                                                       {"Açıklama:", &form.adi},
                                                       {"Finish Kod:", &form.finishkod},
                                                       {"Marka:", &form.marka},
                                                       {"Model:", &form.model},
                                                       {"Alınan sipariş:", &form.alinansiparis},
                                                       {"Teslim Edilen:", &form.teslimedilen},
                                                       {nullptr, &form.elimizde},
                                                       {"Eski bakiye:", &form.eskibakiye}};
  int row = 0;
  for (const auto& [baslik, state] : lines) {
    QLabel* caption = Caption(baslik, this);
    // "Elimizde:" is hidden with its value.
    if (baslik == nullptr) Bind(caption, form.onHandCaption);
    layout->addWidget(caption, row, 0);
    layout->addWidget(Value(*state, this), row, 1);
    ++row;
  }
  layout->addWidget(Caption("Yeni bakiye:", this), row, 0);
  // AlignLeft keeps the box at its own width instead of filling the column.
  layout->addWidget(Box(form.adet, this), row, 1, Qt::AlignLeft);
  // With nine lines, the new balance is on row 9 and the buttons on row 10.
  AddButtons(layout, ++row, form.Button1, form.Button2, this);
  setMinimumWidth(460);
}

PriceChangeWindow::PriceChangeWindow(Tfiyatdegistir& form, QWidget* parent) : FormWindow(form, parent) {
  QGridLayout* layout = DialogGrid(this);
  layout->addWidget(Caption("Fiyat:", this), 0, 0);
  layout->addWidget(Box(form._fiyat, this), 0, 1);
  layout->addWidget(Caption("İndirim Oranı %:", this), 1, 0);
  layout->addWidget(Box(form._iskonto, this), 1, 1);
  const std::pair<const char*, LabelState*> results[] = {{"Net Fiyat:", &form.LBLNET},
                                                         {"KDV Dahil Fiyat:", &form.LABELKDV}};
  // The results start under the two input boxes on row 2, so the buttons end up on row 4.
  int row = 2;
  for (const auto& [baslik, state] : results) {
    layout->addWidget(Caption(baslik, this), row, 0);
    QLabel* value = Value(*state, this);
    // Results are larger and in bold, right-aligned under the boxes.
    value->setFont(look::Tahoma(14, true));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(value, row++, 1);
  }
  AddButtons(layout, row, form.Button1, form.Button2, this);
  setMinimumWidth(380);
}

}  // namespace zorvat
