// The time from the login click to a usable main window, against a running reference
// server: the client as it ships, with a hook that types the name and the password into the
// login window (the Enter on the password is the click) and watches, every millisecond, for
// the main window shown with its header filled, and then for the end of the start-up batch
// (pages' counts, banners). The opening advertisements are closed as soon as their first
// picture shows, as a user in a hurry does, and the time they appeared is printed too. It
// prints the times and ends. Like the end-to-end test build, it reads the server's ports,
// the user and the password from the environment.
//
//   ZORVAT_BENCH_SERVER_PORT=... ZORVAT_BENCH_WEB_PORT=... ZORVAT_BENCH_USER=AHMET
//   ZORVAT_BENCH_PASSWORD=1234 zorvat_login_bench        (tools/bench-login.sh runs it)
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/client_hook.h"
#include "info/opening_ads.h"
#include "mainwindow/main_form.h"
#include "session/login_form.h"
#include "ui/windows/main_window.h"

namespace zorvat {
namespace {

constexpr int kLongestWait = 60000;  // ms before the benchmark gives up

double MsSince(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

bool MainWindowShown() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (dynamic_cast<MainWindow*>(window) != nullptr && window->isVisible()) return true;
  }
  return false;
}

class LoginClock : public QObject {
 public:
  LoginClock(TForm1& form, std::string name, std::string password)
      : QObject(QCoreApplication::instance()), form_(form), name_(std::move(name)), password_(std::move(password)) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
    timer_.start(1);
    QTimer::singleShot(kLongestWait, this, [] {
      std::fprintf(stderr, "zaman aşımı\n");
      std::_Exit(3);
    });
  }

 private:
  void Look() {
    if (!clock_.isValid()) {
      auto* login = hook::OpenWindow<Tgirisform>();
      if (login == nullptr) return;
      login->adi.Type(name_ + "\r");
      clock_.start();
      login->sifre.Type(password_ + "\r");
      return;
    }
    if (auto* ads = hook::OpenWindow<Tacilisreklam>(); ads != nullptr && !ads->Loading()) {
      std::printf("login click to the first opening advertisement: %.1f ms\n", MsSince(clock_));
      ads->Button1xxx.Click();
      return;
    }
    if (headerMs_ < 0 && MainWindowShown() && !form_.kullanicilbl.Caption().empty()) headerMs_ = MsSince(clock_);
    if (headerMs_ >= 0 && !form_.StartUpRunning()) {
      const double startUpMs = MsSince(clock_);
      std::printf("login click to the main window with its header filled: %.1f ms\n", headerMs_);
      std::printf("login click to the end of the start-up batch: %.1f ms\n", startUpMs);
      std::fflush(stdout);
      std::_Exit(0);
    }
  }

  TForm1& form_;
  std::string name_;
  std::string password_;
  QTimer timer_;
  QElapsedTimer clock_;
  double headerMs_ = -1;
};

}  // namespace
}  // namespace zorvat

int main() {
  using namespace zorvat;
  return hook::RunClient("ZORVAT_BENCH", [](TForm1& form, const hook::Login& login) {
    new LoginClock(form, login.name, login.password);
  });
}
