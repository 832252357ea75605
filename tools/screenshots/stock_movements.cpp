// The stock movements of the part AHMET's account was invoiced for most often, as the stock
// list's entry opens them, on a laptop's screen, which the window's wider design gives way to.
#include "catalogue/stock_movements.h"

#include <stdexcept>

#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/table_codec.h"
#include "tools/screenshots/demo_server.h"
#include "tools/screenshots/scene.h"
#include "ui/windows/stock_movements_window.h"

namespace zorvat::display {
namespace {

constexpr QSize kScreen(1366, 768);
// The title bar the tool draws above the window.
constexpr QSize kTitleBar(0, 30);
constexpr std::int32_t kLastStockItem = 300;

// The part the account was invoiced for most often (the first of them), so that the footer
// averages several rows.
void LoadMovements(Thareket_stok& window, Connection& bagc, const TSonucBilgisi& sbilgi) {
  ServerCall call = ServerCall::OpenedWithoutTest(bagc);
  std::int32_t most = 0;
  std::size_t mostRows = 0;
  for (std::int32_t stokno = 1; stokno <= kLastStockItem; ++stokno) {
    window.Ac(call.Proxy().StokHareketVer(sbilgi.CARINO(), stokno));
    if (window.har.RecordCount() <= mostRows) continue;
    most = stokno;
    mostRows = window.har.RecordCount();
  }
  if (mostRows == 0) throw std::runtime_error("Demo verisinde faturalanmış bir parça yok");
  window.Ac(call.Proxy().StokHareketVer(sbilgi.CARINO(), most));
}

std::unique_ptr<QWidget> StockMovementsScene() {
  auto scene = std::make_unique<SceneWindow>();
  auto& bagc = scene->State<Connection>(DemoConnection());
  const TSonucBilgisi sbilgi = DemoRecord("DEMO-AHMET");
  auto& movements = scene->State<Thareket_stok>();
  LoadMovements(movements, bagc, sbilgi);
  auto* window = new StockMovementsWindow(movements, scene.get());
  const QSize extent = ClientSizeOnScreen(StockMovementsWindow::kDesignSize, QRect(QPoint(0, 0), kScreen), kTitleBar);
  return OnScene(std::move(scene), window, extent);
}

const SceneRecord kStockMovements("stok_hareketleri", StockMovementsScene);

}  // namespace
}  // namespace zorvat::display
