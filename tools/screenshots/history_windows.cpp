// The order history with the demonstration server's data: the previous orders page, the
// detail of AHMET's latest order, every order line of his account, and the date dialog.
#include "history/all_orders.h"
#include "history/date_dialog.h"
#include "history/order_detail.h"
#include "mainwindow/main_form.h"
#include "net/server_call.h"
#include "protocol/table_codec.h"
#include "tools/screenshots/demo_server.h"
#include "tools/screenshots/main_window_scene.h"
#include "tools/screenshots/scene.h"
#include "ui/windows/all_orders_window.h"
#include "ui/windows/date_dialog_window.h"
#include "ui/windows/order_detail_window.h"

namespace zorvat::display {
namespace {

// The screen the windows size themselves by.
constexpr QSize kScreen(1366, 768);

// The account's latest order with a note of the seller, or its latest one.
std::int32_t LatestOrder(Connection& bagc, const TSonucBilgisi& sbilgi) {
  ServerCall call = ServerCall::OpenedWithoutTest(bagc);
  MemTable orders;
  LoadTable(*call.Proxy().OncekiSiparisler(sbilgi.CARINO()), orders);
  return orders.RecordCount() == 0 ? 0 : static_cast<std::int32_t>(orders.FieldByName("IDNO").LargeIntAt(0));
}

std::unique_ptr<QWidget> OrderDetailScene() {
  auto scene = std::make_unique<SceneWindow>();
  auto& bagc = scene->State<Connection>(DemoConnection());
  auto& sbilgi = scene->State<TSonucBilgisi>(DemoRecord("DEMO-AHMET"));
  auto& detail = scene->State<Tayrinti_siparis>();
  const std::int32_t idno = LatestOrder(bagc, sbilgi);
  SiparisAyrintiAl(bagc, sbilgi, detail.sepet, idno);
  SiparisDipAl(bagc, detail.asagi, idno);
  detail.SepetHesapla();
  auto* window = new OrderDetailWindow(detail, scene.get());
  return OnScene(std::move(scene), window, kScreen - QSize(100, 150));
}

std::unique_ptr<QWidget> AllOrdersScene() {
  auto scene = std::make_unique<SceneWindow>();
  auto& bagc = scene->State<Connection>(DemoConnection());
  auto& sbilgi = scene->State<TSonucBilgisi>(DemoRecord("DEMO-AHMET"));
  auto& all = scene->State<Ttumsiparisler>(bagc, sbilgi, 0);
  all.Getir();
  auto* window = new AllOrdersWindow(all, scene.get());
  return OnScene(std::move(scene), window, kScreen - QSize(100, 150));
}

std::unique_ptr<QWidget> DateDialogScene() {
  auto scene = std::make_unique<SceneWindow>();
  auto& dialog = scene->State<Ttarihsec>(46357.5);
  auto* window = new DateDialogWindow(dialog, scene.get());
  const QSize extent = window->size();
  return OnScene(std::move(scene), window, extent);
}

void ShowPreviousOrders(TForm1& form) { form.sPageControl1.SetActivePage("sonceki"); }

const SceneRecord kPreviousOrders("onceki_siparisler", [] {
  return MainWindowScene("DEMO-AHMET", 0, {1350, 652}, ShowPreviousOrders);
});
const SceneRecord kOrderDetail("siparis_ayrintisi", OrderDetailScene);
const SceneRecord kAllOrders("tum_siparisler", AllOrdersScene);
const SceneRecord kDateDialog("tarih_sec", DateDialogScene);

}  // namespace
}  // namespace zorvat::display
