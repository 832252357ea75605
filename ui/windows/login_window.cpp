/*
 * Builds the fixed-size login window. A top band holds the logo over a dark painted area, with the
 * dealer's address below it. Then come the remember-me box, the user name and password edits under
 * red captions, and the login and cancel buttons with a busy animation between them. Every control
 * is bound to a state of Tgirisform. paintEvent draws the background, and kTopHeight ties the
 * painted dark band to the widget heights above the address.
 */
#include "ui/windows/login_window.h"

#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/login_form.h"
#include "ui/animations.h"
#include "ui/bindings.h"
#include "ui/logo.h"
#include "ui/look.h"

namespace zorvat {

namespace {

constexpr int kWidth = 368;
constexpr int kHeight = 550;
// Shared by paintEvent and the top widget, so the logo stays within the dark band.
constexpr int kTopHeight = 150;  // the dark top of the background picture
constexpr int kEdge = 20;
// The caption background used by RedLabel.
const QColor kLabelRed(226, 9, 23);
const QColor kTopBackground(44, 62, 80);

// " Kullanıcı Adı:" and " Şifre:": white bold letters on red.
QLabel* RedLabel(LabelState& state, QWidget* owner) {
  auto* label = new QLabel(owner);
  label->setFont(look::Tahoma(13, true));
  label->setAutoFillBackground(true);
  // The palette is copied, changed and set back. Without setAutoFillBackground the Window colour
  // would not be painted.
  QPalette shades = label->palette();
  shades.setColor(QPalette::Window, kLabelRed);
  shades.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(shades);
  label->setFixedHeight(24);
  Bind(label, state);
  return label;
}

QLineEdit* Box(EditState& state, QWidget* owner) {
  auto* box = new QLineEdit(owner);
  box->setFont(look::Tahoma(16, true));
  box->setFixedHeight(32);
  Bind(box, state);
  return box;
}

// The dealer's address in black with a white shadow.
QLabel* AddressLabel(LabelState& state, QWidget* owner) {
  auto* label = new QLabel(owner);
  label->setFont(look::Arial(15, true));
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  auto* shadow = new QGraphicsDropShadowEffect(label);
  shadow->setColor(Qt::white);
  shadow->setOffset(1, 1);
  shadow->setBlurRadius(2);
  label->setGraphicsEffect(shadow);
  Bind(label, state);
  return label;
}

}  // namespace

LoginWindow::LoginWindow(Tgirisform& form, QWidget* parent) : FormWindow(form, parent) {
  setFont(look::Tahoma(13, true));
  setFixedSize(kWidth, kHeight);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, kEdge, 24, kEdge);
  layout->setSpacing(8);
  // The logo on the dark top of the background picture, the address below it.
  auto* top = new QWidget(this);
  // The top widget is 130 pixels high, and with the layout's top margin of 20 it ends at 150,
  // where the dark band ends.
  top->setFixedHeight(kTopHeight - kEdge);
  auto* topLayout = new QVBoxLayout(top);
  // A bottom margin of 20 keeps the logo in the upper 110 pixels of the widget.
  topLayout->setContentsMargins(0, 0, 0, kEdge);
  topLayout->addWidget(new ZorvatLogo(true, top), 0, Qt::AlignCenter);
  layout->addWidget(top);
  layout->addSpacing(kEdge);
  layout->addWidget(AddressLabel(form.RxLabel1, this));
  layout->addStretch();

  auto* benihatirla = new QCheckBox(this);
  Bind(benihatirla, form.benihatirla);
  layout->addWidget(benihatirla);
  layout->addWidget(RedLabel(form.Label1, this));
  QLineEdit* adi = Box(form.adi, this);
  layout->addWidget(adi);
  layout->addWidget(RedLabel(form.Label2, this));
  QLineEdit* sifre = Box(form.sifre, this);
  // Characters typed into the password edit are not shown.
  sifre->setEchoMode(QLineEdit::Password);
  layout->addWidget(sifre);
  layout->addSpacing(10);

  auto* buttons = new QHBoxLayout;
  auto* login = new QPushButton(this);
  auto* cancel = new QPushButton(this);
  for (QPushButton* button : {login, cancel}) {
    button->setMinimumSize(120, 36);
    // Auto-default is off, so neither button becomes a default button.
    button->setAutoDefault(false);
  }
  Bind(login, form.Button1);
  Bind(cancel, form.Button2);
  // The busy animation is bound to RxGIFAnimator1 and sits centred between the two buttons by the
  // stretches on either side.
  auto* animation = new BusyAnimation(this);
  animation->setFixedSize(28, 28);
  Bind(animation, form.RxGIFAnimator1);
  buttons->addWidget(login);
  buttons->addStretch();
  buttons->addWidget(animation);
  buttons->addStretch();
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // The program's tab order: the buttons first, then the box, then the two edits.
  setTabOrder(login, cancel);
  setTabOrder(cancel, benihatirla);
  setTabOrder(benihatirla, adi);
  setTabOrder(adi, sifre);
  // The user name edit receives the first focus, though it comes third in the tab order.
  adi->setFocus();
}

// The background picture: the dealer's colours behind the logo, light behind the fields.
void LoginWindow::paintEvent(QPaintEvent*) {
  // The whole window is painted here without calling the base class, so this must cover every
  // pixel.
  QPainter p(this);
  QLinearGradient top(0, 0, 0, kTopHeight);
  top.setColorAt(0, kTopBackground);
  top.setColorAt(1, kTopBackground.darker(130));
  p.fillRect(QRect(0, 0, width(), kTopHeight), top);
  // A 4-pixel red line forms the bottom edge of the dark band.
  p.fillRect(QRect(0, kTopHeight - 4, width(), 4), look::kRedHeader);
  QLinearGradient alt(0, kTopHeight, 0, height());
  alt.setColorAt(0, QColor(236, 239, 243));
  alt.setColorAt(1, QColor(206, 212, 220));
  // The light gradient runs from the band's end at 150 down to the window's bottom.
  p.fillRect(QRect(0, kTopHeight, width(), height() - kTopHeight), alt);
}

}  // namespace zorvat
