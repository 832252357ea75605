/*
 * Builds the customer selection window from three bands. At the top are the search edit, its
 * button and the seven status buttons from kStateButtons. In the middle a splitter holds the
 * customer grid and the customer card. At the bottom sit Button1 and Button2 at the right. Every
 * widget is bound to a state of Tseccari. The window itself only lays out, and when it is shown as
 * a top-level window it sizes itself to the screen's work area less kMargin on each side.
 */
#include "ui/windows/customer_selection_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "account/customer_selection.h"
#include "ui/bindings.h"
#include "ui/grid.h"
#include "ui/icons.h"
#include "ui/look.h"

namespace zorvat {

namespace {

// Pixels left free on each side of the screen's available area in showEvent.
constexpr int kMargin = 50;

// One status button: a pointer to a ButtonState member of Tseccari, so the same table serves
// whichever Tseccari the window is given.
struct StateButton {
  ButtonState Tseccari::*button;
  Icon picture;
  const char* name;  // under the count, so that a user knows what is counted
};

// The order here is the order from left to right in the top strip.
const StateButton kStateButtons[] = {
    {&Tseccari::sepettus, Icon::Basket, "Sepette"},
    {&Tseccari::alinditus, Icon::PreviousOrders, "Alındı"},
    {&Tseccari::onaylanditus, Icon::Yes, "Onaylandı"},
    {&Tseccari::goruldutus, Icon::Announcements, "Görüldü"},
    {&Tseccari::parcalihazirlandi, Icon::StatusSupply, "Eksik Hazırlandı"},
    {&Tseccari::hazirlanditus, Icon::StatusInStock, "Hazırlandı"},
    {&Tseccari::sevktus, Icon::StatusOnTheWay, "Sevk Edildi"},
};

// A large status button: its picture, the count in red bold 27-pixel letters, and what it
// counts beneath.
QWidget* BuildStateButton(ButtonState& state, Icon picture, const char* name, QWidget* owner) {
  auto* box = new QWidget(owner);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  auto* button = new QToolButton(box);
  button->setIcon(IconOfSymbol(picture));
  button->setIconSize(QSize(32, 32));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setFont(look::Arial(27, true));
  button->setStyleSheet(QStringLiteral("QToolButton { color: rgb(196, 30, 36); }"));
  // The fixed size keeps all seven buttons equally wide, whatever the number of digits in the
  // count.
  button->setFixedSize(128, 52);
  Bind(button, state);
  layout->addWidget(button);
  auto* label = new QLabel(QString::fromUtf8(name), box);
  label->setFont(look::Tahoma(11, true));
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  return box;
}

}  // namespace

CustomerSelectionWindow::CustomerSelectionWindow(Tseccari& form, QWidget* parent) : FormWindow(form, parent) {
  setFont(look::Tahoma(13, true));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TopStrip(form));

  auto* separator = new QSplitter(Qt::Horizontal, this);
  separator->addWidget(new Grid(form.cxGrid1DBTableView1, separator));
  separator->addWidget(Card(form));
  // A 3 to 1 stretch: space the splitter gives out goes about three quarters to the grid and one
  // quarter to the card.
  separator->setStretchFactor(0, 3);
  separator->setStretchFactor(1, 1);
  layout->addWidget(separator, 1);

  auto* alt = new QHBoxLayout;
  alt->addStretch();
  // The loop takes the states' addresses, so Bind receives the form's own ButtonState objects.
  for (ButtonState* state : {&form.Button1, &form.Button2}) {
    auto* button = new QPushButton(this);
    button->setMinimumSize(110, 34);
    button->setAutoDefault(false);
    Bind(button, *state);
    alt->addWidget(button);
  }
  layout->addLayout(alt);
  // Starting size only; a top-level window is placed again in showEvent.
  resize(1100, 640);
}

QWidget* CustomerSelectionWindow::TopStrip(Tseccari& form) {
  auto* strip = new QWidget(this);
  auto* layout = new QHBoxLayout(strip);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* arama = new QLineEdit(strip);
  arama->setFont(look::Tahoma(20));
  arama->setMinimumWidth(260);
  arama->setPlaceholderText(QStringLiteral("Cari ara..."));
  Bind(arama, form.NEdit1);
  layout->addWidget(arama, 0, Qt::AlignTop);
  auto* all = new QToolButton(strip);
  all->setIcon(IconOfSymbol(Icon::Search));
  all->setIconSize(QSize(32, 32));
  all->setFixedSize(52, 52);
  Bind(all, form.sBitBtn2);
  layout->addWidget(all, 0, Qt::AlignTop);
  layout->addSpacing(12);
  for (const StateButton& definition : kStateButtons) {
    // form.*definition.button picks the table's member out of this particular form.
    layout->addWidget(BuildStateButton(form.*definition.button, definition.picture, definition.name, strip));
  }
  layout->addStretch();
  // Asks for focus on the search edit, so typing goes there first.
  arama->setFocus();
  return strip;
}

// "Cari Bilgileri": the focused customer's card, captions on the left.
QWidget* CustomerSelectionWindow::Card(Tseccari& form) {
  auto* box = new QGroupBox(this);
  Bind(box, form.GroupBox1);
  auto* layout = new QGridLayout(box);
  layout->setColumnStretch(1, 1);
  // One grid row per card line. kCardCaptions and card must both hold at least kCardLineCount
  // entries.
  for (std::size_t i = 0; i < Tseccari::kCardLineCount; ++i) {
    const int line = static_cast<int>(i);
    auto* baslik = new QLabel(QString::fromUtf8(Tseccari::kCardCaptions[i]), box);
    baslik->setAlignment(Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(baslik, line, 0);
    auto* value = new QLabel(box);
    value->setFont(look::Tahoma(13));
    value->setWordWrap(true);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Only the last line's value is right-aligned.
    if (i + 1 == Tseccari::kCardLineCount) value->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Bind(value, form.card[i]);
    layout->addWidget(value, line, 1);
  }
  // The empty row after the last line takes all spare height, keeping the lines packed at the top.
  layout->setRowStretch(static_cast<int>(Tseccari::kCardLineCount), 1);
  return box;
}

void CustomerSelectionWindow::showEvent(QShowEvent* event) {
  FormWindow::showEvent(event);
  // When embedded as a child widget, the parent's layout decides the geometry.
  if (!isWindow()) return;
  if (const QScreen* display = screen()) {
    const QRect alan = display->availableGeometry();
    // Example: a work area of 1920 by 1040 at (0, 0) gives a window at (50, 50) sized 1820 by 940.
    setGeometry(alan.x() + kMargin, alan.y() + kMargin, alan.width() - 2 * kMargin, alan.height() - 2 * kMargin);
  }
}

}  // namespace zorvat
