/*
 * Runs the stock list page, with columns from a static table and a context menu. A search copies
 * the connection and the session record, runs StokListesiAl on a worker and hands the loaded table
 * to SearchEnded. A customer counter captured when a search starts lets SearchEnded drop rows
 * meant for an earlier customer. While a search runs the search box is disabled, and that state
 * gates Temizle, Ara, vehicle changes and resize layout. StokKolonAyarla switches between separate
 * price columns on wide windows and one computed price cell on narrow ones, sized by
 * PriceCellWidth.
 */
#include "catalogue/stock_list.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/formats.h"
#include "base/text.h"
#include "base/unicode.h"
#include "catalogue/column_widths.h"
#include "catalogue/equivalents.h"
#include "catalogue/list_columns.h"
#include "catalogue/stock_movements.h"
#include "controls/tab_caption.h"
#include "net/connection.h"
#include "net/connection_check.h"
#include "net/server_call.h"
#include "protocol/table_checks.h"
#include "protocol/table_codec.h"
#include "services/async.h"
#include "services/message.h"
#include "services/services.h"

namespace zorvat {

namespace {

constexpr const char* kPage = "sstoklistesi";
constexpr const char* kCaption = "Stok Listesi";
constexpr const char* kViewName = "cxGrid1DBTableView1";
constexpr const char* kPriceInfo = "cxGrid1DBTableView1FiyatBilgisi";
// Without a chosen vehicle, the trimmed search text must have at least this many code points.
constexpr std::size_t kLeastLetters = 3;

// Yes/no icon lists for the icon columns, written as plain functions because ListColumn holds a
// function pointer.
std::vector<IconValue> PictureIcons() { return YesNoIcons(Icon::Picture); }
std::vector<IconValue> NewIcons() { return YesNoIcons(Icon::New); }
std::vector<IconValue> CampaignIcons() { return YesNoIcons(Icon::Campaign); }

using B = ColumnStart;
// The columns are added in this order, and each weight ends up in its column's tag for the width
// rule.
const ListColumn kColumns[] = {
    {"DURUM", "Depo1", B::Shown, 1, CellKind::Icon, StatusIcons},
    {"DEPO2", "Depo2", B::Shown, 1, CellKind::Icon, StoreIcons},
    {"OEM1", "Oem1", B::Hidden, 2},
    {"OEM2", "Oem2", B::Hidden, 2},
    {"OEM3", "Oem3", B::Hidden, 2},
    {"BARKOD", "Barkod", B::Shown, 2},
    {"ADI", "Açıklama", B::Shown, 3},
    {"OEM4", "Oem4", B::Hidden, 2},
    {"STOK_STOKNO", "", B::NotOffered, 1},
    {"FINISHKOD", "Finish Kod", B::Hidden, 2},
    {"URETICIKODU", "Üretici Kod", B::Hidden, 2},
    {"RESIM", "Resim", B::Shown, 1, CellKind::Icon, PictureIcons},
    {"BARKOD_BARKODNO", "", B::NotOffered, 1},
    {"DIGERADI", "Diğer Adı", B::Hidden, 3},
    {"DPKOD", "", B::NotOffered, 2},
    {"OEMNO", "Oem No", B::Hidden, 2},
    {"BIRIM", "Birim", B::Hidden, 1},
    {"MARKA", "Marka", B::Shown, 2},
    {"MODEL", "Model", B::Shown, 2},
    {"ANAGRUP", "Ana Grup", B::Hidden, 2},
    {"OZELKOD", "Özel Kod", B::Shown, 2},
    {"KALAN", "", B::NotOffered, 1},
    {"PKOD", "", B::NotOffered, 1},
    {"KDV", "", B::Hidden, 1},
    {"ALINANSIPARIS", "", B::NotOffered, 1},
    {"VERILENSIPARIS", "", B::NotOffered, 1},
    {"LISTEFIYAT1", "Liste Fiyatı", B::Shown, 2},
    {"KAMPFIYAT", "Kampanyalı Fiyat", B::Shown, 2},
    {"FIYAT", "Liste Fiyatı", B::Hidden, 2},
    {"Y", "Yeni", B::Shown, 1, CellKind::Icon, NewIcons},
    {"K", "Kampanyalı", B::Shown, 1, CellKind::Icon, CampaignIcons},
    {"INDIRIMYAZI", "İndirim Oran", B::Shown, 2},
    {"NETFIYAT", "Net Fiyatı", B::Shown, 2},
    {"KDVDAHIL", "KDV Dahil Fiyat", B::Shown, 3},
};

// The columns the width rule swaps for the price cell on narrow windows.
constexpr const char* kPriceColumns[] = {"LISTEFIYAT1", "KAMPFIYAT", "NETFIYAT", "KDVDAHIL"};

// The letters a Turkish keyboard gives that the catalogue's codes never hold.
char32_t NormaliseLetter(char32_t letter) {
  // Only these twelve letters change, and all others pass through. Dotless ı maps to capital I,
  // unlike the other lower-case letters, which keep their case.
  switch (letter) {
    case U'ğ':
      return U'g';
    case U'ü':
      return U'u';
    case U'ş':
      return U's';
    case U'ö':
      return U'o';
    case U'ç':
      return U'c';
    case U'Ğ':
      return U'G';
    case U'Ü':
      return U'U';
    case U'Ş':
      return U'S';
    case U'İ':
      return U'I';
    case U'Ö':
      return U'O';
    case U'Ç':
      return U'C';
    case U'ı':
      return U'I';
    default:
      return letter;
  }
}

}  // namespace

StockListPage::StockListPage(StockListFrame frame) : c_(frame) {
  BuildColumns();
  BuildMenu();
  // Vehicle changes go through RunHandler, as the menu and double-click handlers do.
  vehicle.OnVehicleChanged = [this] { RunHandler([this] { VehicleChanged(); }); };
}

void StockListPage::BuildColumns() {
  GridView& view = cxGrid1DBTableView1;
  AddColumns(view, kViewName, kColumns);
  GridColumn fiyat;
  fiyat.name = kPriceInfo;
  fiyat.caption = "Fiyat Bilgisi";
  fiyat.visible = false;
  // The price cell starts hidden; StokKolonAyarla shows it on narrow windows.
  fiyat.tag = 2;
  fiyat.kind = CellKind::Custom;
  // The price cell has no field behind it; its text is computed for each record by
  // PriceInformation.
  fiyat.customText = [this](std::size_t record) { return PriceInformation(record); };
  view.AddColumn(std::move(fiyat));

  GridOptions& options = view.Options();
  options.headerHeight = 40;
  options.rowHeight = 40;
  options.greyEvenRows = true;
  options.showFooter = true;
  // The footer's one summary counts the rows, shown under the OEM1 column.
  view.FooterSummaries() = {{SummaryKind::Count, "", ColumnName(kViewName, "OEM1"), ""}};
  view.popupMenu = &popstok;
  view.OnDblClick = [this] { RunHandler([this] { cxGrid1DBTableView1DblClick(); }); };
  view.OnResize = [this] { cxGrid1Resize(); };
  // StartSearch detaches this source for the search's duration, and SearchEnded attaches it again.
  view.SetDataSource(&stok);
}

// The balances and the stock movements of a part come with their own windows.
void StockListPage::BuildMenu() {
  popstok.Add("S2", "Sepete Ekle", [this] { RunHandler([this] { cxGrid1DBTableView1DblClick(); }); });
  popstok.AddSeparator();
  popstok.Add("B1", "Sipariş Bakiyeleriniz");
  popstok.AddSeparator();
  popstok.Add("S3", "Siparişleri Göster", [this] { RunHandler([this] { S3Click(); }); });
  popstok.AddSeparator();
  popstok.Add("StokHareketleri1", "Stok Hareketleri", [this] { RunHandler([this] { StokHareketleri1Click(); }); });
  // The equivalents come after the menu's own items, which keep their places.
  popstok.AddSeparator();
  popstok.Add("MuadilParcalar1", "Muadil Parçalar", [this] { RunHandler([this] { MuadilParcalar1Click(); }); });
}

void StockListPage::StokHareketleri1Click() {
  // FocusedPart also moves stok's current record to the part, which the movements window does not
  // need but the basket and equivalents handlers do.
  if (const std::optional<std::int32_t> stokno = FocusedPart(cxGrid1DBTableView1, stok)) {
    StokHareketGoster(c_.bagc, c_.sbilgi, *stokno);
  }
}

void StockListPage::MuadilParcalar1Click() {
  const std::optional<std::int32_t> stokno = FocusedPart(cxGrid1DBTableView1, stok);
  if (!stokno) return;
  // PartName reads the current row, which FocusedPart has just put on the focused part.
  MuadilParcalarGoster(c_.bagc, c_.sbilgi, *stokno, PartName(stok, stok.CurrentRow()), false, TakeToBasket);
}

void StockListPage::S3Click() {
  const std::optional<std::int32_t> stokno = FocusedPart(cxGrid1DBTableView1, stok);
  // Nothing happens when no row is focused or no opener has set ShowOrders.
  if (stokno && ShowOrders) ShowOrders(*stokno);
}

void StockListPage::araeditKeyPress(char32_t& key) {
  // The key is replaced in place, so the box receives the normalised letter.
  key = NormaliseLetter(key);
  if (key == U'\r') StartSearch();
}

void StockListPage::SpeedButton2Click() {
  // A disabled box means a search is running, and the button then does nothing.
  if (c_.araedit.Enabled()) StartSearch();
}

// With a vehicle chosen, any text narrows its parts, an empty one too.
void StockListPage::StartSearch() {
  c_.sPageControl1.SetActivePage(kPage);
  const Vehicle arac = vehicle.Chosen();
  // The length counts code points after trimming: "çay" counts 3 though it takes 4 bytes in UTF-8,
  // and surrounding spaces count for nothing.
  if (!arac.Chosen() && Utf32(Trim(c_.araedit.Text())).size() < kLeastLetters) {
    MesajGoster("Lütfen en az 3 harf giriniz !", kWarning, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
    return;
  }
  // Disabling the box marks the search as running for the other handlers.
  c_.araedit.SetEnabled(false);
  c_.gifstokara.SetVisible(true);
  GridView& view = cxGrid1DBTableView1;
  // The view lets go of stok and stays in an update until SearchEnded attaches it again and ends
  // the update.
  view.SetDataSource(nullptr);
  view.BeginUpdate();
  view.ClearFilters();
  // The text goes as typed: the server decides what its blanks mean. The connection and the
  // customer are those of this moment, copied here: the worker touches neither the main
  // window's connection nor its session record.
  Async([copy = std::shared_ptr<Connection>(c_.bagc.Clone()), kod = c_.araedit.Text(), arac,
         bilgi = std::shared_ptr<const TSonucBilgisi>(FreshCopy(c_.sbilgi))] {
    // Runs on the worker, with only the captured copies, the typed text and the vehicle value.
    return StokListesiAl(copy, kod, arac, *bilgi);
  })->Await([this, customer = customer_](std::unique_ptr<MemTable> loaded) {
    // customer holds the counter as it was at the start; SearchEnded compares it with customer_.
    SearchEnded(std::move(loaded), customer);
  });
}

std::unique_ptr<MemTable> StockListPage::StokListesiAl(const std::shared_ptr<Connection>& copy, const std::string& kod,
                                                       const Vehicle& arac, const TSonucBilgisi& bilgi) {
  return LoadAsideOrNothing(copy, [&](TServerMethods1Client& proxy, MemTable& loaded) {
    // A chosen vehicle sends its marka, model and anagrup with the text; otherwise only the text
    // and the session copy go.
    AssignPacket(arac.Chosen() ? proxy.AracStokAraGetir(kod, arac.marka, arac.model, arac.anagrup, FreshCopy(bilgi))
                               : proxy.StokAraGetir(kod, FreshCopy(bilgi)),
                 loaded);
    FloatAlanBicimle(loaded);
    // The table is put on its first record before it is handed back.
    loaded.First();
  });
}

// A resize during the search was not laid out: the columns follow the window now. The rows
// of a search started for the customer before a change are priced for him: they are dropped,
// and the list stays as the change left it.
void StockListPage::SearchEnded(std::unique_ptr<MemTable> loaded, unsigned customer) {
  const bool forEarlierCustomer = customer != customer_;
  // Example: a search started at customer_ 2 ends after one change, when customer_ is 3. Its rows
  // are dropped, hata stays false so no error shows, and the caption counts the list as
  // CustomerChanged left it.
  const bool hata = !loaded && !forEarlierCustomer;
  // The loaded rows replace stok's only when they are for the current customer.
  if (loaded && !forEarlierCustomer) stok.Exchange(*loaded);
  c_.araedit.SetEnabled(true);
  cxGrid1DBTableView1.SetDataSource(&stok);
  cxGrid1DBTableView1.EndUpdate();
  StokKolonAyarla();
  if (!hata) WriteCaption(CountedCaption(static_cast<long long>(stok.RecordCount()), kCaption));
  c_.araedit.SelectAll();
  c_.araedit.SetFocus();
  c_.gifstokara.SetVisible(false);
  if (!hata) return;
  // On failure the earlier rows are cleared as well, so they do not stay under the error message.
  if (stok.Active()) stok.EmptyDataSet();
  MesajGoster(kConnectionFailed, kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
  // The caption falls back to the plain page name, without a count.
  WriteCaption(kCaption);
}

void StockListPage::SpeedButton1Click() {
  if (!c_.araedit.Enabled()) return;
  // EmptyDataSet is called only on an active table, here and in every other handler on this page.
  if (stok.Active()) {
    stok.EmptyDataSet();
    WriteCaption(kCaption);
  }
  c_.sPageControl1.SetActivePage(kPage);
  cxGrid1DBTableView1.ClearFilters();
  c_.araedit.SetText("");
  c_.araedit.SelectAll();
  c_.araedit.SetFocus();
}

void StockListPage::CustomerChanged() {
  // A search still running finds a different counter when it ends and discards its rows.
  ++customer_;
  if (stok.Active()) stok.EmptyDataSet();
  WriteCaption(CountedCaption(0, kCaption));
  c_.sPageControl1.SetActivePage(kPage);
  c_.araedit.SelectAll();
  c_.araedit.SetFocus();
}

void StockListPage::LoadVehicles() {
  Async([copy = std::shared_ptr<Connection>(c_.bagc.Clone())] {
    return LoadAsideOrNothing(copy, [](TServerMethods1Client& proxy, MemTable& loaded) {
      AssignPacket(proxy.AracListesiVer(), loaded);
    });
  })->Await([this](std::unique_ptr<MemTable> loaded) {
    // A failed load leaves the vehicle lists as they were.
    if (loaded) vehicle.SetVehicles(VehiclesOf(*loaded));
  });
}

void StockListPage::VehicleChanged() {
  // While a search runs, a vehicle change is ignored, not queued.
  if (!c_.araedit.Enabled()) return;
  // Chosen() gives the Vehicle, and the Vehicle's own Chosen() tells whether one is selected.
  if (vehicle.Chosen().Chosen()) {
    StartSearch();
    return;
  }
  if (stok.Active()) stok.EmptyDataSet();
  WriteCaption(kCaption);
  c_.sPageControl1.SetActivePage(kPage);
}

void StockListPage::WriteCaption(std::string baslik) { c_.sPageControl1.SetCaption(kPage, std::move(baslik)); }

void StockListPage::cxGrid1DBTableView1DblClick() {
  const std::optional<std::int32_t> stokno = FocusedPart(cxGrid1DBTableView1, stok);
  if (stokno && TakeToBasket) TakeToBasket(stok, BasketSource::StockListPage, *stokno);
}

void StockListPage::cxGrid1Resize() {
  // Resizes during a search are skipped, and SearchEnded lays the columns out when it finishes.
  if (c_.araedit.Enabled()) StokKolonAyarla();
}

// A price column the user's kind has taken out of the column chooser (the campaign price
// of customers without campaigns) stays hidden on wide windows too.
void StockListPage::StokKolonAyarla() {
  GridView& view = cxGrid1DBTableView1;
  // A width equal to kWideWindow counts as narrow.
  const bool wide = mainWindowWidth() > kWideWindow;
  view.BeginUpdate();
  for (const char* alan : kPriceColumns) {
    const GridColumn& gridColumn = view.Column(ColumnName(kViewName, alan));
    // On narrow windows all four price columns are hidden; on wide ones each is shown only if it
    // is offered.
    view.SetColumnVisible(gridColumn.name, wide && gridColumn.offered);
  }
  view.SetColumnVisible(kPriceInfo, !wide);
  // Narrow rows are taller, 100 against 60, to hold the price cell's lines.
  view.Options().rowHeight = wide ? 60 : 100;
  // The widths are first shared out over the whole view width.
  KolonGenislikAyarla(view, view.Width());
  if (!wide) {
    // What the price cell needs beyond its share comes off the other columns, so that the
    // prices stay in sight without scrolling.
    const int fiyat = PriceCellWidth();
    // Example: a 190-pixel price cell with a 150-pixel share gives an excess of 40, so the columns
    // are refitted to the view width minus 40.
    const int excess = fiyat - view.Column(kPriceInfo).width;
    if (excess > 0) KolonGenislikAyarla(view, view.Width() - excess);
    // After the refit the OEM columns get a fixed 80 pixels each and the price cell its computed
    // width, so the refit does not overwrite them.
    for (const char* alan : {"OEM1", "OEM2", "OEM3"}) view.SetColumnWidth(ColumnName(kViewName, alan), 80);
    view.SetColumnWidth(kPriceInfo, fiyat);
  }
  view.ColumnsChanged();
  view.EndUpdate();
}

// 150 pixels, or what the longest line needs where the font is wider than the dealer's: a
// price cut off at the cell's edge would be misread.
int StockListPage::PriceCellWidth() const {
  double largest = 0;
  for (const char* alan : kPriceColumns) {
    // An inactive table or a missing column adds nothing, leaving largest at 0.
    const Field* field = stok.Active() ? stok.FindField(alan) : nullptr;
    for (std::size_t record = 0; field != nullptr && record < stok.RecordCount(); ++record) {
      // Magnitudes are compared, so a negative price is measured without its sign.
      largest = std::max(largest, std::abs(FieldNumber(stok, record, alan)));
    }
  }
  const std::string longestLine = "Kampanyalı Fiyat: " + FormatFloat(MoneyFormat, largest);
  // The width is the text width plus 24 pixels, but at least 150: a 140-pixel text gives 164, and
  // a 100-pixel text gives 150.
  return std::max(150, cxGrid1DBTableView1.TextWidth(longestLine) + 2 * 10 + 4);
}

std::string StockListPage::PriceInformation(std::size_t record) const {
  const auto line = [&](const char* baslik, const char* alan) {
    // Each line ends in CR LF, the last one included.
    return baslik + FormatFloat(MoneyFormat, FieldNumber(stok, record, alan)) + "\r\n";
  };
  std::string text = line("Liste Fiyatı: ", "LISTEFIYAT1");
  // The campaign line appears only for a positive campaign price; a missing column or a null value
  // also reads as 0 and leaves the line out.
  if (FieldNumber(stok, record, "KAMPFIYAT") > 0) text += line("Kampanyalı Fiyat: ", "KAMPFIYAT");
  text += line("NetFiyat: ", "NETFIYAT");
  text += line("KDV li Fiyat: ", "KDVDAHIL");
  return text;
}

}  // namespace zorvat
