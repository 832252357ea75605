/*
 * Builds the order detail window and the calls that fill and open it. SiparisiIncele creates the
 * window, wires its "Tekrar Sipariş Ver" to TekrarSiparisVer, loads the order's lines into
 * `sepet`, then the footer record into `asagi`, and only then runs SepetHesapla. That order
 * matters because SepetHesapla writes the totals from `sepet` and the texts from `asagi`. The grid
 * is bound to `sepet` in BuildColumns, so loading the table is what fills the grid. The column
 * list and the shared list look are also given out for the other order line grids.
 */
#include "history/order_detail.h"

#include "base/text.h"
#include "basket/line_totals.h"
#include "catalogue/column_widths.h"
#include "catalogue/list_columns.h"
#include "history/order_again.h"
#include "history/table_load.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/errors.h"
#include "protocol/session_record.h"
#include "protocol/table_checks.h"
#include "services/dialogs.h"
#include "services/services.h"
#include "xls/grid_export.h"

namespace zorvat {

namespace {

// The grid view's own name; ColumnName joins it with a field to form each column's name, so it
// must match the name the view is built with.
constexpr const char* kViewName = "cxGridDBTableView1";

using B = ColumnStart;
// Each entry is a field, its caption, whether it starts shown, starts hidden or is not offered,
// and its weight in the resize layout. SIPARISNO's weight of 0 gives it no share of the width.
const ListColumn kColumns[] = {
    {"VERILISTARIHI", "Sipariş Tarihi", B::Shown, 1},
    {"BARKOD", "Barkod", B::Shown, 2},
    {"FINISHKOD", "FinishKod", B::Shown, 2},
    {"OEMNO", "OEMNo", B::Shown, 2},
    {"STOKADI", "Stok Açıklama", B::Shown, 3},
    {"MIKTAR", "Miktar", B::Shown, 1},
    {"BIRIMFIYAT", "Birim Fiyat", B::Shown, 1},
    {"TUTAR", "Tutar", B::Shown, 1},
    {"INDIRIMYAZI", "İn.Oranı%", B::Shown, 2},
    {"NETBIRIMFIYAT", "Net Fiyat", B::Shown, 1},
    {"KDV", "", B::Shown, 1},
    {"VERGITUTARI", "Vergi Tutarı", B::Shown, 1},
    {"NETTUTAR", "Net Tutar", B::Shown, 1},
    {"VEREN", "Veren", B::Shown, 1},
    {"TESLIMEDILEN", "Teslim Edilen", B::Shown, 1},
    {"KALAN", "Kalan Bakiye", B::Shown, 1},
    {"SIPARISNO", "Sipariş No", B::Hidden, 0},
    {"TARIH", "Tarih", B::Hidden, 1},
    {"INDIRIMORANI1", "İn.Oranı%", B::Hidden, 1},
    {"INDIRIMORANI2", "", B::Hidden, 1},
    {"INDIRIMORANI3", "", B::Hidden, 1},
    {"INDIRIMORANI4", "", B::Hidden, 1},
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
    {"CARINO", "", B::NotOffered, 1},
    {"AKTAR", "", B::NotOffered, 1},
    {"STOKNO", "", B::NotOffered, 1},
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
};

}  // namespace

// A view over the static array, so the span stays valid for the program's life.
std::span<const ListColumn> OrderLineColumns() { return kColumns; }

// Each summary names the field it adds up and the column under which it shows. The count has no
// field and sits under the date. For three lines with MIKTAR 2, 5 and 1, the footer shows 3 and a
// sum of 8.
void OrderLineListLook(GridView& view, std::string_view viewName) {
  GridOptions& options = view.Options();
  options.headerHeight = 40;
  options.rowHeight = 40;
  options.showFooter = true;
  view.FooterSummaries() = {{SummaryKind::Count, "", ColumnName(viewName, "VERILISTARIHI"), ""},
                            {SummaryKind::Sum, "MIKTAR", ColumnName(viewName, "MIKTAR"), ""},
                            {SummaryKind::Sum, "KALAN", ColumnName(viewName, "KALAN"), ""}};
}

// The export and the order-again handlers run inside RunHandler. Closing only sets the modal
// result, so it calls the handler directly.
Tayrinti_siparis::Tayrinti_siparis() {
  SetCaption("Sipariş Ayrıntısı");
  Button1.SetCaption("Kapat");
  Button2.SetCaption("Excel Kaydet");
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { RunHandler([this] { Button2Click(); }); };
  TekrarSiparis.SetCaption("Tekrar Sipariş Ver");
  TekrarSiparis.OnClick = [this] { RunHandler([this] { TekrarSiparisClick(); }); };
  BuildColumns();
}

void Tayrinti_siparis::BuildColumns() {
  GridView& view = cxGridDBTableView1;
  AddColumns(view, kViewName, kColumns);
  view.Column(ColumnName(kViewName, "INDIRIMYAZI")).centred = true;
  OrderLineListLook(view, kViewName);
  view.OnResize = [this] { cxGrid2Resize(); };
  // The source is set after the columns exist, so the view finds its columns when it binds to the
  // table.
  view.SetDataSource(&sepet);
}

// The tax is the lines' own VAT amounts, as in the basket the order came from: a line at
// 10 % counts at 10 %.
void Tayrinti_siparis::SepetHesapla() {
  // The totals are computed over every row of `sepet`, which must already hold the loaded lines.
  WriteTotals(AllLineTotals(sepet));
  SiparisDipYaz();
}

void Tayrinti_siparis::SiparisDipYaz() {
  WriteInformation();
  // A note that is empty or only spaces adds nothing to our message.
  if (Trim(asagi.SaticiNotu()).empty()) return;
  std::string bizim = _bizim.Text();
  // Appends a 22-dash rule, a heading and the note, each on its own line. The break goes only
  // between texts, so an empty message starts with the dashes. "Tamam" becomes
  // "Tamam\n------…\nSatıcı Notu:\n" followed by the note.
  for (const std::string& line : {std::string(22, '-'), std::string("Satıcı Notu:"), asagi.SaticiNotu()}) {
    bizim += (bizim.empty() ? "" : "\n") + line;
  }
  _bizim.SetText(std::move(bizim));
}

void Tayrinti_siparis::cxGrid2Resize() { KolonGenislikAyarla(cxGridDBTableView1, cxGridDBTableView1.Width()); }

// The cancel result ends the modal showing.
void Tayrinti_siparis::Button1Click() { SetModalResult(mrCancel); }

void Tayrinti_siparis::Button2Click() { GridExcelKaydet(cxGridDBTableView1); }

void Tayrinti_siparis::TekrarSiparisClick() {
  // Without a handler set, the button does nothing.
  if (OnOrderAgain) OnOrderAgain();
}

bool SiparisAyrintiAl(Connection& bagc, const TSonucBilgisi& sbilgi, MemTable& target, std::int32_t idno) {
  ServerCall call(bagc, 1);
  // When the connection test fails, the table is left untouched.
  if (!call.Open()) return false;
  LoadResult(call.Proxy().SiparisAyrintisi2(sbilgi.CARINO(), idno), target, "sipariş satırlarını");
  // The float fields get their display format after the rows are in.
  FloatAlanBicimle(target);
  return true;
}

bool SiparisDipAl(Connection& bagc, TSiparisDipAyrinti& target, std::int32_t idno) {
  ServerCall call(bagc, 1);
  if (!call.Open()) return false;
  // The received record is copied into the caller's footer record.
  target.Kopyala(OrEmpty(call.Proxy().SiparisAytintisiDip(0, idno)));
  return true;
}

void SiparisiIncele(Connection& bagc, const TSonucBilgisi& sbilgi, std::int32_t idno,
                    const std::function<void()>& basketChanged) {
  // The window lives only within this call, and the handler captures the arguments by reference
  // for that time.
  Tayrinti_siparis window;
  window.OnOrderAgain = [&] {
    if (TekrarSiparisVer(bagc, sbilgi, idno) && basketChanged) basketChanged();
  };
  // Lines that could not be loaded end the call before the window shows.
  if (!SiparisAyrintiAl(bagc, sbilgi, window.sepet, idno)) return;
  // The result is not checked: when the footer could not be loaded, the window opens with `asagi`
  // as it was.
  SiparisDipAl(bagc, window.asagi, idno);
  window.SepetHesapla();
  TheDialogs().ShowWindow(window);
}

}  // namespace zorvat
