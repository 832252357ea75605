/*
 * Builds the opening advertisements window at a fixed 606×480 size. From top to bottom it holds a
 * wrapping title, a clickable picture that takes all spare height, and a row with previous and
 * next picture buttons around a counter, a busy animation and a button pushed to the right. Each
 * widget is bound to a state of the Tacilisreklam logic. Every key press, on the window or on any
 * child it has at construction, is routed through eventFilter to the logic's FormKeyDown.
 */
#include "ui/windows/opening_ads_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "info/opening_ads.h"
#include "services/services.h"
#include "ui/animations.h"
#include "ui/bindings.h"
#include "ui/icons.h"
#include "ui/look.h"

namespace zorvat {

namespace {

// A previous or next button that shows its picture only.
QPushButton* PictureButton(ButtonState& state, Icon picture, QWidget* owner) {
  auto* button = WindowButton(state, owner, 60);
  button->setIcon(IconOfSymbol(picture));
  button->setIconSize(QSize(24, 24));
  return button;
}

}  // namespace

OpeningAdsWindow::OpeningAdsWindow(Tacilisreklam& form, QWidget* parent) : FormWindow(form, parent), form_(form) {
  setFont(look::Tahoma(13, true));
  setFixedSize(606, 480);
  auto* layout = new QVBoxLayout(this);

  auto* title = new QLabel(this);
  title->setFont(look::Tahoma(17, true));
  title->setAlignment(Qt::AlignCenter);
  title->setWordWrap(true);
  Bind(title, form.Label1);
  layout->addWidget(title);

  auto* picture = new PictureViewer(this);
  picture->setCursor(Qt::PointingHandCursor);
  // A click on the picture goes to the logic's cxImage1Click through RunHandler, like the key
  // handler below.
  picture->Clicked = [this] { RunHandler([this] { form_.cxImage1Click(); }); };
  Bind(picture, form.cxImage1);
  layout->addWidget(picture, 1);

  auto* row = new QHBoxLayout;
  row->addWidget(PictureButton(form.Button1, Icon::Previous, this));
  auto* counter = new QLabel(this);
  counter->setMinimumWidth(70);
  counter->setAlignment(Qt::AlignCenter);
  Bind(counter, form.Label2);
  row->addWidget(counter);
  row->addWidget(PictureButton(form.Button2, Icon::Next, this));
  auto* busy = new BusyAnimation(this);
  Bind(busy, form.gifstokara);
  row->addWidget(busy);
  row->addStretch();
  row->addWidget(WindowButton(form.Button1xxx, this, 110));
  layout->addLayout(row);

  // The window's keyboard preview: every control hands its keys to the window first.
  installEventFilter(this);
  // Only children that exist at this point get the filter, so the row and every widget above must
  // be built before this loop; a widget added later would not pass its keys to the logic.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

bool OpeningAdsWindow::eventFilter(QObject* watched, QEvent* event) {
  // Any event other than a key press goes on unchanged to the base filter.
  if (event->type() != QEvent::KeyPress) return FormWindow::eventFilter(watched, event);
  int key = VirtualKeyCode(*static_cast<QKeyEvent*>(event));
  // The handler gets the key by reference, so the logic can set it to zero.
  RunHandler([this, &key] { form_.FormKeyDown(key); });
  // The press is swallowed only when the logic zeroed the key; otherwise it goes on to the
  // control.
  return key == 0;
}

}  // namespace zorvat
