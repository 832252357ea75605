/*
 * Gives logic forms a Qt dialog that follows its FormState: the title mirrors the caption, and a
 * modal result set on the state closes the shown dialog with that result. ShowModal clears the
 * result before exec, Escape is ignored, and the close box asks the form through CanClose. A
 * window given a design size is shrunk and centred at its first shown event if it does not fit the
 * screen's free area. Small factories build bound buttons and date pickers.
 */
#include "ui/form_window.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "services/dialogs.h"
#include "ui/bindings.h"

namespace zorvat {

QPushButton* WindowButton(ButtonState& state, QWidget* owner, int width) {
  auto* button = new QPushButton(owner);
  button->setMinimumSize(width, 36);
  // Not auto-default, so Enter in the dialog does not press whichever button had focus.
  button->setAutoDefault(false);
  Bind(button, state);
  return button;
}

QDateTimeEdit* DatePicker(DateEditState& state, QWidget* owner) {
  auto* picker = new QDateTimeEdit(owner);
  picker->setCalendarPopup(true);
  picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  picker->setMinimumWidth(160);
  Bind(picker, state);
  return picker;
}

QRect ScreenArea(const QWidget& widget) {
  const QScreen* display = widget.screen();
  // Without a screen a fixed 1366 by 768 area is assumed.
  return display != nullptr ? display->availableGeometry() : QRect(0, 0, 1366, 768);
}

// The frame is taken off the area first. Example: a design of 1400 by 900 on a 1366 by 728 area
// with a 16 by 39 frame gives 1350 by 689.
QSize ClientSizeOnScreen(QSize design, const QRect& area, QSize frame) { return design.boundedTo(area.size() - frame); }

FormWindow::FormWindow(FormState& form, QWidget* parent) : QDialog(parent), form_(form) {
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  subscription_ = form_.Changed.Connect([this] { Mirror(); });
  setWindowTitle(QString::fromStdString(form_.Caption()));
}

void FormWindow::Mirror() {
  setWindowTitle(QString::fromStdString(form_.Caption()));
  // Only a visible dialog is closed; a result set while it is hidden is cleared again by
  // ShowModal.
  if (form_.ModalResult() != mrNone && isVisible()) done(form_.ModalResult());
}

void FormWindow::DesignedAt(QSize design) {
  design_ = design;
  resize(design);
}

void FormWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Skips spontaneous shows from the window system, such as restoring a minimised window, and
  // windows that are embedded in others.
  if (!design_ || event->spontaneous() || !isWindow()) return;
  const QRect area = ScreenArea(*this);
  const QSize client = ClientSizeOnScreen(*design_, area, frameGeometry().size() - size());
  // A window that fits keeps its place; only a shrunk one is moved to the centre of the area.
  if (client == *design_) return;
  resize(client);
  QRect placed = frameGeometry();
  placed.moveCenter(area.center());
  move(placed.topLeft());
}

int FormWindow::ShowModal() {
  // Cleared first, so a result left from an earlier showing does not end this one at once.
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
  // The form may refuse, and the dialog then stays open.
  if (!form_.CanClose()) return;
  form_.SetModalResult(mrCancel);
  done(mrCancel);
}

}  // namespace zorvat
