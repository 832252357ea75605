/*
 * Builds the invoice detail window and fills it. FaturaSatirlariAl loads the invoice lines into
 * `fatura`, and FaturaAltAl loads the totals row into `alt`. Each makes its own server call, which
 * tests the connection first. The window itself fetches nothing. EnIyile formats and fits the
 * grid, then writes the header labels from the current line of `fatura` and the total labels from
 * the current row of `alt`. The labels are written only at that point, so EnIyile belongs after
 * both loads.
 */
#include "history/invoice_detail.h"

#include <string>
#include <string_view>

#include "base/formats.h"
#include "catalogue/list_columns.h"
#include "history/table_load.h"
#include "net/server_call.h"
#include "protocol/session_record.h"
#include "protocol/table_checks.h"
#include "services/dialogs.h"
#include "services/services.h"
#include "xls/grid_export.h"

namespace zorvat {

namespace {

// Column names are made from this view name and a field name, which is how the footer summaries
// and ColumnName find the same columns.
constexpr const char* kViewName = "cxGridDBTableView1";

using B = ColumnStart;
// Shown, then offered in the column chooser, then never offered.
const ListColumn kColumns[] = {
    {"OEMNO", "Oem No", B::Shown, 1},
    {"STOKADI", "Açıklama", B::Shown, 1},
    {"FINISHKOD", "Finish Kod", B::Shown, 1},
    {"MARKA", "Marka", B::Shown, 1},
    {"MODEL", "Model", B::Shown, 1},
    {"ANAGRUP", "Ana Grup", B::Shown, 1},
    {"BIRIM", "Birim", B::Shown, 1},
    {"STOKHAR_MIKTAR", "Miktar", B::Shown, 1},
    {"STOKHAR_TLBIRIMFIYATI", "Birim Fiyat", B::Shown, 1},
    {"STOKHAR_TLTUTAR", "Tutar", B::Shown, 1},
    {"STOKHAR_INDIRIM1", "%İnd1 ", B::Shown, 1},
    {"STOKHAR_INDIRIM2", "%İnd2", B::Shown, 1},
    {"KDV", "Kdv", B::Shown, 1},
    {"STOKHAR_TOPLAMINDIRIM", "İndirim Tutarı", B::Shown, 1},
    {"STOKHAR_TOPLAMMASRAF", "Masraf Toplamı", B::Shown, 1},
    {"STOKHAR_NETTLBIRIMFIYATI", "Net Birim Fiyat", B::Shown, 1},
    {"STOKHAR_NETTLTUTAR", "Net Tutar", B::Shown, 1},
    {"OZELKOD", "Özel Kod", B::Hidden, 1},
    {"BARKOD", "Barkod", B::Hidden, 1},
    {"STOKHAR_HAREKETTARIHI", "Tarih", B::Hidden, 1},
    {"STOKHAR_HAREKETTIPI2", "Türü", B::Hidden, 1},
    {"EVRAKNO", "Evrak No", B::Hidden, 1},
    {"STOKHAR_TLVERGI", "Vergi", B::Hidden, 1},
    {"IRSALIYEEVRAKNO", "İrsaliye No", B::Hidden, 1},
    {"STOKHAR_IRSTARIHI", "İrsaliye Tarihi", B::Hidden, 1},
    {"SATIRACIKLMASI", "Açıklama", B::Hidden, 1},
    {"STOKHAR_SAAT", "Saat", B::Hidden, 1},
    {"STOKHAR_VADE", "Vade(Gün)", B::Hidden, 1},
    {"SIPARISEVRAKNO", "Sipariş EvrakNo", B::Hidden, 1},
    {"SIPARISTARIHI", "Sipariş Tarihi", B::Hidden, 1},
    {"IRSALIYETIP2", "İrsaliye Tipi", B::Hidden, 1},
    {"STOKHAR_INDIRIM3", "%İnd3", B::NotOffered, 1},
    {"STOKHAR_INDIRIM4", "%İnd4", B::NotOffered, 1},
    {"STOKHAR_INDIRIM5", "%İnd5", B::NotOffered, 1},
    {"STOKHAR_INDIRIM6", "%İnd6", B::NotOffered, 1},
    {"STOKHAR_INDIRIM7", "%İnd7", B::NotOffered, 1},
    {"STOKHAR_INDIRIM8", "%İnd8", B::NotOffered, 1},
    {"STOKHAR_DOVIZBIRIMFIYATI", "Döviz Birim Fiyat", B::NotOffered, 1},
    {"STOKHAR_DOVIZVERGI", "Döviz Vergi", B::NotOffered, 1},
    {"STOKHAR_DOVIZTUTAR", "Döviz Tutar", B::NotOffered, 1},
    {"STOKHAR_PARTI", "Parti", B::NotOffered, 1},
    {"STOKHAR_BEDEN", "Beden", B::NotOffered, 1},
    {"STOKHAR_RENK", "Renk", B::NotOffered, 1},
    {"STOKHAR_MASRAF1", "%Masraf1", B::NotOffered, 1},
    {"STOKHAR_MASRAF2", "%Masraf2", B::NotOffered, 1},
    {"STOKHAR_DOVIZTOPLAMINDIRIM", "Döviz İndirim Tutar", B::NotOffered, 1},
    {"STOKHAR_DOVIZTOPLAMMASRAF", "Döviz Masraf Tutarı", B::NotOffered, 1},
    {"STOKHAR_NETDOVIZBIRIMFIYATI", "Net Döviz Birim Fiyat", B::NotOffered, 1},
    {"STOKHAR_NETDOVIZTUTAR", "Net Döviz Tutar", B::NotOffered, 1},
    {"STOKHAR_KURTL", "KurTL", B::NotOffered, 1},
    {"SIPARISTIPI", "", B::NotOffered, 1},
    {"IRSALIYETIPINO", "", B::NotOffered, 1},
    {"STOKCARIKOD", "", B::NotOffered, 1},
    {"SUBE_NO", "", B::NotOffered, 1},
    {"STOKHAR_CARINO", "", B::NotOffered, 1},
    {"KUR_KURSIMGE", "", B::NotOffered, 1},
    {"SATICIADI", "Satıcısı", B::NotOffered, 1},
    {"URETICIKODU", "", B::NotOffered, 1},
    {"DPKOD", "", B::NotOffered, 1},
    {"ENADI", "", B::NotOffered, 1},
    {"PKOD", "", B::NotOffered, 1},
    {"BELGENO", "", B::NotOffered, 1},
    {"IDNO", "", B::NotOffered, 1},
};

// A field's display text on the table's current line; empty without lines or without the
// field.
std::string CurrentText(const MemTable& table, std::string_view alan) {
  // Without lines there is no current row, so the field is not looked up at all. A field the table
  // lacks also gives nullptr, and so an empty label.
  const Field* field = KayitVarmi(table) ? table.FindField(alan) : nullptr;
  return field == nullptr ? std::string() : field->DisplayTextAt(table.CurrentRow());
}

// A number of the table's current line as money; 0,00 without lines or for an empty value.
std::string CurrentAmount(const MemTable& table, std::string_view alan) {
  // The KayitVarmi check guards the read of the current row. For an empty table 0.0 goes to
  // FormatFloat instead, so the label still shows an amount in the money format.
  const double value = KayitVarmi(table) ? FieldNumber(table, table.CurrentRow(), alan) : 0.0;
  return FormatFloat(MoneyFormat, value);
}

}  // namespace

// The window starts empty; its tables are filled from outside, and the labels get their text only
// when EnIyile runs. Both buttons run their action through RunHandler.
Tayrinti_fatura::Tayrinti_fatura() {
  SetCaption("Evrak Ayrıntısı");
  BuildGrid();
  Kapat.SetCaption("Kapat");
  Kapat.OnClick = [this] { RunHandler([this] { KapatClick(); }); };
  Button2.SetCaption("Excel Kaydet");
  Button2.OnClick = [this] { RunHandler([this] { Button2Click(); }); };
}

void Tayrinti_fatura::BuildGrid() {
  GridView& view = cxGridDBTableView1;
  AddColumns(view, kViewName, kColumns);
  GridOptions& options = view.Options();
  options.headerHeight = 40;
  options.rowHeight = 40;
  // Set before any data exists; the fit to real content comes later, from ApplyBestFit in EnIyile.
  options.autoWidth = true;
  // Turns on the row that the two summaries below appear in.
  options.showFooter = true;
  // A count needs no field, so it sits under the OEMNO column with an empty field name, while the
  // quantity sum sits under its own column. For example, lines of 2, 1 and 5 pieces show 3 and 8.
  view.FooterSummaries() = {{SummaryKind::Count, "", ColumnName(kViewName, "OEMNO"), ""},
                            {SummaryKind::Sum, "STOKHAR_MIKTAR", ColumnName(kViewName, "STOKHAR_MIKTAR"), ""}};
  // The data source is set last, once every column it feeds exists.
  view.SetDataSource(&fatura);
}

// The money format comes first, so that the columns fit the amounts as they are shown.
void Tayrinti_fatura::EnIyile() {
  FloatAlanBicimle(fatura);
  cxGridDBTableView1.ApplyBestFit();
  // Totals come from `alt` and the header from `fatura`, each read straight from its table rather
  // than from the grid.
  WriteTotals();
  WriteHeader();
}

// The server's totals as they are: the client adds nothing up here.
void Tayrinti_fatura::WriteTotals() {
  // Each label shows one field of the current row of `alt`, which holds the one totals row,
  // through the money format.
  aratoplaml.SetCaption(CurrentAmount(alt, "TOPLAM"));
  indiriml.SetCaption(CurrentAmount(alt, "TOPLAMINDIRIM"));
  nettutarl.SetCaption(CurrentAmount(alt, "MATRAH"));
  vergil.SetCaption(CurrentAmount(alt, "KDVTUTAR"));
  geneltoplaml.SetCaption(CurrentAmount(alt, "KDVDAHIL"));
}

// Every line of an invoice carries the same header; after the load the last one is current.
void Tayrinti_fatura::WriteHeader() {
  // These are display texts, not FormatFloat output, so each header field shows as the table
  // formats it.
  _tarih.SetCaption(CurrentText(fatura, "STOKHAR_HAREKETTARIHI"));
  _evrakcinsi.SetCaption(CurrentText(fatura, "STOKHAR_HAREKETTIPI2"));
  _saticiadi.SetCaption(CurrentText(fatura, "SATICIADI"));
  _evrakno.SetCaption(CurrentText(fatura, "EVRAKNO"));
  _vadegun.SetCaption(CurrentText(fatura, "STOKHAR_VADE"));
}

// The only modal result this window sets; it changes nothing, so closing gives the caller no
// answer to act on.
void Tayrinti_fatura::KapatClick() { SetModalResult(mrCancel); }

void Tayrinti_fatura::Button2Click() { GridExcelKaydet(cxGridDBTableView1); }

// The connection test comes first; when it fails, the function returns false before the server is
// asked.
bool FaturaSatirlariAl(Connection& bagc, const TSonucBilgisi& sbilgi, MemTable& fatura, std::int32_t idno) {
  ServerCall call(bagc, 1);
  if (!call.Open()) return false;
  // The session's account number goes along with the invoice id. The text names this load for
  // LoadResult.
  LoadResult(call.Proxy().FaturaGetir(sbilgi.CARINO(), idno), fatura, "fatura satırlarını");
  return true;
}

// Same pattern, but only the invoice id is sent; no account number goes with the totals request.
bool FaturaAltAl(Connection& bagc, MemTable& alt, std::int32_t idno) {
  ServerCall call(bagc, 1);
  if (!call.Open()) return false;
  LoadResult(call.Proxy().FaturaAltGetir(idno), alt, "fatura toplamlarını");
  return true;
}

}  // namespace zorvat
