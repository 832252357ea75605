// The order balances with the demonstration server's data: AHMET's open lines as the modal
// window shows them, OZAN's for a customer of his (with the first price and the stock on
// hand), the page "Bakiyeler" of the main window, and the two dialogs of the changes.
#include "history/order_balances.h"

#include <QGuiApplication>
#include <QScreen>

#include "history/balance_dialogs.h"
#include "mainwindow/main_form.h"
#include "tools/screenshots/demo_server.h"
#include "tools/screenshots/main_window_scene.h"
#include "tools/screenshots/scene.h"
#include "ui/windows/balance_dialog_window.h"
#include "ui/windows/order_balances_window.h"

namespace zorvat::display {
namespace {

std::unique_ptr<QWidget> BalancesScene(const char* identity, std::int32_t carino) {
  auto scene = std::make_unique<SceneWindow>();
  auto& bagc = scene->State<Connection>(DemoConnection());
  auto& bilgi = scene->State<TSonucBilgisi>(DemoRecord(identity));
  if (carino != 0) bilgi.SetCARINO(carino);
  auto& balances = scene->State<Tbakiyesiparisler>(bagc, bilgi, BalancesUse::Modal);
  balances.BakiyeAlalim();
  auto* window = new OrderBalancesWindow(balances, scene.get());
  // Sized by the screen as the window sizes itself, so that its layout rule for small
  // screens shows under ZORVAT_EKRAN=1024x768.
  return OnScene(std::move(scene), window, QGuiApplication::primaryScreen()->size() - QSize(100, 150));
}

std::unique_ptr<QWidget> BalanceChangeScene() {
  auto scene = std::make_unique<SceneWindow>();
  auto& dialog = scene->State<Tbakiyedegistir>();
  dialog.barkod.SetCaption("FRN-100051");
  dialog.adi.SetCaption("ARKA FREN BALATASI TAKIMI");
  dialog.finishkod.SetCaption("FN64983");
  dialog.marka.SetCaption("TOVARA");
  dialog.model.SetCaption("YARİSA 1.6 DİZEL 2015-2020");
  dialog.alinansiparis.SetCaption("12");
  dialog.teslimedilen.SetCaption("4");
  dialog.elimizde.SetCaption("37");
  dialog.eskibakiye.SetCaption("8");
  auto* window = new BalanceChangeWindow(dialog, scene.get());
  const QSize extent = window->sizeHint();
  return OnScene(std::move(scene), window, extent);
}

std::unique_ptr<QWidget> PriceChangeScene() {
  auto scene = std::make_unique<SceneWindow>();
  auto& dialog = scene->State<Tfiyatdegistir>(12345.5, DiscountRates{12.5, 5, 0, 0}, 20, 2);
  auto* window = new PriceChangeWindow(dialog, scene.get());
  const QSize extent = window->sizeHint();
  return OnScene(std::move(scene), window, extent);
}

void ShowBalances(TForm1& form) { form.sPageControl1.SetActivePage("sTabbakiyeler"); }

const SceneRecord kBalances("bakiye_siparisler", [] { return BalancesScene("DEMO-AHMET", 0); });
const SceneRecord kRepresentativesBalances("bakiye_siparisler_temsilci", [] { return BalancesScene("DEMO-OZAN", 2); });
const SceneRecord kBalancesPage("bakiyeler", [] {
  return MainWindowScene("DEMO-MURAT", 0, {1350, 652}, ShowBalances);
});
const SceneRecord kBalanceChange("bakiye_degistir", BalanceChangeScene);
const SceneRecord kPriceChange("fiyat_degistir", PriceChangeScene);

}  // namespace
}  // namespace zorvat::display
