// The reports window with the demonstration server's data: MURAT's last month, the orders
// with their groups collapsed as a load leaves them, the same with his group opened, and the
// stock items sold.
#include "account/reports_window.h"

#include "tools/screenshots/demo_server.h"
#include "tools/screenshots/scene.h"
#include "ui/windows/reports_window.h"

namespace zorvat::display {
namespace {

// A maximised window on the laptop's screen, under the scene's title bar.
constexpr QSize kMaximised(1366, 738);
// 1 November to 1 December 2026, the last month of the demonstration history.
constexpr double kFirstDay = 46327;
constexpr double kLastDay = 46357.5;

enum class Shown { Orders, OrdersOpened, Stocks };

std::unique_ptr<QWidget> ReportsScene(Shown shown) {
  auto scene = std::make_unique<SceneWindow>();
  auto& bagc = scene->State<Connection>(DemoConnection());
  auto& sbilgi = scene->State<TSonucBilgisi>(DemoRecord("DEMO-MURAT"));
  auto& form = scene->State<Traporform>(bagc, sbilgi, kLastDay);
  form.tarih1.SetDate(kFirstDay);
  // The widgets first, so that the columns fit their values as the grid measures them.
  auto* window = new ReportsWindow(form, scene.get());
  if (shown == Shown::Stocks) form.PageControl1.SetActivePage("tabstok");
  form.Button1Click();
  if (shown == Shown::OrdersOpened) form.cxGrid1DBTableView1.SetGroupExpanded(0, true);
  return OnScene(std::move(scene), window, kMaximised);
}

const SceneRecord kOrders("raporlar_siparisler", [] { return ReportsScene(Shown::Orders); });
const SceneRecord kOrdersOpened("raporlar_siparisler_acik", [] { return ReportsScene(Shown::OrdersOpened); });
const SceneRecord kStocks("raporlar_stoklar", [] { return ReportsScene(Shown::Stocks); });

}  // namespace
}  // namespace zorvat::display
