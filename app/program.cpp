/*
 * Starts the program on Qt. RunProgram builds the application object with its look and number
 * separators, then the services with every window kind registered. It then builds the main
 * window's logic, runs the optional start hook, and builds the main window itself. Finally it runs
 * the message loop until the program ends. Registration comes before the logic is constructed, so
 * the window kinds are in place before the form's start-up can open a dialog.
 */
#include "app/program.h"

#include <QApplication>
#include <memory>

#include "account/customer_selection.h"
#include "account/reports_window.h"
#include "base/formats.h"
#include "basket/order_approval.h"
#include "basket/order_pad.h"
#include "catalogue/equivalents.h"
#include "catalogue/stock_detail.h"
#include "catalogue/stock_movements.h"
#include "history/all_orders.h"
#include "history/balance_dialogs.h"
#include "history/collection_detail.h"
#include "history/date_dialog.h"
#include "history/invoice_detail.h"
#include "history/order_balances.h"
#include "history/order_detail.h"
#include "info/mail_form.h"
#include "info/opening_ads.h"
#include "info/request_form.h"
#include "info/update_download.h"
#include "mainwindow/main_form.h"
#include "session/login_form.h"
#include "session/password_request.h"
#include "ui/look.h"
#include "ui/qt_services.h"
#include "ui/web/request_form_window.h"
#include "ui/web/web_browser.h"
#include "ui/windows/all_orders_window.h"
#include "ui/windows/balance_dialog_window.h"
#include "ui/windows/collection_detail_window.h"
#include "ui/windows/customer_selection_window.h"
#include "ui/windows/date_dialog_window.h"
#include "ui/windows/equivalents_window.h"
#include "ui/windows/invoice_detail_window.h"
#include "ui/windows/login_window.h"
#include "ui/windows/mail_form_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/opening_ads_window.h"
#include "ui/windows/order_approval_window.h"
#include "ui/windows/order_balances_window.h"
#include "ui/windows/order_detail_window.h"
#include "ui/windows/order_pad_line_window.h"
#include "ui/windows/order_pad_window.h"
#include "ui/windows/password_request_window.h"
#include "ui/windows/reports_window.h"
#include "ui/windows/stock_detail_window.h"
#include "ui/windows/stock_movements_window.h"
#include "ui/windows/update_download_window.h"

namespace zorvat {

namespace {

// Registers a factory that builds a Window around a given Form and its owner widget; the template
// keeps each pairing to one line.
template <class Form, class Window>
void WindowKind(QtDialogs& dialogs) {
  dialogs.WindowKind<Form>(
      [](Form& form, QWidget* owner) -> std::unique_ptr<FormWindow> { return std::make_unique<Window>(form, owner); });
}

}  // namespace

// Each line pairs one logic class with the window class the dialogs service builds for it.
void RegisterWindowKinds(QtDialogs& dialogs) {
  WindowKind<Tgirisform, LoginWindow>(dialogs);
  WindowKind<Tseccari, CustomerSelectionWindow>(dialogs);
  WindowKind<Tkullanicikayit, PasswordRequestWindow>(dialogs);
  WindowKind<Tdosyaindir, UpdateDownloadWindow>(dialogs);
  WindowKind<Tformistekyeni, RequestFormWindow>(dialogs);
  WindowKind<Tstokayarinti, StockDetailWindow>(dialogs);
  WindowKind<TONAYSIP, OrderApprovalWindow>(dialogs);
  WindowKind<THizliSiparis, OrderPadWindow>(dialogs);
  WindowKind<THizliSiparisSatir, OrderPadLineWindow>(dialogs);
  WindowKind<Tayrinti_siparis, OrderDetailWindow>(dialogs);
  WindowKind<Ttumsiparisler, AllOrdersWindow>(dialogs);
  WindowKind<Ttarihsec, DateDialogWindow>(dialogs);
  WindowKind<Tayrinti_fatura, InvoiceDetailWindow>(dialogs);
  WindowKind<Tayrinti_tahsilat, CollectionDetailWindow>(dialogs);
  WindowKind<Tbakiyesiparisler, OrderBalancesWindow>(dialogs);
  WindowKind<Tbakiyedegistir, BalanceChangeWindow>(dialogs);
  WindowKind<Tfiyatdegistir, PriceChangeWindow>(dialogs);
  WindowKind<Traporform, ReportsWindow>(dialogs);
  WindowKind<Tacilisreklam, OpeningAdsWindow>(dialogs);
  WindowKind<Thareket_stok, StockMovementsWindow>(dialogs);
  WindowKind<TMuadilParcalar, EquivalentsWindow>(dialogs);
  WindowKind<Tmailform, MailFormWindow>(dialogs);
}

int RunProgram(ClientEnvironment environment, const std::function<void(TForm1&)>& atStart) {
  PrepareWebBrowser();
  // The program reads no command line: the application object gets only its name.
  static int argc = 1;
  static char name[] = "zorvatoto";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  look::Apply(application);
  // Stores the locale's separators as the process-wide ones CurrentSeparators returns, before any
  // form exists to format a number.
  SetSeparators(LocaleSeparators());

  QtServices services;
  RegisterWindowKinds(services.dialogs);
  TForm1 form(std::move(environment));
  // The hook runs on the constructed form before FormCreate, so a test build acts before the
  // start-up logic does.
  if (atStart) atStart(form);
  form.FormCreate();
  // The window gets a factory that makes the view for each embedded browser state.
  MainWindow window(form, [](WebBrowserState& browser) { return BrowserView(browser); });
  // The dialogs service is given the main window only once it has been built.
  services.dialogs.SetUpMainWindow(&window);
  window.showMaximized();
  // exec returns the loop's exit code; the window, form and services are destroyed after it, in
  // reverse order of construction.
  return QApplication::exec();
}

}  // namespace zorvat
