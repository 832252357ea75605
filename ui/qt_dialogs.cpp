/*
 * Implements the program's dialog service on Qt widgets. Every dialog is parented on Owner (the
 * active modal window if one is open, otherwise the main window) and centred over the main window.
 * Message dialogs sound their kind through the shell before blocking in exec. Form windows are
 * built by the builder registered for the form's type.
 */
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <stdexcept>

#include "services/message.h"
#include "ui/message_dialog.h"

namespace zorvat {

QWidget* QtDialogs::Owner() const {
  // The active modal window comes first, so a dialog opened from it stays above it. The QPointer
  // returns null once the main window is destroyed, which leaves the dialog without a parent.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return mainWindow_.data();
}

int QtDialogs::ShowMessageWindow(const MessageWindow& window) {
  MessageDialog dialog(window, Owner());
  dialog.Centre(mainWindow_.data());
  // The sound is started before exec, because exec blocks until the dialog closes.
  shell_.PlaySound(window.sound);
  return dialog.exec();
}

void QtDialogs::ShowPlainMessage(const std::string& text) {
  MessageWindow window = PrepareMessageWindow(text, kInformation, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
  // The caption is replaced by the application's display name; this box has neither an icon nor a
  // sound.
  window.baslik = QApplication::applicationDisplayName().toStdString();
  MessageDialog dialog(window, Owner(), false);
  dialog.Centre(mainWindow_.data());
  dialog.exec();
}

void QtDialogs::ShowWarning(const std::string& text) {
  const MessageWindow window = PrepareMessageWindow(text, kWarning, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
  MessageDialog dialog(window, Owner());
  dialog.Centre(mainWindow_.data());
  shell_.PlaySound(window.sound);
  dialog.exec();
}

namespace {

QString FilterOf(const FileChoice& request) {
  // Produces "description (pattern)", the form QFileDialog parses for its filter list.
  return QString::fromStdString(request.filterDescription + " (" + request.filterPattern + ")");
}

std::optional<std::string> Chosen(const QString& file) {
  // An empty name means the dialog was cancelled.
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

}  // namespace

// The toolkit's own dialogs: the system's would speak the system's language.
std::optional<std::string> QtDialogs::AskSaveFile(const FileChoice& request) {
  // With DontConfirmOverwrite, this dialog asks no question when an existing file is chosen.
  return Chosen(QFileDialog::getSaveFileName(Owner(), QString(), QString(), FilterOf(request), nullptr,
                                             QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog));
}

std::optional<std::string> QtDialogs::AskOpenFile(const FileChoice& request) {
  return Chosen(QFileDialog::getOpenFileName(Owner(), QString(), QString(), FilterOf(request), nullptr,
                                             QFileDialog::DontUseNativeDialog));
}

int QtDialogs::ShowWindow(FormState& window) {
  // The builder is looked up by the typeid of the form and matched against the type that
  // WindowKind registered. An unregistered type throws std::logic_error.
  auto builder = builders_.find(std::type_index(typeid(window)));
  if (builder == builders_.end()) throw std::logic_error("Bu pencere türü için bir görünüm tanımlı değil");
  std::unique_ptr<FormWindow> look = builder->second(window, Owner());
  // The window lives only for the modal run and is destroyed when look goes out of scope.
  return look->ShowModal();
}

}  // namespace zorvat
