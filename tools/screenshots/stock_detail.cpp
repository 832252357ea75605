// The add-to-basket dialog filled as its opener fills it from a row of the stock search:
// a customer's view of a discounted brake part, and a sales representative's with the
// price and the rate boxes open.
#include "catalogue/stock_detail.h"

#include <stdexcept>

#include "catalogue/add_to_basket.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/memtable.h"
#include "protocol/table_codec.h"
#include "tools/screenshots/demo_server.h"
#include "tools/screenshots/scene.h"
#include "ui/windows/stock_detail_window.h"

namespace zorvat::display {
namespace {

// The search of the scene: brake parts, with pictures for some of them.
constexpr const char* kSearch = "fren";

// Moves to the first discounted part outside the campaigns that has a picture on the server.
void GoToADiscountedPart(MemTable& stok) {
  for (stok.First(); !stok.Eof(); stok.Next()) {
    const bool discounted = stok.FieldByName("IND1").AsFloat() > 1 && stok.FieldByName("K").AsFloat() == 0;
    // The demonstration data has pictures for every third stock item from the first on.
    const bool withPicture = static_cast<std::int64_t>(stok.FieldByName("STOK_STOKNO").AsFloat()) % 3 == 1;
    if (discounted && withPicture) return;
  }
  throw std::runtime_error("Demo verisinde indirimli, resimli bir fren parçası yok");
}

std::unique_ptr<QWidget> StockDetailScene(const std::string& identity, bool representative) {
  auto scene = std::make_unique<SceneWindow>();
  auto& bagc = scene->State<Connection>(DemoConnection());
  TSonucBilgisi sbilgi = DemoRecord(identity);
  // A representative acts for the customer he chose; here AHMET's account 1, one of MURAT's.
  if (representative) sbilgi.SetCARINO(1);
  auto& stok = scene->State<MemTable>();
  {
    ServerCall call = ServerCall::OpenedWithoutTest(bagc);
    AssignPacket(call.Proxy().StokAraGetir(kSearch, FreshCopy(sbilgi)), stok);
  }
  GoToADiscountedPart(stok);

  const auto stokno = static_cast<std::int32_t>(stok.FieldByName("STOK_STOKNO").AsFloat());
  const BasketContext context{bagc, sbilgi, {}};
  auto& form = *scene->State<std::unique_ptr<Tstokayarinti>>(
      AddToBasketWindow(context, stok, BasketSource::StockListPage, stokno));
  form.adet.SetValue(2);
  auto* window = new StockDetailWindow(form, scene.get());
  return OnScene(std::move(scene), window, {662, 631});
}

const SceneRecord kCustomer("stok_ayrinti_musteri", [] { return StockDetailScene("DEMO-AHMET", false); });
const SceneRecord kRepresentative("stok_ayrinti_temsilci", [] { return StockDetailScene("DEMO-MURAT", true); });

}  // namespace
}  // namespace zorvat::display
