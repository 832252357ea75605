/*
 * A compact tool window with two rows, each a label and its date picker (Label1 with
 * DateTimePicker1, Label2 with DateTimePicker2), and the Seç button centred across both columns
 * beneath them.
 */
#include "ui/windows/date_dialog_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "history/date_dialog.h"
#include "ui/bindings.h"
#include "ui/look.h"

namespace zorvat {

DateDialogWindow::DateDialogWindow(Ttarihsec& form, QWidget* parent) : FormWindow(form, parent) {
  setWindowFlag(Qt::Tool, true);
  setFont(look::Tahoma(13, true));
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(16, 14, 16, 12);
  layout->setHorizontalSpacing(10);
  // Each label is paired with its picker. After the loop row is 2, so the button lands in the
  // third row.
  const std::pair<LabelState*, DateEditState*> rows[] = {{&form.Label1, &form.DateTimePicker1},
                                                         {&form.Label2, &form.DateTimePicker2}};
  int row = 0;
  for (const auto& [labelState, pickerState] : rows) {
    auto* label = new QLabel(this);
    Bind(label, *labelState);
    layout->addWidget(label, row, 0);
    layout->addWidget(DatePicker(*pickerState, this), row, 1);
    ++row;
  }
  auto* sec = new QPushButton(this);
  sec->setMinimumSize(120, 34);
  Bind(sec, form.Button1);
  layout->addWidget(sec, row, 0, 1, 2, Qt::AlignCenter);
  // The dialog is fixed at the size its content asks for. This must come after all widgets are
  // added, or the size would leave some of them out.
  setFixedSize(sizeHint());
}

}  // namespace zorvat
