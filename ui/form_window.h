// A modal window bound to its logic's FormState: the caption follows the state, a modal
// result set by the logic closes the window with it, and the close box answers Cancel
// unless the logic refuses the close (FormState::CanClose).
// Every modal window of the program derives from it.
#pragma once

#include <QDateTimeEdit>
#include <QDialog>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <optional>

#include "controls/controls.h"

namespace zorvat {

class ButtonState;

// A button of a window's row of buttons, bound to its state: at least `width` wide and 36
// high, and never the default button that Enter would press.
QPushButton* WindowButton(ButtonState& state, QWidget* owner, int width = 140);

// A date picker bound to its state: the day as "01.12.2026", with a calendar to pick from.
QDateTimeEdit* DatePicker(DateEditState& state, QWidget* owner);

// The free area of the screen the widget stands on; a laptop's 1366 × 768 when it has none.
QRect ScreenArea(const QWidget& widget);

// The client size of a window designed at `design` on the screen's free area: the design,
// or, in each direction where it is larger, what the area leaves beside the window's frame.
QSize ClientSizeOnScreen(QSize design, const QRect& area, QSize frame);

class FormWindow : public QDialog {
 public:
  FormWindow(FormState& form, QWidget* parent);

  FormState& Form() { return form_; }
  // Shows the window modally and returns its modal result.
  int ShowModal();
  // Sizes the window to its design. When it shows, a design larger than the screen's free
  // area gives way to that area, centred; one that fits keeps its size and place.
  void DesignedAt(QSize design);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void Mirror();

  FormState& form_;
  Subscription subscription_;
  std::optional<QSize> design_;
};

}  // namespace zorvat
