#include "app/program.h"

#include <QApplication>
#include <memory>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "account/customer_selection.h"
#include "base/formats.h"
#include "basket/order_approval.h"
#include "catalogue/stock_detail.h"
#include "info/request_form.h"
#include "info/update_download.h"
#include "mainwindow/main_form.h"
#include "session/login_form.h"
#include "session/password_request.h"
#include "ui/look.h"
#include "ui/qt_services.h"
#include "ui/web/request_form_window.h"
#include "ui/windows/customer_selection_window.h"
#include "ui/windows/login_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/order_approval_window.h"
#include "ui/windows/password_request_window.h"
#include "ui/windows/stock_detail_window.h"
#include "ui/windows/update_download_window.h"

namespace zorvat {

namespace {

template <class Form, class Pencere>
void PencereTuru(QtDialogs& dialogs) {
  dialogs.PencereTuru<Form>([](Form& form, QWidget* sahip) -> std::unique_ptr<FormPenceresi> {
    return std::make_unique<Pencere>(form, sahip);
  });
}

// The embedded browser's helper processes refuse to start sandboxed as root (as on a build
// machine or a container); elsewhere the sandbox stays on.
void WebTarayicisiniHazirla() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#ifndef _WIN32
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

}  // namespace

void PencereTurleriniKaydet(QtDialogs& dialogs) {
  PencereTuru<Tgirisform, GirisPenceresi>(dialogs);
  PencereTuru<Tseccari, CariSecimPenceresi>(dialogs);
  PencereTuru<Tkullanicikayit, SifreIstegiPenceresi>(dialogs);
  PencereTuru<Tdosyaindir, DosyaIndirPenceresi>(dialogs);
  PencereTuru<Tformistekyeni, IstekFormuPenceresi>(dialogs);
  PencereTuru<Tstokayarinti, StokAyrintiPenceresi>(dialogs);
  PencereTuru<TONAYSIP, SiparisOnayPenceresi>(dialogs);
}

int ProgramiCalistir(IstemciOrtami ortam, const std::function<void(TForm1&)>& baslarken) {
  WebTarayicisiniHazirla();
  // The program reads no command line: the application object gets only its name.
  static int argc = 1;
  static char ad[] = "zorvatoto";
  static char* argv[] = {ad, nullptr};
  QApplication uygulama(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(kUygulamaBasligi));
  gorunum::Uygula(uygulama);
  AyiraclariAyarla(YerelAyiraclar());

  QtServices hizmetler;
  PencereTurleriniKaydet(hizmetler.dialogs);
  TForm1 form(std::move(ortam));
  if (baslarken) baslarken(form);
  form.FormCreate();
  AnaPencere pencere(form);
  hizmetler.dialogs.AnaPencereyiAyarla(&pencere);
  pencere.showMaximized();
  return QApplication::exec();
}

}  // namespace zorvat
