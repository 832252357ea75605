#include "ui/qt_shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/folders.h"
#include "platform/setup_launch.h"

namespace zorvat {

bool QtShell::Ac(const std::string& fileOrAddress) {
  const QString target = QString::fromStdString(fileOrAddress);
  // An address has a scheme; anything else is a file of this machine.
  const QUrl address(target, QUrl::StrictMode);
  const bool isAddress = address.isValid() && address.scheme().size() > 1;
  return QDesktopServices::openUrl(isAddress ? address : QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()));
}

bool QtShell::StartProgram(const std::string& program, const std::vector<std::string>& parameters) {
  QStringList arguments;
  for (const std::string& parameter : parameters) arguments << QString::fromStdString(parameter);
  return QProcess::startDetached(QString::fromStdString(program), arguments);
}

bool QtShell::OpenProgram(const std::string& program, const std::string& parameters) {
#ifdef _WIN32
  return ShellOpen(Utf8Path(program), parameters);
#else
  // Other systems have no open verb that takes parameters; the program starts itself.
  return QProcess::startDetached(QString::fromStdString(program),
                                 QProcess::splitCommand(QString::fromStdString(parameters)));
#endif
}

void QtShell::PlaySound(MessageSound sound) {
#ifdef _WIN32
  switch (sound) {
    case MessageSound::Exclamation:
      MessageBeep(MB_ICONEXCLAMATION);
      return;
    case MessageSound::Error:
      MessageBeep(MB_ICONHAND);
      return;
    case MessageSound::Information:
      MessageBeep(MB_ICONASTERISK);
      return;
    case MessageSound::Question:
      MessageBeep(MB_ICONQUESTION);
      return;
  }
#else
  // Other systems have one beep for every kind.
  (void)sound;
  QApplication::beep();
#endif
}

}  // namespace zorvat
