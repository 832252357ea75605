// Typing any text, Turkish letters included, as key presses (QTest's own typing knows only
// ASCII).
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zorvat::test {

inline void Write(QWidget* widget, const QString& text) {
  for (QChar letter : text) {
    QKeyEvent wasPressed(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
    QApplication::sendEvent(widget, &wasPressed);
    QKeyEvent wasReleased(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
    QApplication::sendEvent(widget, &wasReleased);
  }
}

}  // namespace zorvat::test
