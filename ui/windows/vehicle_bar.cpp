#include "ui/windows/vehicle_bar.h"

#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "catalogue/vehicle_choice.h"
#include "ui/bindings.h"
#include "ui/look.h"

namespace zorvat {

namespace {

// A list the user narrows by typing any part of an entry ("kor" finds "KORA 1.4"), blind
// to case; only an entry of the list can be chosen. It grows up to its widest with the
// window and gives way down to a few letters, so that the search bar fits a small screen.
QComboBox* FilteredList(ChoiceState& state, const char* placeholder, int widest, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setFont(look::Tahoma(13));
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(4);
  box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  box->setMaximumWidth(widest);
  box->lineEdit()->setPlaceholderText(QString::fromUtf8(placeholder));
  box->completer()->setFilterMode(Qt::MatchContains);
  box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
  box->completer()->setCompletionMode(QCompleter::PopupCompletion);
  Bind(box, state);
  // A narrow box shows the start of its entry, and the whole of it on hover.
  QObject::connect(box, &QComboBox::currentTextChanged, box, [box](const QString& text) {
    box->lineEdit()->setCursorPosition(0);
    box->setToolTip(text);
  });
  return box;
}

}  // namespace

VehicleBar::VehicleBar(VehicleChoice& choice, QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  auto* label = new QLabel(QStringLiteral("Araç:"), this);
  label->setFont(look::Tahoma(13, true));
  label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  layout->addWidget(label);
  layout->addWidget(FilteredList(choice.aracmarka, "Marka", 130, this), 2);
  layout->addWidget(FilteredList(choice.aracmodel, "Model", 200, this), 3);
  layout->addWidget(FilteredList(choice.aracgrup, "Grup", 150, this), 2);
  auto* temizle = new QPushButton(this);
  temizle->setFont(look::Tahoma(13));
  temizle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  Bind(temizle, choice.aractemizle);
  layout->addWidget(temizle);
  layout->addStretch(1);
}

}  // namespace zorvat
