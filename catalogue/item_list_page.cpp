/*
 * Implements the "Yeni Stoklar" and "Kampanyalı Stoklar" pages with one class, ItemListPage,
 * driven by a static ItemListKind. The kind holds column tables, component renames, basket source,
 * looks and the server call. The constructor builds the columns once. Show detaches the view and
 * loads the list on a worker through PageLoad. LoadEnded swaps the rows in, updates the tab
 * caption, reattaches the view and reruns Show when a showing waited during the load. DblClick
 * hands the focused part to TakeToBasket.
 */
#include "catalogue/item_list_page.h"

#include <span>
#include <utility>

#include "catalogue/column_widths.h"
#include "catalogue/list_columns.h"
#include "controls/tab_caption.h"
#include "net/connection.h"
#include "net/connection_check.h"
#include "net/server_call.h"
#include "protocol/session_record.h"
#include "protocol/table_checks.h"
#include "protocol/table_codec.h"
#include "services/async.h"
#include "services/message.h"
#include "services/services.h"

namespace zorvat {

// A column whose component name does not follow the view's name and the field's.
struct ColumnRename {
  // The field whose column is renamed.
  const char* alan;
  // The component name given to that column in place of the one built from view and field.
  const char* name;
};

namespace {

std::vector<IconValue> PictureIcons() { return YesNoIcons(Icon::Picture); }
std::vector<IconValue> NewIcons() { return YesNoIcons(Icon::New); }
std::vector<IconValue> CampaignIcons() { return YesNoIcons(Icon::Campaign); }

using B = ColumnStart;
// Row order is column order, and the number in each entry is the weight KolonGenislikAyarla shares
// the width by.
const ListColumn kNewItemColumns[] = {
    {"OEM1", "Oem1", B::Hidden, 2},
    {"OEM2", "Oem2", B::Hidden, 2},
    {"OEM3", "Oem3", B::Hidden, 2},
    {"BARKOD", "Barkod", B::Shown, 2},
    {"ADI", "Açıklama", B::Shown, 3},
    {"OEM4", "Oem4", B::Hidden, 2},
    {"STOK_STOKNO", "", B::NotOffered, 1},
    {"FINISHKOD", "Finish Kod", B::Shown, 2},
    {"URETICIKODU", "Üretici Kod", B::Hidden, 2},
    {"BARKOD_BARKODNO", "", B::NotOffered, 1},
    {"DIGERADI", "Diğer Adı", B::Hidden, 3},
    {"DPKOD", "", B::NotOffered, 2},
    {"OEMNO", "Oem No", B::Hidden, 2},
    {"BIRIM", "Birim", B::Shown, 1},
    {"MARKA", "Marka", B::Shown, 2},
    {"MODEL", "Model", B::Shown, 2},
    {"ANAGRUP", "Ana Grup", B::Hidden, 2},
    {"OZELKOD", "Özel Kod", B::Hidden, 2},
    {"KALAN", "", B::NotOffered, 1},
    {"PKOD", "", B::NotOffered, 1},
    {"KDV", "", B::Hidden, 1},
    {"ALINANSIPARIS", "", B::NotOffered, 1},
    {"VERILENSIPARIS", "", B::NotOffered, 1},
    {"FIYAT", "Liste Fiyatı2", B::Hidden, 2},
    {"K", "Kampanyalı", B::Shown, 1, CellKind::Icon, CampaignIcons},
    {"LISTEFIYAT1", "Liste Fiyatı", B::Shown, 2},
    {"KAMPFIYAT", "Kampanyalı Fiyatı", B::Shown, 2},
    {"INDIRIMYAZI", "Indirim Oran", B::Shown, 2},
    {"INDIRIM", "İndirim Oran", B::NotOffered, 1},
    {"NETFIYAT", "Net Fiyatı", B::Shown, 2},
    {"KDVDAHIL", "KDV Dahil Fiyat", B::Shown, 2},
};

const ListColumn kCampaignColumns[] = {
    {"OEM1", "Oem1", B::Hidden, 2},
    {"OEM2", "Oem2", B::Hidden, 2},
    {"OEM3", "Oem3", B::Hidden, 2},
    {"BARKOD", "Barkod", B::Shown, 2},
    {"ADI", "Açıklama", B::Shown, 3},
    {"OEM4", "Oem4", B::Hidden, 2},
    {"STOK_STOKNO", "", B::NotOffered, 1},
    {"RESIM", "Resim", B::Shown, 1, CellKind::Icon, PictureIcons},
    {"FINISHKOD", "Finish Kod", B::Shown, 2},
    {"URETICIKODU", "Üretici Kod", B::Hidden, 2},
    {"BARKOD_BARKODNO", "", B::NotOffered, 1},
    {"DIGERADI", "Diğer Adı", B::Hidden, 3},
    {"DPKOD", "", B::NotOffered, 2},
    {"OEMNO", "Oem No", B::Hidden, 2},
    {"BIRIM", "Birim", B::Shown, 1},
    {"MARKA", "Marka", B::Shown, 2},
    {"MODEL", "Model", B::Shown, 2},
    {"ANAGRUP", "Ana Grup", B::Hidden, 2},
    {"OZELKOD", "Özel Kod", B::Hidden, 2},
    {"KALAN", "", B::NotOffered, 1},
    {"PKOD", "", B::NotOffered, 1},
    {"KDV", "", B::Hidden, 1},
    {"ALINANSIPARIS", "", B::NotOffered, 1},
    {"VERILENSIPARIS", "", B::NotOffered, 1},
    {"ESKIFIYAT", "Liste Fiyatı", B::Shown, 2},
    {"FIYAT", "Kampanyalı Fiyatı", B::Shown, 2},
    {"Y", "Yeni", B::Shown, 1, CellKind::Icon, NewIcons},
    {"K", "Kampanyalı", B::Shown, 1, CellKind::Icon, CampaignIcons},
    {"INDIRIM", "İndirim Oran", B::NotOffered, 1},
    {"INDIRIMYAZI", "İndirim Oran", B::Shown, 2},
    {"NETFIYAT", "Net Fiyatı", B::Shown, 2},
    {"KDVDAHIL", "KDV Dahil Fiyat", B::Shown, 2},
    {"DURUM", "Durum", B::Shown, 1, CellKind::Icon, StatusIcons},
};

// Each page renames the same three fields, but to different component names.
const ColumnRename kNewItemNames[] = {
    {"KALAN", "cxGridDBColumn19"}, {"ALINANSIPARIS", "cxGridDBColumn22"}, {"VERILENSIPARIS", "cxGridDBColumn23"}};
const ColumnRename kCampaignNames[] = {
    {"KALAN", "cxGridDBColumnKALAN"}, {"ALINANSIPARIS", "cxGridDBColumn49"}, {"VERILENSIPARIS", "cxGridDBColumn50"}};

}  // namespace

struct ItemListKind {
  // The tab key passed to the page control when the count is written.
  const char* page;
  const char* caption;  // after the count
  // Prefix of every column name, and the name of the view.
  const char* viewName;
  const char* gridName;
  std::span<const ListColumn> columns;
  std::span<const ColumnRename> renames;
  // Passed to TakeToBasket, so the add dialog picks its captions and its construction by it.
  BasketSource source;
  bool greyEvenRows;
  // Whether Resize still lays out columns while the grid is disabled during a load.
  bool relayoutWhileLoading;
  // Fetches the list for the account number and customer type; the new-items call ignores the
  // type.
  DataPacket (*call)(TServerMethods1Client& proxy, std::int32_t carino, std::int32_t musteriTipi);
};

namespace {

const ItemListKind kNewItems{
    "syeniler",
    "Yeni Stoklar",
    "cxGridDBTableView5",
    "cxGrid6",
    kNewItemColumns,
    kNewItemNames,
    BasketSource::NewStock,
    false,
    true,
    [](TServerMethods1Client& proxy, std::int32_t carino, std::int32_t) { return proxy.YenilerVer2(carino); },
};

const ItemListKind kCampaignItems{
    "skampanyali",
    "Kampanyalı",
    "cxGridDBTableViewkampanyali",
    "cxkampanyali",
    kCampaignColumns,
    kCampaignNames,
    BasketSource::WithCampaign,
    true,
    false,
    [](TServerMethods1Client& proxy, std::int32_t carino, std::int32_t musteriTipi) {
      return proxy.KampanyaliVer2(carino, musteriTipi);
    },
};

// Any value other than NewItems selects the campaign page.
const ItemListKind& KindOf(ItemList list) { return list == ItemList::NewItems ? kNewItems : kCampaignItems; }

}  // namespace

ItemListPage::ItemListPage(ItemList list, ItemListFrame frame, BusyAnimationState& busy)
    : view(KindOf(list).viewName), grid(KindOf(list).gridName), kind_(KindOf(list)), c_(frame), busy_(busy) {
  BuildColumns();
}

void ItemListPage::BuildColumns() {
  AddColumns(view, kind_.viewName, kind_.columns);
  // Renames must follow AddColumns, since each column is found by the default name built from the
  // view and the field.
  for (const ColumnRename& rename : kind_.renames)
    view.Column(ColumnName(kind_.viewName, rename.alan)).name = rename.name;
  view.Column(ColumnName(kind_.viewName, "INDIRIMYAZI")).centred = true;
  GridOptions& options = view.Options();
  options.headerHeight = 40;
  options.rowHeight = 40;
  options.greyEvenRows = kind_.greyEvenRows;
  options.showFooter = true;
  // The footer counts rows on the OEM1 column.
  view.FooterSummaries() = {{SummaryKind::Count, "", ColumnName(kind_.viewName, "OEM1"), ""}};
  view.OnDblClick = [this] { RunHandler([this] { DblClick(); }); };
  view.OnResize = [this] { Resize(); };
  view.SetDataSource(&table);
}

void ItemListPage::Show() {
  // When a load is already running, Start refuses, and the showing is served by LoadEnded.
  if (!load_.Start()) return;
  busy_.SetVisible(true);
  grid.SetEnabled(false);
  // The view is detached and held in an update, so the table can be exchanged without redrawing
  // midway; LoadEnded reattaches it and ends the update.
  view.SetDataSource(nullptr);
  view.BeginUpdate();
  // The connection and the account are those of this moment: the worker touches neither the
  // main window's connection nor its session record.
  Async([call = kind_.call, copy = std::shared_ptr<Connection>(c_.bagc.Clone()), carino = load_.Customer(),
         musteriTipi = c_.sbilgi.MusteriTipi()] {
    return LoadAside(copy, [&](TServerMethods1Client& proxy, MemTable& loaded) {
      AssignPacket(call(proxy, carino, musteriTipi), loaded);
      FloatAlanBicimle(loaded);
      // The loaded table is positioned on its first record before it reaches the main thread.
      loaded.First();
    });
  })->Await([this](LoadedTable loaded) { LoadEnded(std::move(loaded)); });
}

// Only a list that arrived replaces the rows and the count; a failed load keeps both. A list
// priced for a customer left meanwhile takes the old customer's rows away, and says nothing
// of its fate.
void ItemListPage::LoadEnded(LoadedTable loaded) {
  const bool current = load_.KeepForCurrentCustomer(loaded.table, table);
  // Exchange swaps the loaded rows in rather than copying them.
  if (loaded.table) table.Exchange(*loaded.table);
  // The count changes only when rows arrived or the customer changed, since only then can the
  // table's contents have changed.
  if (loaded.table || !current) {
    c_.sPageControl1.SetCaption(kind_.page, CountedCaption(static_cast<long long>(table.RecordCount()), kind_.caption));
  }
  view.SetDataSource(&table);
  view.EndUpdate();
  // The grid is enabled before Resize, so a page that skips layout while loading lays out its
  // columns now.
  grid.SetEnabled(true);
  busy_.SetVisible(false);
  // End is called after the view and grid are restored, and reports whether a showing waited.
  const bool showingWaits = load_.End();
  Resize();
  // The connection error is shown only for the customer still current; a load for a customer who
  // has been left fails silently.
  if (!loaded.connected && current) MesajGoster(kConnectionFailed, kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
  // Show runs again last, once the load has ended, so that Start can accept it.
  if (showingWaits) Show();
}

void ItemListPage::DblClick() {
  const std::optional<std::int32_t> stokno = FocusedPart(view, table);
  if (stokno && TakeToBasket) TakeToBasket(table, kind_.source, *stokno);
}

void ItemListPage::Resize() {
  // The campaign page skips layout while its grid is disabled for a load; the new-items page lays
  // out its columns even then.
  if (!kind_.relayoutWhileLoading && !grid.Enabled()) return;
  KolonlariEkranaGoreAyarla(view, screenWidth());
}

}  // namespace zorvat
