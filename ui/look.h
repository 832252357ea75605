// The program's look: a clean Fusion-based style in the spirit of the dealer's, its
// colours and its Tahoma and Arial fonts (or the closest ones the machine has).
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

class QApplication;

namespace zorvat::look {

inline const QColor kRedHeader(196, 30, 36);      // header cells of the lists
inline const QColor kDarkGreyHeader(61, 65, 74);  // header cells of the detail lists
inline const QColor kLightGrey(239, 239, 239);    // every other row
inline const QColor kFocusRow(210, 240, 249);     // the focused row
inline const QColor kLegendText(67, 76, 88);      // the status legend
inline const QColor kCounterRed(255, 59, 48);     // tab counters, bright enough on dark tabs
inline const QColor kAlertRed(196, 30, 36);       // texts that need the eye: a line not found
inline const QColor kTabBackground(44, 62, 80);   // tab bar behind the tabs

// Fusion style, a light palette, fonts, the tab painter for every tab bar, and the
// toolkit's own texts in Turkish.
void Apply(QApplication& application);

// Fonts by pixel size: every window sizes its texts in pixels.
QFont Tahoma(int pixelSize, bool bold = false);
QFont Arial(int pixelSize, bool bold = false);

// A strip of the given height filled with one colour, the ground of the window's bands.
QWidget* ColouredPanel(int height, QColor colour, QWidget* owner = nullptr);

}  // namespace zorvat::look
