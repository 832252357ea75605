// The windows of the start-up and the login, with the demonstration server's data: the login
// window, the main window of a customer and of a sales representative, the customer
// selection with its counts and with the customer list's popup menu open, the password change
// request, the mail form with a message written and the update download.
#include <QMenu>

#include "account/customer_selection.h"
#include "info/mail_form.h"
#include "info/update_download.h"
#include "mainwindow/main_form.h"
#include "session/login_form.h"
#include "session/password_request.h"
#include "tools/screenshots/demo_server.h"
#include "tools/screenshots/main_window_scene.h"
#include "tools/screenshots/scene.h"
#include "ui/bindings.h"
#include "ui/windows/customer_selection_window.h"
#include "ui/windows/login_window.h"
#include "ui/windows/mail_form_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/password_request_window.h"
#include "ui/windows/update_download_window.h"

namespace zorvat::display {
namespace {

// A demonstration computer: its disk reports the ID under which the server keeps a user.
class DemoMachine : public Machine {
 public:
  // The given identity, such as "DEMO-AHMET", is what DiskSerial returns; the computer name and
  // user name are the same for every scene.
  explicit DemoMachine(std::string identity) : identity_(std::move(identity)) {}
  std::string ComputerName() const override { return "MUHASEBE-PC"; }
  std::string UserName() const override { return "ayse"; }
  std::string InternalAddress() const override { return "192.168.1.20"; }
  std::string DiskSerial() const override { return identity_; }
  // No adapter is ever reported: the callback is never called.
  void AskAdapters(const std::function<bool(const AdapterAnswer&)>&) const override {}

