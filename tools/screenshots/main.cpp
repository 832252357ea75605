// Renders every window of the program with demonstration data into PNG files, offscreen,
// so that a person can look at what a user sees.
//
//   zorvat_screenshots [folder] [name-part]
//
// The folder defaults to "ekran_goruntuleri"; with a name part, only the scenes whose name
// contains it are rendered.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryFile>
#include <cstdio>

#include "base/formats.h"
#include "tools/screenshots/scene.h"
#include "ui/look.h"
#include "ui/qt_services.h"

namespace zorvat::display {

std::vector<Scene>& Scenes() {
  static std::vector<Scene> scenes;
  return scenes;
}

namespace {

// Lets layouts settle and animations reach a frame worth showing.
void Wait(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The offscreen platform draws no window frame; a plain title bar shows the caption a user
// would read there.
QImage TitledView(QWidget& window) {
  const QPixmap content = window.grab();
  if (window.windowTitle().isEmpty()) return content.toImage();
  constexpr int kHeaderHeight = 30;
  QImage picture(content.width(), content.height() + kHeaderHeight, QImage::Format_ARGB32);
  picture.fill(QColor(60, 65, 74));
  QPainter p(&picture);
  p.drawPixmap(0, kHeaderHeight, content);
  p.setPen(Qt::white);
  QFont textFont = p.font();
  textFont.setBold(true);
  p.setFont(textFont);
  p.drawText(QRect(10, 0, picture.width() - 20, kHeaderHeight), Qt::AlignLeft | Qt::AlignVCenter, window.windowTitle());
  return picture;
}

int Run(const QString& folder, const std::string& nameFilter) {
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "Klasör oluşturulamadı: %s\n", folder.toUtf8().constData());
    return 1;
  }
  int written = 0;
  for (const Scene& scene : Scenes()) {
    if (!nameFilter.empty() && scene.name.find(nameFilter) == std::string::npos) continue;
    std::unique_ptr<QWidget> window = scene.build();
    window->show();
    Wait(400);
    const QString path = QDir(folder).filePath(QString::fromStdString(scene.name) + ".png");
    if (!TitledView(*window).save(path, "PNG")) {
      std::fprintf(stderr, "Yazılamadı: %s\n", path.toUtf8().constData());
      return 1;
    }
    std::printf("%s\n", path.toUtf8().constData());
    ++written;
  }
  if (written == 0) std::fprintf(stderr, "Adında '%s' geçen bir pencere yok\n", nameFilter.c_str());
  return written > 0 ? 0 : 1;
}

// The offscreen platform with one screen, 1366 × 768 (a dealer's laptop) unless the
// environment's ZORVAT_EKRAN names another ("1024x768"), so that windows sized by the screen
// show as a user sees them. The platform reads the screen from a file.
QByteArray OneScreen(QTemporaryFile& file) {
  QSize size(1366, 768);
  const QStringList asked = qEnvironmentVariable("ZORVAT_EKRAN").split('x');
  if (asked.size() == 2) size = QSize(asked[0].toInt(), asked[1].toInt());
  file.open();
  file.write(QStringLiteral(R"({"screens":[{"name":"ekran","x":0,"y":0,"width":%1,"height":%2,)")
                 .arg(size.width())
                 .arg(size.height())
                 .toUtf8() +
             R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
  file.close();
  return "offscreen:configfile=" + QFile::encodeName(file.fileName());
}

}  // namespace
}  // namespace zorvat::display

int main(int argc, char** argv) {
  QTemporaryFile screens;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", zorvat::display::OneScreen(screens));
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName("Zorvat Oto B2B");
  zorvat::look::Apply(application);
  // Amounts as the Turkish dealer's users read them, whatever this machine's locale.
  zorvat::SetSeparators(zorvat::TurkishSeparators);
  // The windows' logic hands its work to the user-interface thread as in the program.
  zorvat::QtServices services;
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ekran_goruntuleri");
  return zorvat::display::Run(folder, argc > 2 ? argv[2] : "");
}
