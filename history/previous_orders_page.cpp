/*
 * Runs the previous orders page around a grid bound to ONCEKILER. soncekiShow detaches and
 * disables the grid, then loads the orders in the background into a table of their own. Loaded
 * swaps that table's rows in, binds the grid again, sizes the columns and starts one more load
 * when a showing arrived meanwhile. The start and end of each load go through `load_`, which also
 * tracks the customer. Each menu action reads the focused row's IDNO and hands it to the detail
 * window, to TekrarSiparisVer or to a callback the main window sets.
 */
#include "history/previous_orders_page.h"

#include <cmath>
#include <memory>

#include "catalogue/list_columns.h"
#include "history/order_again.h"
#include "history/order_detail.h"
#include "history/table_load.h"
#include "net/connection.h"
#include "net/connection_check.h"
#include "net/server_call.h"
#include "protocol/session_record.h"
#include "protocol/table_checks.h"
#include "services/async.h"
#include "services/message.h"
#include "services/services.h"

namespace zorvat {

namespace {

constexpr const char* kViewName = "cxGridDBTableView2";
// The two notes are long texts: they get a fixed width after the others fit their contents.
constexpr int kNoteWidth = 200;

using B = ColumnStart;
// The two notes are Memo cells, because they hold long texts.
const ListColumn kColumns[] = {
    {"CARINO", "", B::NotOffered, 1},
    {"IDNO", "Sipariş No", B::Shown, 1},
    {"TARIH", "Tarih", B::Shown, 1},
    {"KUR", "Kur", B::NotOffered, 1},
    {"KURTL", "Kur TL", B::NotOffered, 1},
    {"VERENIDNO", "", B::NotOffered, 1},
    {"KARGO", "Kargo Türü", B::Shown, 1},
    {"TESLIM", "Teslim", B::Shown, 1},
    {"VEREN", "Veren", B::Shown, 1},
    {"CARIKOD", "Cari Kod", B::Hidden, 1},
    {"CARIADI", "Cari Adı", B::Hidden, 1},
    {"VERGI", "Vergi Tutarı", B::Shown, 1},
    {"NETTUTAR", "Net Tutar", B::Shown, 1},
    {"TUTAR", "Tutar", B::Shown, 1},
    {"DURUM", "Durum", B::Shown, 1},
    {"KARGOADI", "Kargo Adı", B::Shown, 1},
    {"VERENINNOTU", "Verenin Notu", B::Shown, 1, CellKind::Memo},
    {"ALANNOTU", "Alanın Notu", B::Shown, 1, CellKind::Memo},
};

}  // namespace

PreviousOrdersPage::PreviousOrdersPage(PreviousOrdersFrame frame) : c_(frame) {
  BuildColumns();
  BuildMenu();
}

void PreviousOrdersPage::BuildColumns() {
  GridView& view = cxGridDBTableView2;
  AddColumns(view, kViewName, kColumns);
  GridOptions& options = view.Options();
  options.headerHeight = 40;
  options.rowHeight = 40;
  options.showFooter = true;
  // The popup menu and a double click both lead to the order's detail window.
  view.popupMenu = &poponceki;
  view.OnDblClick = [this] { RunHandler([this] { S1Click(); }); };
  view.SetDataSource(&ONCEKILER);
}

void PreviousOrdersPage::BuildMenu() {
  poponceki.Add("S1", "Siparişi İncele", [this] { RunHandler([this] { S1Click(); }); });
  poponceki.AddSeparator();
  poponceki.Add("SipariBakiyeleriniz1", "Sipariş Bakiyeleriniz",
                [this] { RunHandler([this] { SipariBakiyeleriniz1Click(); }); });
  poponceki.AddSeparator();
  poponceki.Add("T1", "Tüm Siparişler", [this] { RunHandler([this] { T1Click(); }); });
  // Ordering again comes after the menu's own items, which keep their places.
  poponceki.AddSeparator();
  poponceki.Add("TekrarSiparis1", "Tekrar Sipariş Ver", [this] { RunHandler([this] { TekrarSiparis1Click(); }); });
}

void PreviousOrdersPage::soncekiShow() {
  // Start refuses while a load runs; End later reports whether a showing was left waiting.
  if (!load_.Start()) return;
  c_.gifoncekiler.SetVisible(true);
  cxGrid3.SetEnabled(false);
  // The grid lets go of the table and stops redrawing until Loaded binds it again and calls
  // EndUpdate.
  cxGridDBTableView2.SetDataSource(nullptr);
  cxGridDBTableView2.BeginUpdate();
  // The connection and the account are those of this moment; the orders load into a table of
  // their own, so a failed load keeps the rows shown.
  Async([copy = std::shared_ptr<Connection>(c_.bagc.Clone()), carino = load_.Customer()] {
    // This part runs in the background on a clone of the connection. The shared pointer lets the
    // copyable task own it.
    return OncekiSiparislerAl(copy, carino);
  })->Await([this](std::unique_ptr<MemTable> loaded) { Loaded(std::move(loaded)); });
}

std::unique_ptr<MemTable> PreviousOrdersPage::OncekiSiparislerAl(const std::shared_ptr<Connection>& copy,
                                                                 std::int32_t carino) {
  return LoadAsideOrNothing(copy, [carino](TServerMethods1Client& proxy, MemTable& loaded) {
    LoadResult(proxy.OncekiSiparisler(carino), loaded, "önceki siparişleri");
    FloatAlanBicimle(loaded);
    // The cursor is left on the first order.
    loaded.First();
  });
}

// A load for a customer left meanwhile takes the old customer's orders away, and says nothing
// of its fate.
void PreviousOrdersPage::Loaded(std::unique_ptr<MemTable> loaded) {
  // `current` is false when the customer changed during the load. In that case no failure message
  // is shown.
  const bool current = load_.KeepForCurrentCustomer(loaded, ONCEKILER);
  // Exchange is called only when rows were loaded.
  if (loaded) ONCEKILER.Exchange(*loaded);
  GridView& view = cxGridDBTableView2;
  view.SetDataSource(&ONCEKILER);
  view.EndUpdate();
  cxGrid3.SetEnabled(true);
  // Best fit sizes the columns to their contents. The two notes are then fixed at 200 so long
  // texts do not widen them.
  view.ApplyBestFit();
  for (const char* note : {"VERENINNOTU", "ALANNOTU"}) view.SetColumnWidth(ColumnName(kViewName, note), kNoteWidth);
  c_.gifoncekiler.SetVisible(false);
  const bool showingWaits = load_.End();
  // The message comes after the page is restored, so the grid is usable again behind it.
  if (!loaded && current) MesajGoster(kConnectionFailed, kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
  if (showingWaits) soncekiShow();
}

std::optional<std::int32_t> PreviousOrdersPage::FocusedOrder() const {
  // While a load runs, the grid is detached, so no order is reported.
  if (load_.Running()) return std::nullopt;
  const std::optional<std::size_t> record = cxGridDBTableView2.FocusedRecord();
  if (!record) return std::nullopt;
  // IDNO is read as a number and rounded, so 1233.9999 gives 1234 rather than the 1233 that
  // truncation would give.
  return static_cast<std::int32_t>(std::llround(FieldNumber(ONCEKILER, *record, "IDNO")));
}

void PreviousOrdersPage::S1Click() {
  if (const std::optional<std::int32_t> idno = FocusedOrder()) SiparisiIncele(c_.bagc, c_.sbilgi, *idno, BasketChanged);
}

void PreviousOrdersPage::TekrarSiparis1Click() {
  const std::optional<std::int32_t> idno = FocusedOrder();
  if (idno && TekrarSiparisVer(c_.bagc, c_.sbilgi, *idno) && BasketChanged) BasketChanged();
}

void PreviousOrdersPage::SipariBakiyeleriniz1Click() {
  if (OpenBalances) OpenBalances();
}

void PreviousOrdersPage::T1Click() {
  if (OpenAllOrders) OpenAllOrders(0);
}

}  // namespace zorvat
