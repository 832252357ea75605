// The toolkit's own texts in Turkish (the save dialog, the edit boxes' menu, calendars, the
// web browser's menu), whatever language the machine is set to: the program speaks Turkish
// only.
#pragma once

#include <QCoreApplication>
#include <QLocale>

namespace zorvat {

// Installs the toolkit's Turkish translation, looked for in the "translations" folder beside
// the program (where a Windows setup puts it) and then in the toolkit's own folder, and
// under it the program's Turkish for the texts that translation lacks. Call once, after the
// application object exists.
void InstallTurkishTexts(QCoreApplication& application);

// The locale of date pickers and calendars: Turkish month and day names. Numbers keep the
// user's own separators, so this is not the application's default locale.
QLocale TurkishLocale();

}  // namespace zorvat
