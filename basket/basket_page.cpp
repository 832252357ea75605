/*
 * Runs the basket page: it builds the grid of basket lines, its menu and its buttons, then loads
 * the account's basket from the server. When the page shows, the load runs in the background;
 * after each change it runs on the user-interface thread through SepetiYenile. Line changes,
 * deletions and orders are a server call followed by a whole reload, while a tick is changed
 * locally and on the server without a reload. loading_ blocks the handlers while a background load
 * owns the table, and reloadAgain_ keeps one reload for after it. The overdue warning is fetched
 * on a thread of its own and reaches the page only through alive_, which the destructor clears.
 */
#include "basket/basket_page.h"

#include <optional>
#include <utility>

#include "base/formats.h"
#include "basket/line_totals.h"
#include "basket/order_approval.h"
#include "basket/order_pad.h"
#include "catalogue/column_widths.h"
#include "catalogue/list_columns.h"
#include "catalogue/product_picture.h"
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
#include "xls/grid_export.h"

namespace zorvat {

namespace {

constexpr const char* kPage = "ssepet";
constexpr const char* kViewName = "cxGridDBTableView1";
// Both the caption of the SEC column and the text Deitir1Click compares the focused column's
// header with, so a click on the tick column is told from a change; the two uses must stay the
// same string.
constexpr const char* kTickCaption = "Seç";

using B = ColumnStart;
// The grid's columns in the order of the basket's fields, each with its caption and whether it is
// shown, hidden or never offered in the chooser; SEC is drawn as a check box and DURUM as an icon
// from StatusIcons.
const ListColumn kColumns[] = {
    {"SEC", kTickCaption, B::NotOffered, 1, CellKind::Check},
    {"VERILISTARIHI", "Sipariş Tarihi", B::Shown, 1},
    {"SIRANO", "", B::NotOffered, 0},
    {"SIPARISNO", "Sipariş No", B::Hidden, 0},
    {"CARINO", "", B::NotOffered, 0},
    {"TARIH", "Tarih", B::Hidden, 1},
    {"AKTAR", "", B::NotOffered, 0},
    {"STOKNO", "", B::NotOffered, 0},
    {"BARKOD", "Barkod", B::Shown, 2},
    {"FINISHKOD", "FinishKod", B::Hidden, 2},
    {"OEMNO", "OEMNo", B::Hidden, 2},
    {"STOKADI", "Stok Açıklama", B::Shown, 3},
    {"MIKTAR", "Miktar", B::Shown, 1},
    {"BIRIMFIYAT", "Birim Fiyat", B::Shown, 1},
    {"TUTAR", "Tutar", B::Shown, 1},
    {"INDIRIMYAZI", "İndirim Oran", B::Shown, 2},
    {"INDIRIMORANI1", "İndirim Oranı %", B::NotOffered, 1},
    {"INDIRIMORANI2", "", B::NotOffered, 1},
    {"INDIRIMORANI3", "", B::NotOffered, 1},
    {"INDIRIMTUTAR", "İndirim Tutar", B::NotOffered, 1},
    {"NETBIRIMFIYAT", "Net Fiyat", B::Shown, 1},
    {"KDV", "", B::Shown, 1},
    {"VERGITUTARI", "Vergi Tutarı", B::Shown, 1},
    {"NETTUTAR", "Net Tutar", B::Shown, 1},
    {"KUR", "Kur", B::Hidden, 1},
    {"KURTL", "", B::NotOffered, 1},
    {"VERENIDNO", "", B::NotOffered, 1},
    {"SAAT", "Saat", B::Hidden, 1},
    {"TESLIMID", "", B::NotOffered, 1},
    {"KARGOID", "", B::NotOffered, 1},
    {"ACIKLAMA", "Açıklama", B::Hidden, 1},
    {"IDNO", "", B::NotOffered, 1},
    {"VERENSIRANO", "", B::NotOffered, 1},
    {"KDVLITUTAR", "KDV Dahil", B::Shown, 2},
    {"VEREN", "Veren", B::Shown, 1},
    {"CARIKOD", "Cari Kod", B::NotOffered, 1},
    {"CARIADI", "Cari Adı", B::NotOffered, 1},
    {"OEM1", "", B::Hidden, 1},
    {"OEM2", "", B::Hidden, 1},
    {"OEM3", "", B::Hidden, 1},
    {"OEM4", "", B::Hidden, 1},
    {"DIGERADI", "", B::Hidden, 1},
    {"DPKOD", "", B::Hidden, 1},
    {"PKOD", "", B::Hidden, 1},
    {"STOK_STOKNO", "", B::NotOffered, 1},
    {"URETICIKODU", "", B::NotOffered, 1},
    {"MARKA", "Marka", B::Hidden, 1},
    {"MODEL", "Model", B::Hidden, 1},
    {"ANAGRUP", "Ana Grup", B::Hidden, 1},
    {"OZELKOD", "Özel Kod", B::Hidden, 1},
    {"DURUM", "Durum", B::Shown, 1, CellKind::Icon, StatusIcons},
    {"KALAN", "Kalan", B::NotOffered, 1},
    {"INDIRIMORANI4", "", B::Hidden, 0},
};

// Truncates the field's number toward zero, so 12.9 gives 12.
std::int32_t IntegerOf(const MemTable& table, std::size_t line, std::string_view alan) {
  return static_cast<std::int32_t>(FieldNumber(table, line, alan));
}

void Inform(const std::string& text) { MesajGoster(text, kInformation, {MsgDlgBtn::OK}, MsgDlgBtn::OK); }

// Only mrYes counts as yes, and No is the default button.
bool IsYes(const std::string& question) {
  return MesajGoster(question, kQuestion, {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No) == mrYes;
}

}  // namespace

// What a change of a line sends besides the dialog's quantity and price: the line as it was
// loaded, whatever the dialog's rate boxes show.
struct BasketPage::LineInfo {
  std::int32_t sirano = 0;
  std::string barkod;
  std::string stokadi;
  std::int32_t kdv = 0;
  // The four discount rates INDIRIMORANI1 to INDIRIMORANI4; SatirGuncelleGonder sends rates[0]
  // after the price and the other three at the end of the call.
  std::array<double, 4> rates{};
};

// alive_ points at this page; background tasks hold copies of it, and those copies see nullptr
// once the destructor has run.
BasketPage::BasketPage(BasketFrame frame) : c_(frame), alive_(std::make_shared<BasketPage*>(this)) {
  BuildColumns();
  BuildMenu();
  BuildButtons();
}

// A warning posted after this point finds nullptr and writes nothing.
BasketPage::~BasketPage() { *alive_ = nullptr; }

void BasketPage::BuildColumns() {
  GridView& view = cxGridDBTableView1;
  AddColumns(view, kViewName, kColumns);
  // The tick is shown from the start, yet never offered in the chooser.
  view.Column(ColumnName(kViewName, "SEC")).visible = true;

  GridOptions& options = view.Options();
  options.headerHeight = 40;
  options.rowHeight = 60;
  options.greyEvenRows = false;
  options.showFooter = true;
  // The footer counts every line and sums MIKTAR, NETTUTAR and KDVLITUTAR over all lines, whereas
  // the labels under the grid only total the ticked lines.
  view.FooterSummaries() = {{SummaryKind::Count, "", ColumnName(kViewName, "VERILISTARIHI"), ""},
                            {SummaryKind::Sum, "MIKTAR", ColumnName(kViewName, "MIKTAR"), ""},
                            {SummaryKind::Sum, "NETTUTAR", ColumnName(kViewName, "NETTUTAR"), ""},
                            {SummaryKind::Sum, "KDVLITUTAR", ColumnName(kViewName, "KDVLITUTAR"), ""}};
  view.popupMenu = &PopupMenu1;
  view.OnDblClick = [this] { RunHandler([this] { Deitir1Click(); }); };
  view.OnResize = [this] { cxGrid2Resize(); };
  view.SetDataSource(&sepet);
}

void BasketPage::BuildMenu() {
  PopupMenu1.Add("Deitir1", "Satır Değiştir", [this] { RunHandler([this] { Deitir1Click(); }); });
  PopupMenu1.AddSeparator();
  PopupMenu1.Add("SatrSil1", "Satır Sil", [this] { RunHandler([this] { SatrSil1Click(); }); });
  PopupMenu1.AddSeparator();
  PopupMenu1.Add("HepsiniSil1", "Hepsini Sil", [this] { RunHandler([this] { HepsiniSil1Click(); }); });
}

void BasketPage::BuildButtons() {
  Button4.SetCaption("Hepsini Seç");
  Button4.OnClick = [this] { RunHandler([this] { Button4Click(); }); };
  Button5.SetCaption("Seçimleri Kaldır");
  Button5.OnClick = [this] { RunHandler([this] { Button5Click(); }); };
  Button1.SetCaption("Gönder");
  Button1.OnClick = [this] { RunHandler([this] { Button1Click(); }); };
  HizliSiparis.SetCaption("Hızlı Sipariş");
  HizliSiparis.OnClick = [this] { RunHandler([this] { HizliSiparisClick(); }); };
  Button2.SetCaption("Excel Kaydet");
  Button2.OnClick = [this] { RunHandler([this] { Button2Click(); }); };
  // These captions last only until the first SepetToplamYaz, which writes the amounts into the
  // same five labels.
  aratoplaml.SetCaption("Aratoplam:");
  indiriml.SetCaption("İndirim Toplam:");
  nettutarl.SetCaption("İndirim Toplam:");
  vergil.SetCaption("Vergi:");
  geneltoplaml.SetCaption("Genel Toplam:");
}

// Hands the dialogs the connection, the account and SepetiYenile as the way to refresh this page.
BasketContext BasketPage::Context() {
  return {c_.bagc, c_.sbilgi, [this] { SepetiYenile(); }};
}

// ---- Loading

namespace {

// Shared by the load on the user-interface thread and the background load: SepetVer2's packet goes
// into the table, then FloatAlanBicimle runs on it.
void LoadBasketInto(TServerMethods1Client& proxy, std::int32_t carino, MemTable& table) {
  AssignPacket(proxy.SepetVer2(carino), table);
  FloatAlanBicimle(table);
}

}  // namespace

// Works on a copy of the connection; when it does not open, the table keeps its previous lines.
bool BasketPage::LoadBasket() {
  ServerCall call = ServerCall::OnCopyOf(c_.bagc, 1);
  if (!call.Open()) return false;
  LoadBasketInto(call.Proxy(), c_.sbilgi.CARINO(), sepet);
  return true;
}

// A second showing while the load runs would fill the same table from two threads: it is
// ignored, and the load under way shows the basket.
void BasketPage::ssepetShow() {
  if (loading_) return;
  loading_ = true;
  // Clears the last warning so that a stale one is not shown while the new one is fetched.
  lbluyarbakiye.SetCaption("");
  c_.gifsepet.SetVisible(true);
  // The grid is disabled and detached from the table, and the view is put in an update, so nothing
  // reads sepet while the loaded table is swapped in; PageLoaded undoes each of these steps.
  cxGrid2.SetEnabled(false);
  sepet.DisableControls();
  cxGridDBTableView1.SetDataSource(nullptr);
  cxGridDBTableView1.BeginUpdate();
  // The warning is fetched in parallel with the lines and does not wait for them.
  CariBakiyeUyariBak();
  // The connection and the account are those of this moment; the lines load into a table of
  // their own. An error of the server escapes the load: the page is put back, then the error shown.
  Async([copy = std::shared_ptr<Connection>(c_.bagc.Clone()), carino = c_.sbilgi.CARINO()] {
    return LoadAside(copy, [carino](TServerMethods1Client& proxy, MemTable& loaded) {
      LoadBasketInto(proxy, carino, loaded);
      loaded.First();
    });
  })->Await([this](LoadedTable loaded) { PageLoaded(std::move(loaded)); });
}

// The loaded table can be null; sepet then keeps its previous lines, while caption, totals and the
// grid are still restored.
void BasketPage::PageLoaded(LoadedTable loaded) {
  if (loaded.table) sepet.Exchange(*loaded.table);
  WriteCaption();
  SepetToplamYaz();
  sepet.EnableControls();
  // The grid must be enabled again before cxGrid2Resize, which does nothing while it is disabled.
  cxGrid2.SetEnabled(true);
  cxGridDBTableView1.SetDataSource(&sepet);
  cxGridDBTableView1.EndUpdate();
  c_.gifsepet.SetVisible(false);
  loading_ = false;
  // A resize during the load was not laid out: the columns follow the window now.
  cxGrid2Resize();
  if (!loaded.connected) MesajGoster(kConnectionFailed, kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
  // std::exchange reads and clears the flag, so a queued reload runs once; loading_ is already
  // false, so SepetiYenile loads at once instead of queueing again.
  if (std::exchange(reloadAgain_, false)) SepetiYenile();
}

// While the page's own load runs, the table belongs to it: the reload follows it instead.
void BasketPage::SepetiYenile() {
  // Any number of requests made during a background load collapse into the single reload that
  // PageLoaded runs.
  if (loading_) {
    reloadAgain_ = true;
    return;
  }
  // When the connection does not open, the caption and the totals are left as they were.
  if (!LoadBasket()) return;
  WriteCaption();
  SepetToplamYaz();
}

// Before the first load there are no lines to count: the tab keeps its caption.
void BasketPage::WriteCaption() {
  if (sepet.Active())
    c_.sPageControl1.SetCaption(kPage, CountedCaption(static_cast<long long>(sepet.RecordCount()), "Sepet"));
}

// When the connection does not open, nothing is posted and the label keeps the empty text
// ssepetShow gave it; a failing call posts an empty warning.
void BasketPage::CariBakiyeUyariBak() {
  std::shared_ptr<Connection> copy = c_.bagc.Clone();
  TheDispatcher().RunInBackground([copy, carino = c_.sbilgi.CARINO(), alive = alive_] {
    std::string warning;
    {
      // The call lives in its own block, so it is closed before the result is posted to the
      // user-interface thread.
      ServerCall call(copy, 0);
      if (!call.Open()) return;
      try {
        warning = call.Proxy().CariVadeGunGecmismiBul(carino);
      } catch (...) {
        warning.clear();
      }
    }
    TheDispatcher().PostToUi([alive, warning] {
      // A null pointer means the page has been destroyed, and the warning is dropped.
      if (BasketPage* page = *alive) page->lbluyarbakiye.SetCaption(warning);
    });
  });
}

// ---- Totals and ticks

void BasketPage::SepetToplamYaz() {
  // Only ticked lines count: ticked lines with TUTAR 100 and 50, INDIRIMTUTAR 10 and VERGITUTARI
  // 28 show 150, 10, 140, 28 and 168.
  const LineTotals t = TickedLineTotals(sepet);
  aratoplaml.SetCaption(FormatFloat(MoneyFormat, t.toplam));
  indiriml.SetCaption(FormatFloat(MoneyFormat, t.discount));
  nettutarl.SetCaption(FormatFloat(MoneyFormat, t.subtotal));
  vergil.SetCaption(FormatFloat(MoneyFormat, t.tax));
  geneltoplaml.SetCaption(FormatFloat(MoneyFormat, t.grandTotal));
}

// False both when the connection does not open and when the server throws; only the second case
// shows its message here.
bool BasketPage::SecimGonder(std::int32_t sirano, std::int32_t secim) {
  ServerCall call = ServerCall::OnCopyOf(c_.bagc, 1);
  if (!call.Open()) return false;
  try {
    call.Proxy().SepetSecimGuncelle(sirano, secim);
    return true;
  } catch (const std::exception& hata) {
    MesajGoster(std::string("Seçim sunucuya gönderilemedi: ") + hata.what(), kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
    return false;
  }
}

bool BasketPage::ChangeTick(std::size_t line, std::int32_t secim) {
  sepet.MoveTo(line);
  Field& sec = sepet.FieldByName("SEC");
  // The old value is kept so that it can be put back when the server refuses the change.
  const std::int64_t previous = sec.AsLargeInt();
  sepet.Edit();
  sec.SetAsLargeInt(secim);
  // The local change is posted first, so the grid shows the tick before the server has answered.
  sepet.Post();
  // SIRANO is the key the server knows the line by; the row index is only local.
  if (SecimGonder(IntegerOf(sepet, line, "SIRANO"), secim)) return true;
  sepet.MoveTo(line);
  sepet.Edit();
  sec.SetAsLargeInt(previous);
  sepet.Post();
  return false;
}

// One call per line in table order; the first line the server did not take ends the walk.
void BasketPage::TickAll(std::int32_t secim) {
  if (loading_) return;
  // The active check is repeated on every pass, and the count is read anew each time.
  for (std::size_t line = 0; sepet.Active() && line < sepet.RecordCount(); ++line) {
    // Lines before the refused one keep their new tick.
    if (!ChangeTick(line, secim)) break;
  }
  SepetToplamYaz();
  // Focus goes back to the search box only when it is enabled.
  if (c_.araedit.Enabled()) {
    c_.araedit.SelectAll();
    c_.araedit.SetFocus();
  }
}

void BasketPage::Button4Click() { TickAll(1); }
void BasketPage::Button5Click() { TickAll(0); }

void BasketPage::cxGrid2Resize() {
  // Skipped while a load has the grid disabled; PageLoaded lays out the columns once the load
  // ends.
  if (!cxGrid2.Enabled()) return;
  KolonlariEkranaGoreAyarla(cxGridDBTableView1, screenWidth());
}

// ---- Changing and deleting lines

std::optional<std::int32_t> BasketPage::FocusedLine() {
  const std::optional<std::size_t> record = cxGridDBTableView1.FocusedRecord();
  if (!record) return std::nullopt;
  // The view's focused record index is read as a row of sepet.
  const std::int32_t sirano = IntegerOf(sepet, *record, "SIRANO");
  // Locate makes that line current, so the CurrentRow calls that follow read the same line.
  sepet.Locate("SIRANO", sirano);
  return sirano;
}

void BasketPage::Deitir1Click() {
  if (loading_) return;
  const std::optional<std::int32_t> sirano = FocusedLine();
  if (!sirano) return;
  const GridColumn* column = cxGridDBTableView1.FocusedColumn();
  // A click that has no focused column, or one outside the tick column, opens the change dialog.
  if (column == nullptr || column->HeaderText() != kTickCaption) {
    SatirDegistirAc(*sirano);
    return;
  }
  const std::size_t line = sepet.CurrentRow();
  // A value of 0 becomes 1, and any other value becomes 0.
  ChangeTick(line, IntegerOf(sepet, line, "SEC") == 0 ? 1 : 0);
  SepetToplamYaz();
}

void BasketPage::SatirDegistirAc(std::int32_t sirano) {
  // A line that is gone from the table opens nothing.
  if (!sepet.Locate("SIRANO", sirano)) return;
  const std::size_t s = sepet.CurrentRow();
  const LineInfo line{sirano,
                      FieldText(sepet, s, "BARKOD"),
                      FieldText(sepet, s, "STOKADI"),
                      IntegerOf(sepet, s, "KDV"),
                      {FieldNumber(sepet, s, "INDIRIMORANI1"), FieldNumber(sepet, s, "INDIRIMORANI2"),
                       FieldNumber(sepet, s, "INDIRIMORANI3"), FieldNumber(sepet, s, "INDIRIMORANI4")}};
  Tstokayarinti window;
  ResimYukle(c_.bagc, IntegerOf(sepet, s, "STOKNO"), window.Image1);
  window.barkod.SetCaption(line.barkod);
  window.adi.SetCaption(line.stokadi);
  window.marka.SetCaption(FieldText(sepet, s, "MARKA"));
  window.finishkod.SetCaption(FieldText(sepet, s, "FINISHKOD"));
  window.model.SetCaption(FieldText(sepet, s, "MODEL"));
  window.kdvoran = FieldNumber(sepet, s, "KDV");
  NumberEditState* rateBoxes[] = {&window.edindirim1, &window.edindirim2, &window.edindirim3, &window.edindirim4};
  for (std::size_t i = 0; i < line.rates.size(); ++i) rateBoxes[i]->SetValue(line.rates[i]);
  // Prices can be edited only when the account is a sales representative's.
  if (IsSalesRepresentative(c_.sbilgi.MusteriTipi())) window.OpenPrices(true);
  window.birimfiyat.SetValue(FieldNumber(sepet, s, "BIRIMFIYAT"));
  // The quantity is cut to a whole number: 3.7 shows as 3.
  window.adet.SetValue(static_cast<double>(static_cast<std::int64_t>(FieldNumber(sepet, s, "MIKTAR"))));
  // Cancelling sends nothing and reloads nothing.
  if (TheDialogs().ShowWindow(window) != mrOk) return;
  // One reload shows the server's state whatever it answered.
  SatirGuncelleGonder(line, window.adet.Value(), window.birimfiyat.Value());
  SepetiYenile();
}

// 0 when the connection does not open; otherwise the server's answer to SepetGuncelle2.
std::int32_t BasketPage::SatirGuncelleGonder(const LineInfo& line, double miktar, double fiyat) {
  ServerCall call(c_.bagc, 1);
  if (!call.Open()) return 0;
  return call.Proxy().SepetGuncelle2(FreshCopy(c_.sbilgi), c_.sbilgi.CARINO(), 0, line.barkod, line.stokadi, miktar,
                                     line.kdv, fiyat, line.rates[0], c_.sbilgi.Sirano(), line.sirano, line.rates[1],
                                     line.rates[2], line.rates[3]);
}

void BasketPage::SatrSil1Click() {
  if (loading_) return;
  const std::optional<std::int32_t> sirano = FocusedLine();
  if (!sirano) return;
  const std::size_t s = sepet.CurrentRow();
  // The note is BARKOD and STOKADI joined by a dash: "A1" and "Filtre" give "A1-Filtre".
  const std::string note = FieldText(sepet, s, "BARKOD") + "-" + FieldText(sepet, s, "STOKADI");
  if (!IsYes("Satırı silmek istiyor musunuz ")) return;
  {
    // The call's block ends before the reload opens a connection of its own.
    ServerCall call(c_.bagc, 1);
    if (!call.Open()) return;
    call.Proxy().SepetSatirSil(FreshCopy(c_.sbilgi), *sirano, note);
  }
  SepetiYenile();
  Inform("Satır silindi !");
}

void BasketPage::HepsiniSil1Click() {
  // Nothing happens during a load, or unless KayitVarmi(sepet) holds.
  if (loading_ || !KayitVarmi(sepet)) return;
  if (!IsYes("Tüm Sepeti Silmek İstiyor musunuz ")) return;
  {
    ServerCall call(c_.bagc, 1);
    if (!call.Open()) return;
    call.Proxy().SepetHepsiniSil(FreshCopy(c_.sbilgi));
    // The message is shown while the call is still open, before the reload.
    Inform("Sepet Silindi !");
  }
  SepetiYenile();
}

// ---- Sending and saving

void BasketPage::Button1Click() {
  if (loading_) return;
  if (!SeciliVarmi(sepet)) {
    MesajGoster("Gönderilecek Parça Yok ", kWarning, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
    return;
  }
  // The amount passed is the text of the grand-total label, so the approval shows the total of the
  // ticked lines only.
  TONAYSIP approval(c_.bagc, lbluyarbakiye.Caption(), c_.sbilgi, geneltoplaml.Caption());
  approval.Label3.SetCaption(lbluyarbakiye.Caption());
  if (TheDialogs().ShowWindow(approval) != mrOk) return;
  // KN, kt and td are set by the approval's "Evet" before it closes with OK.
  if (!SiparisGonder(approval.KN, approval.kt, approval.aciklamagir.Text(), approval.td)) {
    MesajGoster("Sipariş Göndermede Hata", kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
    return;
  }
  Inform("Siparişiniz Gönderildi !");
  // The reload shows the basket as the server keeps it after the order.
  SepetiYenile();
}

void BasketPage::HizliSiparisClick() {
  if (loading_) return;
  HizliSiparisAc(Context());
}

// False when the connection does not open; otherwise SiparisKaydet's answer.
bool BasketPage::SiparisGonder(std::int32_t KN, std::int32_t kt, const std::string& note, std::int32_t td) {
  ServerCall call(c_.bagc, 1);
  if (!call.Open()) return false;
  return call.Proxy().SiparisKaydet(FreshCopy(c_.sbilgi), c_.sbilgi.CARINO(), td, kt, note, c_.sbilgi.Sirano(), KN);
}

void BasketPage::Button2Click() {
  if (loading_) return;
  GridExcelKaydet(cxGridDBTableView1);
}

void BasketPage::OpenFromList(const MemTable& source, BasketSource kind, std::int32_t stokno) {
  if (loading_) return;
  // A basket never loaded is loaded here on this thread, so that an existing line of the part can
  // be found.
  if (!sepet.Active()) SepetiYenile();
  // Locate finds the first line of the part; the change dialog opens on that line.
  if (sepet.Active() && sepet.Locate("STOKNO", stokno)) {
    SatirDegistirAc(IntegerOf(sepet, sepet.CurrentRow(), "SIRANO"));
    return;
  }
  SepeteEkleAc(Context(), source, kind, stokno);
}

}  // namespace zorvat
