/*
 * A modal window that lists the order lines the server's TumSiparislerVer returns for a customer
 * number and a stock number. The constructor builds the grid's columns, then shows or hides some
 * by the user's kind. Getir then fills the grid's data source and formats it. TumSiparislerGoster
 * runs these steps in that order before showing the window. Close cancels the window, and the
 * Excel button exports the grid through RunHandler.
 */
#include "history/all_orders.h"

#include "catalogue/list_columns.h"
#include "controls/symbols.h"
#include "history/order_detail.h"
#include "history/table_load.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/session_record.h"
#include "protocol/table_checks.h"
#include "services/dialogs.h"
#include "services/services.h"
#include "xls/grid_export.h"

namespace zorvat {

namespace {

// Column names are built from this view name, so BuildColumns and Offer must use the same name to
// reach the same columns.
constexpr const char* kViewName = "cxGridDBTableView1";
// The customers of this kind see no stock status.
constexpr int kWithoutStatus = 3;

using B = ColumnStart;
// Each entry gives the field, its caption and whether the column starts shown, hidden or not
// offered. DURUM is an icon cell that maps the status codes 0 to 5 through StatusIcons.
const ListColumn kColumns[] = {
    {"VERILISTARIHI", "Sipariş Tarihi", B::Shown, 1},
    {"BARKOD", "Barkod", B::Shown, 1},
    {"FINISHKOD", "FinishKod", B::Shown, 1},
    {"OEMNO", "OEMNo", B::Shown, 1},
    {"STOKADI", "Stok Açıklama", B::Shown, 1},
    {"MIKTAR", "Miktar", B::Shown, 1},
    {"BIRIMFIYAT", "Birim Fiyat", B::Shown, 1},
    {"TUTAR", "Tutar", B::Shown, 1},
    {"INDIRIMORANI1", "İn.Oranı%", B::Shown, 1},
    {"NETBIRIMFIYAT", "Net Fiyat", B::Shown, 1},
    {"KDV", "", B::Shown, 1},
    {"VERGITUTARI", "Vergi Tutarı", B::Shown, 1},
    {"NETTUTAR", "Net Tutar", B::Shown, 1},
    {"VEREN", "Veren", B::Shown, 1},
    {"TESLIMEDILEN", "Teslim Edilen", B::Shown, 1},
    {"KALAN", "Kalan Bakiye", B::Shown, 1},
    {"DURUM", "Durum", B::Shown, 1, CellKind::Icon, StatusIcons},
    {"TARIH", "Tarih", B::Hidden, 1},
    {"KUR", "Kur", B::Hidden, 1},
    {"SAAT", "Saat", B::Hidden, 1},
    {"ACIKLAMA", "Açıklama", B::Hidden, 1},
    {"OEM1", "", B::Hidden, 1},
    {"OEM2", "", B::Hidden, 1},
    {"OEM3", "", B::Hidden, 1},
    {"OEM4", "", B::Hidden, 1},
    {"DIGERADI", "", B::Hidden, 1},
    {"DPKOD", "", B::Hidden, 1},
    {"MARKA", "Marka", B::Hidden, 1},
    {"MODEL", "Model", B::Hidden, 1},
    {"ANAGRUP", "Ana Grup", B::Hidden, 1},
    {"OZELKOD", "Özel Kod", B::Hidden, 1},
    {"PKOD", "", B::Hidden, 1},
    {"SIRANO", "", B::NotOffered, 1},
    {"SIPARISNO", "Sipariş No", B::NotOffered, 1},
    {"AKTAR", "", B::NotOffered, 1},
    {"STOKNO", "", B::NotOffered, 1},
    {"ILKFIYAT", "İlk Fiyat", B::NotOffered, 1},
    {"INDIRIMORANI2", "", B::NotOffered, 1},
    {"INDIRIMORANI3", "", B::NotOffered, 1},
    {"INDIRIMTUTAR", "İndirim Tutar", B::NotOffered, 1},
    {"KURTL", "", B::NotOffered, 1},
    {"VERENIDNO", "", B::NotOffered, 1},
    {"TESLIMID", "", B::NotOffered, 1},
    {"KARGOID", "", B::NotOffered, 1},
    {"IDNO", "", B::NotOffered, 1},
    {"VERENSIRANO", "", B::NotOffered, 1},
    {"CARIKOD", "Cari Kod", B::NotOffered, 1},
    {"CARIADI", "Cari Adı", B::NotOffered, 1},
    {"STOK_STOKNO", "", B::NotOffered, 1},
    {"URETICIKODU", "", B::NotOffered, 1},
    {"TESLIM", "", B::NotOffered, 1},
    {"KARGO", "", B::NotOffered, 1},
    {"STOKHAR_NO", "", B::NotOffered, 1},
    {"ELDEKI", "Eldeki", B::NotOffered, 1},
    {"ALINANSIPARIS", "", B::NotOffered, 1},
    {"VERILENSIPARIS", "", B::NotOffered, 1},
};

// Visibility and being offered move together. ELDEKI, which starts not offered, becomes visible
// and offered, while DURUM, shown by default, becomes hidden and no longer offered.
void Offer(GridView& view, const char* field, bool shown) {
  GridColumn& column = view.Column(ColumnName(kViewName, field));
  column.visible = shown;
  column.offered = shown;
}

}  // namespace

// The window keeps its own clone of the connection for its server call. The columns are built
// before ColumnsByUserKind, which changes columns that must already exist.
Ttumsiparisler::Ttumsiparisler(const Connection& bagc, const TSonucBilgisi& bilgi, std::int32_t stokno)
    : bagim_(bagc.Clone()), bilgi_(bilgi), stokno_(stokno) {
  SetCaption("Sipariş Hareketleri");
  Button1.SetCaption("Kapat");
  Button2.SetCaption("Excel Kaydet");
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { RunHandler([this] { Button2Click(); }); };
  BuildColumns();
  ColumnsByUserKind();
}

Ttumsiparisler::~Ttumsiparisler() = default;

// AddColumns must run first, because the centring of DURUM and the list look act on the columns it
// creates.
void Ttumsiparisler::BuildColumns() {
  GridView& view = cxGridDBTableView1;
  AddColumns(view, kViewName, kColumns);
  view.Column(ColumnName(kViewName, "DURUM")).centred = true;
  OrderLineListLook(view, kViewName);
  view.Options().autoWidth = true;
  view.SetDataSource(&bakiyesepet);
}

// Representatives see the stock on hand; the customers of kind 3 see no stock status.
void Ttumsiparisler::ColumnsByUserKind() {
  // A user can meet both conditions. ColumnsChanged runs once after both checks, so the view takes
  // every change together.
  GridView& view = cxGridDBTableView1;
  if (IsSalesRepresentative(bilgi_.MusteriTipi())) Offer(view, "ELDEKI", true);
  if (bilgi_.MusteriTipi() == kWithoutStatus) Offer(view, "DURUM", false);
  view.ColumnsChanged();
}

// Runs before the window is shown. LoadResult fills bakiyesepet, the grid's data source, and the
// float fields get their format before the best fit measures the texts.
void Ttumsiparisler::Getir() {
  ServerCall call = ServerCall::OpenedWithoutTest(*bagim_);
  LoadResult(call.Proxy().TumSiparislerVer(bilgi_.CARINO(), stokno_), bakiyesepet, "sipariş satırlarını");
  FloatAlanBicimle(bakiyesepet);
  // The stretched grid narrows only texts below their best fit: amounts and dates stay whole.
  cxGridDBTableView1.ApplyBestFit();
}

void Ttumsiparisler::Button1Click() { SetModalResult(mrCancel); }

void Ttumsiparisler::Button2Click() { GridExcelKaydet(cxGridDBTableView1); }

// The rows are fetched before the window is shown, and the window lives only for the length of
// this call.
void TumSiparislerGoster(const Connection& bagc, const TSonucBilgisi& sbilgi, std::int32_t stokno) {
  Ttumsiparisler window(bagc, sbilgi, stokno);
  window.Getir();
  TheDialogs().ShowWindow(window);
}

}  // namespace zorvat
