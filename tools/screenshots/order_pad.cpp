// The order pad with a list as a workshop pastes it (a code found, one that fits several
// parts, a barcode, an unknown code and a wrong quantity), the equivalents of a part, and
// the add dialog offering the equivalents in stock of a part that is out of stock.
#include "basket/order_pad.h"

#include <set>
#include <stdexcept>

#include "catalogue/add_to_basket.h"
#include "catalogue/equivalents.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/table_codec.h"
#include "server/core/search_text.h"
#include "tools/screenshots/demo_server.h"
#include "tools/screenshots/scene.h"
#include "ui/windows/equivalents_window.h"
#include "ui/windows/order_pad_window.h"
#include "ui/windows/stock_detail_window.h"

namespace zorvat::display {
namespace {

constexpr QSize kScreen(1366, 768);
constexpr QSize kTitleBar(0, 30);
constexpr std::int32_t kLastStockItem = 300;
const char* const kOemColumns[] = {"OEM1", "OEM2", "OEM3", "OEM4", "OEMNO"};

// The first part of the demonstration catalogue with equivalents, its row in `part` and
// theirs in `equivalents`; when `outOfStock`, the first such part that is out of stock and
// has some in stock.
std::int32_t PartWithEquivalents(TServerMethods1Client& proxy, const TSonucBilgisi& sbilgi, MemTable& part,
                                 MemTable& equivalents, bool outOfStock) {
  for (std::int32_t stokno = 1; stokno <= kLastStockItem; ++stokno) {
    AssignPacket(proxy.MuadilVer(FreshCopy(sbilgi), stokno), equivalents);
    if (equivalents.RecordCount() == 0) continue;
    AssignPacket(proxy.MuadilVer(FreshCopy(sbilgi), equivalents.FieldByName("STOK_STOKNO").AsInteger()), part);
    if (!part.Locate("STOK_STOKNO", stokno)) continue;
    bool someInStock = false;
    for (std::size_t i = 0; i < equivalents.RecordCount(); ++i) someInStock = someInStock || InStock(equivalents, i);
    if (!outOfStock || (!InStock(part, part.CurrentRow()) && someInStock)) return stokno;
  }
  throw std::runtime_error("Demo verisinde muadili olan bir parça yok");
}

// The part's OEM number, as it writes it, that an equivalent carries too.
std::string SharedOemNumber(const MemTable& part, const MemTable& equivalents) {
  std::set<std::string> theirs;
  for (std::size_t i = 0; i < equivalents.RecordCount(); ++i) {
    for (const char* column : kOemColumns)
      theirs.insert(server::FoldedCode(equivalents.FieldByName(column).StringAt(i)));
  }
  for (const char* column : kOemColumns) {
    const std::string number = part.FieldByName(column).AsString();
    if (!number.empty() && theirs.contains(server::FoldedCode(number))) return number;
  }
  throw std::runtime_error("Muadiller ortak bir OEM numarası taşımıyor");
}

std::string PastedList(TServerMethods1Client& proxy, const TSonucBilgisi& sbilgi) {
  MemTable part;
  MemTable equivalents;
  PartWithEquivalents(proxy, sbilgi, part, equivalents, false);
  MemTable first;
  AssignPacket(proxy.HizliSiparisCoz(FreshCopy(sbilgi), "FRN-100000\nFRN-100002"), first);
  if (first.RecordCount() < 2) throw std::runtime_error("Demo verisinde FRN-100000 ya da FRN-100002 yok");
  const std::string barcode = first.FieldByName("BARKOD_BARKODNO").StringAt(1);
  return "frn-100000\t2\n" + SharedOemNumber(part, equivalents) + "    4\n" + barcode + "\t1\nZX-998877\t3\n" +
         "FRN-100000;0\n";
}

std::unique_ptr<QWidget> OrderPadScene() {
  auto scene = std::make_unique<SceneWindow>();
  auto& bagc = scene->State<Connection>(DemoConnection());
  const auto& sbilgi = scene->State<TSonucBilgisi>(DemoRecord("DEMO-AHMET"));
  auto& pad = scene->State<THizliSiparis>(BasketContext{bagc, sbilgi, {}});
  {
    ServerCall call = ServerCall::OpenedWithoutTest(bagc);
    pad.kodlar.SetText(PastedList(call.Proxy(), sbilgi));
  }
  pad.CozClick();
  WaitUntil([&] { return !pad.Resolving(); });
  auto* window = new OrderPadWindow(pad, scene.get());
  return OnScene(std::move(scene), window,
                 ClientSizeOnScreen(OrderPadWindow::kDesignSize, {{0, 0}, kScreen}, kTitleBar));
}

std::unique_ptr<QWidget> EquivalentsScene() {
  auto scene = std::make_unique<SceneWindow>();
  auto& bagc = scene->State<Connection>(DemoConnection());
  const TSonucBilgisi sbilgi = DemoRecord("DEMO-AHMET");
  auto& form = scene->State<TMuadilParcalar>(TakeToBasketFn{});
  {
    ServerCall call = ServerCall::OpenedWithoutTest(bagc);
    MemTable part;
    MemTable equivalents;
    const std::int32_t stokno = PartWithEquivalents(call.Proxy(), sbilgi, part, equivalents, false);
    form.Ac(PartName(part, part.CurrentRow()), call.Proxy().MuadilVer(FreshCopy(sbilgi), stokno), false);
  }
  auto* window = new EquivalentsWindow(form, scene.get());
  return OnScene(std::move(scene), window,
                 ClientSizeOnScreen(EquivalentsWindow::kDesignSize, {{0, 0}, kScreen}, kTitleBar));
}

// The dialog as the stock list opens it for a part out of stock, once the count of its
// equivalents in stock has come.
std::unique_ptr<QWidget> EquivalentsOfferScene() {
  auto scene = std::make_unique<SceneWindow>();
  auto& bagc = scene->State<Connection>(DemoConnection());
  const auto& sbilgi = scene->State<TSonucBilgisi>(DemoRecord("DEMO-AHMET"));
  auto& part = scene->State<MemTable>();
  std::int32_t stokno = 0;
  {
    ServerCall call = ServerCall::OpenedWithoutTest(bagc);
    MemTable equivalents;
    stokno = PartWithEquivalents(call.Proxy(), sbilgi, part, equivalents, true);
  }
  const BasketContext context{bagc, sbilgi, {}};
  auto& form = *scene->State<std::unique_ptr<Tstokayarinti>>(
      AddToBasketWindow(context, part, BasketSource::StockListPage, stokno));
  form.SetStock(static_cast<int>(part.FieldByName("DURUM").AsFloat()), part.FieldByName("KALAN").AsFloat());
  const auto alive = std::make_shared<Tstokayarinti*>(&form);
  CountEquivalentsInStock(context, stokno, alive);
  WaitUntil([&] { return form.muadil.Visible(); });
  auto* window = new StockDetailWindow(form, scene.get());
  return OnScene(std::move(scene), window, {662, 631});
}

const SceneRecord kOrderPad("hizli_siparis", OrderPadScene);
const SceneRecord kEquivalents("muadil_parcalar", EquivalentsScene);
const SceneRecord kEquivalentsOffer("stok_ayrinti_muadil_onerisi", EquivalentsOfferScene);

}  // namespace
}  // namespace zorvat::display
