// The dialogs of the program on Qt: the message dialog, the plain message box, the
// standard warning dialog, the save-file dialog and the modal windows.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "services/dialogs.h"
#include "services/shell.h"
#include "ui/form_window.h"

namespace zorvat {

class QtDialogs : public Dialogs {
 public:
  // Builds the window of a form kind on the owner.
  using WindowBuilder = std::function<std::unique_ptr<FormWindow>(FormState& form, QWidget* owner)>;

  // The message dialog sounds its kind through the shell.
  explicit QtDialogs(Shell& shell) : shell_(shell) {}

  // Dialogs are centred over the main window once it exists, over the screen before.
  void SetUpMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

  // Tells how the windows of the form class T are built.
  template <class T>
  void WindowKind(std::function<std::unique_ptr<FormWindow>(T& form, QWidget* owner)> build) {
    builders_[std::type_index(typeid(T))] = [build = std::move(build)](FormState& form, QWidget* owner) {
      return build(static_cast<T&>(form), owner);
    };
  }

  int ShowMessageWindow(const MessageWindow& window) override;
  void ShowPlainMessage(const std::string& text) override;
  void ShowWarning(const std::string& text) override;
  std::optional<std::string> AskSaveFile(const FileChoice& request) override;
  std::optional<std::string> AskOpenFile(const FileChoice& request) override;
  int ShowWindow(FormState& window) override;

 private:
  QWidget* Owner() const;

  Shell& shell_;
  QPointer<QWidget> mainWindow_;
  std::map<std::type_index, WindowBuilder> builders_;
};

}  // namespace zorvat
