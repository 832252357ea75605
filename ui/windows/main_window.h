// The main window "Zorvat Oto B2B Programı" on Qt, bound to its logic TForm1: the header
// with the logo, the user lines, the header banner and the general menu's split button; the
// search bar with the busy animations; the top banner strip; the pages; the status
// legend; the bottom strip with the scrolling text.
#pragma once

#include <QWidget>
#include <functional>

#include "base/signal.h"

namespace zorvat {

class TForm1;
class WebBrowserState;

class MainWindow : public QWidget {
 public:
  // The page with an embedded web browser (the program's browser lives in a layer of its own);
  // without one the page stays empty.
  using BrowserPage = std::function<QWidget*(WebBrowserState& browser)>;

  explicit MainWindow(TForm1& form, const BrowserPage& browserPage = {}, QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* Pages(const BrowserPage& browserPage);
  QWidget* Baslik();
  QWidget* SearchBar();
  QWidget* BottomStrip();

  TForm1& form_;
  Subscription captionSubscription_;
};

}  // namespace zorvat
