/*
 * Lays out the request form: the browser view of form.sitem fills the window above a close button
 * bound to form.Button1 and pushed to the right.
 */
#include "ui/web/request_form_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "info/request_form.h"
#include "ui/bindings.h"
#include "ui/look.h"
#include "ui/web/web_browser.h"

namespace zorvat {

RequestFormWindow::RequestFormWindow(Tformistekyeni& form, QWidget* parent) : FormWindow(form, parent) {
  setFont(look::Tahoma(13, true));
  resize(780, 555);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 6);
  // Stretch 1 gives the browser all spare height; the bottom margin of 6 keeps the button off the
  // window's edge.
  layout->addWidget(BrowserView(form.sitem, this), 1);
  auto* alt = new QHBoxLayout;
  alt->addStretch();
  auto* closeButton = new QPushButton(this);
  closeButton->setMinimumSize(110, 34);
  // The button does not become the default when focused, so Enter does not close the window.
  closeButton->setAutoDefault(false);
  Bind(closeButton, form.Button1);
  alt->addWidget(closeButton);
  alt->addSpacing(8);
  layout->addLayout(alt);
}

}  // namespace zorvat