 private:
  std::string identity_;
};

// The environment keeps only a pointer to the machine, so the machine must outlive it; every
// caller here makes the machine a state of its scene for that reason. The port comes from
// DemoConnection, so the client reaches the same demonstration server as the scene's connections.
ClientEnvironment DemoEnvironment(const Machine& machine) {
  ClientEnvironment environment;
  environment.serverPort = DemoConnection().Port;
  environment.machine = &machine;
  return environment;
}

std::unique_ptr<QWidget> LoginScene() {
  auto scene = std::make_unique<SceneWindow>();
  // A scene state rather than a local, because DemoEnvironment stores its address in the login
  // form's environment.
  auto& machine = scene->State<DemoMachine>("DEMO-AHMET");
  auto& bagc = scene->State<Connection>(DemoConnection());
  // Default-constructed, unlike the other scenes, which load a DemoRecord: the window is shown
  // before any login.
  auto& sbilgi = scene->State<TSonucBilgisi>();
  auto& login = scene->State<Tgirisform>(bagc, sbilgi, DemoEnvironment(machine));
  // Typed as a user would type it, so the boxes show the name and password as entered.
  login.adi.Type("AHMET");
  login.sifre.Type("1234");
  auto* window = new LoginWindow(login, scene.get());
  return OnScene(std::move(scene), window, {368, 550});
}

}  // namespace

// The identity is used twice: as the machine's disk serial and as the DemoRecord copied into the
// form. A representative first chooses a customer through a customer selection window that is made
// only for this and is gone once its block ends. The form is then set up for the user kind and
// loads its main information before the window is built. `prepare` runs last, after OnScene has
// put the window in the scene.
std::unique_ptr<QWidget> MainWindowScene(const std::string& identity, std::size_t customerIndex, QSize extent,
                                         const std::function<void(TForm1&)>& prepare) {
  auto scene = std::make_unique<SceneWindow>();
  auto& machine = scene->State<DemoMachine>(identity);
  auto& form = scene->State<TForm1>(DemoEnvironment(machine));
  form.bagc.Params() = DemoConnection();
  form.sbilgi.Kopyala(DemoRecord(identity));
  if (IsSalesRepresentative(form.sbilgi.MusteriTipi())) {
    Tseccari seccari(form.bagc, form.sbilgi, {});
    // The click fills the customer list, which must happen before SetFocusedRow can pick row
    // `customerIndex`. For example, kRepresentative passes 4 for DEMO-MURAT.
    seccari.sBitBtn2.Click();
    seccari.cxGrid1DBTableView1.SetFocusedRow(customerIndex);
    seccari.CariSec();
  }
  form.SetUpByUserKind();
  form.AnaBilgiAl();
  auto* window = new MainWindow(form, {}, scene.get());
  auto onScene = OnScene(std::move(scene), window, extent);
  // Runs only after the widgets are bound and laid out, so actions such as typing in araedit or
  // switching the page show in the picture.
  if (prepare) prepare(form);
  return onScene;
}

namespace {

// The window with every customer of the representative listed and the given row focused.
std::unique_ptr<QWidget> CustomerSelectionScene(std::size_t focusedRow, QSize extent,
                                                const std::function<void(Tseccari&, QWidget&)>& prepare = {}) {
  auto scene = std::make_unique<SceneWindow>();
  auto& bag = scene->State<Connection>(DemoConnection());
  auto& sbilgi = scene->State<TSonucBilgisi>(DemoRecord("DEMO-MURAT"));
  // The environment is left default-constructed.
  auto& seccari = scene->State<Tseccari>(bag, sbilgi, ReportEnvironment{});
  // The counts are written before the window is made, so the window shows them from the start.
  seccari.SepetSayisiYaz();
  seccari.TusSonuclari();
  auto* window = new CustomerSelectionWindow(seccari, scene.get());
  // The list is filled after the window exists and before the row is focused. `focusedRow` indexes
  // this filled list.
  seccari.sBitBtn2.Click();
  seccari.cxGrid1DBTableView1.SetFocusedRow(focusedRow);
  auto onScene = OnScene(std::move(scene), window, extent);
  // `prepare` receives the scene widget as well, so OpenPopupMenu can parent its menu to it.
  if (prepare) prepare(seccari, *onScene);
  return onScene;
}

// The list's popup menu as a right click on the focused row opens it.
void OpenPopupMenu(Tseccari& seccari, QWidget& scene) {
  // Made without a parent and filled from PopupMenu1. It is then reparented to the scene with
  // Qt::Widget, so it is drawn inside the scene's picture rather than as a separate popup window,
  // and the scene deletes it along with its other children. It is placed at a fixed spot in the
  // scene.
  auto* menu = new QMenu;
  FillMenu(*menu, seccari.PopupMenu1);
  menu->setParent(&scene, Qt::Widget);
  menu->adjustSize();
  menu->move(300, 184);
  menu->show();
}

std::unique_ptr<QWidget> PasswordRequestScene() {
  auto scene = std::make_unique<SceneWindow>();
  auto& machine = scene->State<DemoMachine>("DEMO-AHMET");
  auto& bag = scene->State<Connection>(DemoConnection());
  auto& request = scene->State<Tkullanicikayit>(DemoRecord("DEMO-AHMET"), bag, machine);
  request.yetkili.Type("AHMET YILDIZ");
  auto* window = new PasswordRequestWindow(request, scene.get());
  return OnScene(std::move(scene), window, {705, 514});
}

std::unique_ptr<QWidget> MailFormScene() {
  auto scene = std::make_unique<SceneWindow>();
  auto& machine = scene->State<DemoMachine>("DEMO-AHMET");
  auto& bag = scene->State<Connection>(DemoConnection());
  auto& mail = scene->State<Tmailform>(bag, DemoRecord("DEMO-AHMET"), machine);
  mail.baslik.Type("Fren balatası fiyatları");
  mail.konu.SetText(
      "Merhaba,\r\n\r\nÖn fren balatalarının güncel fiyat listesini gönderebilir misiniz?\r\n"
      "Ayrıca 20 adet siparişte ek indirim olur mu?\r\n\r\nİyi çalışmalar.");
  auto* window = new MailFormWindow(mail, scene.get());
  return OnScene(std::move(scene), window, MailFormWindow::kDesignSize);
}

// Halfway through the download; the scene starts none.
std::unique_ptr<QWidget> UpdateDownloadScene() {
  auto scene = std::make_unique<SceneWindow>();
  auto& download = scene->State<Tdosyaindir>(4, DownloadSettings{});
  // Set by hand, because the scene starts no download.
  download.basladi = true;
  // The two byte counts go through the same handler that received data would reach. 10,320,000 is
  // 40% of 25,800,000.
  download.NetHTTPClient1ReceiveData(25800000, 10320000);
  auto* window = new UpdateDownloadWindow(download, scene.get());
  return OnScene(std::move(scene), window, {543, 309});
}

// Each record adds its scene to Scenes() during static initialisation. The name is the PNG file's
// name.
const SceneRecord kLogin("giris_penceresi", LoginScene);
const SceneRecord kCustomer("ana_pencere_musteri", [] { return MainWindowScene("DEMO-AHMET", 0, {1350, 652}); });
// DEMO-MURAT takes the representative path of MainWindowScene and chooses row 4 of his customers.
const SceneRecord kRepresentative("ana_pencere_temsilci", [] { return MainWindowScene("DEMO-MURAT", 4, {1350, 652}); });
const SceneRecord kCustomerSelection("cari_secimi", [] { return CustomerSelectionScene(0, {1300, 700}); });
// Row 2 is focused, and the popup menu is opened over the full laptop-sized scene.
const SceneRecord kCustomerListMenu("cari_secimi_menu", [] {
  return CustomerSelectionScene(2, {1366, 738}, OpenPopupMenu);
});
const SceneRecord kPasswordRequest("sifre_istegi", PasswordRequestScene);
const SceneRecord kMailForm("mail_gonder", MailFormScene);
const SceneRecord kUpdateDownload("dosya_indir", UpdateDownloadScene);

}  // namespace
}  // namespace zorvat::display
