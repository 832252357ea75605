/*
 * Builds the equivalents window and shows it for a part. The constructor wires the buttons and
 * columns. Ac loads a server packet into muadil, optionally deleting rows out of stock, and sets
 * the heading and the add button from what remains. SepeteEkleClick hands the focused row to the
 * caller's callback. MuadilParcalarGoster fetches the packet over a copy of the connection before
 * the window is shown modally.
 */
#include "catalogue/equivalents.h"

#include "catalogue/column_widths.h"
#include "catalogue/list_columns.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/session_record.h"
#include "protocol/table_checks.h"
#include "protocol/table_codec.h"
#include "services/dialogs.h"
#include "services/services.h"

namespace zorvat {

namespace {

constexpr const char* kViewName = "cxGrid1DBTableView1";

using B = ColumnStart;
const ListColumn kColumns[] = {
    {"DURUM", "Durum", B::Shown, 1, CellKind::Icon, StatusIcons},
    {"BARKOD", "Barkod", B::Shown, 2},
    {"ADI", "Açıklama", B::Shown, 3},
    {"MARKA", "Marka", B::Shown, 2},
    {"URETICIKODU", "Üretici Kod", B::Shown, 2},
    {"OEMNO", "Oem No", B::Shown, 2},
    {"NETFIYAT", "Net Fiyatı", B::Shown, 2},
    {"KDVDAHIL", "KDV Dahil Fiyat", B::Shown, 2},
};

}  // namespace

std::string PartName(const MemTable& table, std::size_t record) {
  return FieldText(table, record, "BARKOD") + " – " + FieldText(table, record, "ADI");
}

bool InStock(const MemTable& table, std::size_t record) {
  // Both conditions must hold: a record with a nonzero status but KALAN of 0 is out of stock.
  return FieldNumber(table, record, "DURUM") != 0 && FieldNumber(table, record, "KALAN") > 0;
}

TMuadilParcalar::TMuadilParcalar(TakeToBasketFn takeToBasket) : takeToBasket_(std::move(takeToBasket)) {
  SetCaption("Muadil Parçalar");
  SepeteEkle.SetCaption("Sepete Ekle");
  SepeteEkle.OnClick = [this] { RunHandler([this] { SepeteEkleClick(); }); };
  Kapat.SetCaption("Kapat");
  // Closing only sets the modal result; nothing is sent.
  Kapat.OnClick = [this] { SetModalResult(mrCancel); };
  BuildColumns();
}

void TMuadilParcalar::BuildColumns() {
  GridView& view = cxGrid1DBTableView1;
  AddColumns(view, kViewName, kColumns);
  GridOptions& options = view.Options();
  options.headerHeight = 36;
  options.rowHeight = 36;
  options.filterButtons = false;
  view.OnDblClick = [this] { RunHandler([this] { SepeteEkleClick(); }); };
  // Unlike the item list pages, this resize ignores the screen width and always shares the view's
  // width by weight.
  view.OnResize = [this] { KolonGenislikAyarla(cxGrid1DBTableView1, cxGrid1DBTableView1.Width()); };
  view.SetDataSource(&muadil);
}

void TMuadilParcalar::Ac(const std::string& part, const DataPacket& equivalents, bool onlyInStock) {
  // Controls stay disabled while the packet is loaded and rows are deleted, and are re-enabled
  // only after the cursor is placed.
  muadil.DisableControls();
  AssignPacket(equivalents, muadil);
  FloatAlanBicimle(muadil);
  // The walk runs from the last row down, so a deletion never shifts a row still to be visited.
  // The test before the decrement stops at 0 on an empty table, and without onlyInStock the loop
  // never starts.
  for (std::size_t row = muadil.RecordCount(); onlyInStock && row-- > 0;) {
    if (!InStock(muadil, row)) {
      muadil.MoveTo(row);
      muadil.Delete();
    }
  }
  // First is called only when rows remain.
  if (muadil.RecordCount() > 0) muadil.First();
  muadil.EnableControls();
  const std::string which = onlyInStock ? "stokta olan muadilleri" : "muadilleri";
  parca.SetCaption(muadil.RecordCount() > 0 ? part + " parçasının " + which + ":"
                                            : part + " parçasının " + which + " bulunamadı.");
  SepeteEkle.SetEnabled(muadil.RecordCount() > 0);
}

void TMuadilParcalar::SepeteEkleClick() {
  const std::optional<std::int32_t> stokno = FocusedPart(cxGrid1DBTableView1, muadil);
  // The equivalent goes to the basket as a stock-list part, so the add dialog is opened through
  // Tstokayarinti::Ac.
  if (stokno && takeToBasket_) takeToBasket_(muadil, BasketSource::StockListPage, *stokno);
}

void MuadilParcalarGoster(const Connection& bagc, const TSonucBilgisi& sbilgi, std::int32_t stokno,
                          const std::string& part, bool onlyInStock, const TakeToBasketFn& takeToBasket) {
  TMuadilParcalar window(takeToBasket);
  {
    ServerCall call = ServerCall::OnCopyOf(bagc, 0);
    // On a failed open the function returns before the window is shown.
    if (!call.Open()) return;
    window.Ac(part, call.Proxy().MuadilVer(FreshCopy(sbilgi), stokno), onlyInStock);
  }
  TheDialogs().ShowWindow(window);
}

}  // namespace zorvat
