/*
 * Shows the update download in a fixed-size tool window with no close button: a large
 * announcement, an info line and a progress bar, each bound to its state in Tdosyaindir. Being
 * shown, and each later activation, calls Activated, which hands the logic's FormActivate to
 * RunHandler.
 */
#include "ui/windows/update_download_window.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "info/update_download.h"
#include "services/services.h"
#include "ui/bindings.h"
#include "ui/look.h"

namespace zorvat {

UpdateDownloadWindow::UpdateDownloadWindow(Tdosyaindir& form, QWidget* parent) : FormWindow(form, parent), form_(form) {
  setWindowFlag(Qt::Tool, true);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  setFont(look::Tahoma(13, true));
  setFixedSize(543, 309);
  auto* layout = new QVBoxLayout(this);
  auto* announcement = new QLabel(this);
  announcement->setFont(look::Tahoma(27, true));
  announcement->setAlignment(Qt::AlignCenter);
  announcement->setWordWrap(true);
  Bind(announcement, form.sLabel1);
  layout->addWidget(announcement, 1);
  auto* bilgi = new QLabel(this);
  bilgi->setWordWrap(true);
  Bind(bilgi, form.bilgi);
  layout->addWidget(bilgi);
  auto* bar = new QProgressBar(this);
  bar->setTextVisible(false);
  Bind(bar, form.ProgressBar1);
  layout->addWidget(bar);
}

// The window may not become active where no window manager runs; being shown starts the
// download as well, once.
void UpdateDownloadWindow::showEvent(QShowEvent* event) {
  FormWindow::showEvent(event);
  // The zero-delay timer runs Activated after the show event returns, so the window is already on
  // screen when the logic starts.
  QTimer::singleShot(0, this, [this] { Activated(); });
}

void UpdateDownloadWindow::changeEvent(QEvent* event) {
  FormWindow::changeEvent(event);
  // ActivationChange comes on losing the focus too; isActiveWindow lets only gaining it through.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
}

void UpdateDownloadWindow::Activated() {
  RunHandler([this] { form_.FormActivate(); });
}

}  // namespace zorvat
