// The order approval window with the demonstration server's data: AHMET's order, the
// cargo type "Kargo" with its carriers and one of them chosen, a note, and the account's
// overdue warning as the basket page shows it.
#include "basket/order_approval.h"

#include "net/proxim.h"
#include "tools/screenshots/demo_server.h"
#include "tools/screenshots/scene.h"
#include "ui/windows/order_approval_window.h"

namespace zorvat::display {
namespace {

// The warning the basket page fetches for the account; a made-up one of the same kind when
// the demonstration account owes nothing overdue today.
std::string OverdueWarning(std::int32_t carino) {
  Connection connection(DemoConnection());
  connection.Open();
  TServerMethods1Client proxy(&connection);
  std::string warning = proxy.CariVadeGunGecmismiBul(carino);
  if (warning.empty()) {
    warning = "Vadesi geçmiş bakiyeniz 3.418,75 TL (en eski borç 47 gün gecikmiş). Lütfen ödemenizi yapınız.";
  }
  return warning;
}

std::unique_ptr<QWidget> OrderApprovalScene() {
  auto scene = std::make_unique<SceneWindow>();
  auto& bagc = scene->State<Connection>(DemoConnection());
  auto& sbilgi = scene->State<TSonucBilgisi>(DemoRecord("DEMO-AHMET"));
  auto& approval = scene->State<TONAYSIP>(bagc, OverdueWarning(sbilgi.CARINO()), sbilgi, "1.234,50");
  approval.boxkargo.ChosenByUser(0);
  approval.kargocombo.ChosenByUser(2);
  approval.aciklamagir.SetText("Öğleden önce teslim lütfen.\r\nFaturayı siparişle gönderin.");

  auto* window = new OrderApprovalWindow(approval, scene.get());
  const QSize extent = window->size();
  return OnScene(std::move(scene), window, extent);
}

const SceneRecord kOrderApproval("siparis_onay", OrderApprovalScene);

}  // namespace
}  // namespace zorvat::display
