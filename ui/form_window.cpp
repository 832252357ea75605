#include "ui/form_window.h"

#include <QKeyEvent>

#include "services/dialogs.h"

namespace zorvat {

FormWindow::FormWindow(FormState& form, QWidget* parent) : QDialog(parent), form_(form) {
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  subscription_ = form_.Changed.Connect([this] { Mirror(); });
  setWindowTitle(QString::fromStdString(form_.Caption()));
}

void FormWindow::Mirror() {
  setWindowTitle(QString::fromStdString(form_.Caption()));
  if (form_.ModalResult() != mrNone && isVisible()) done(form_.ModalResult());
}

int FormWindow::ShowModal() {
  form_.SetModalResult(mrNone);
  return exec();
}

// A window closes by its buttons or its close box, not by Escape, unless it says so.
void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FormWindow::reject() {
  form_.SetModalResult(mrCancel);
  done(mrCancel);
}

}  // namespace zorvat
