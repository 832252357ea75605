/*
 * Turns entries, pasted or read from a file, into pad lines by sending all their codes to the
 * server in one background call, then matching the returned rows back to entries by the SATIR
 * number QueryOf gave each code. lines_ holds each line's state (candidates, chosen row, tick,
 * refusal), items_ holds the returned rows the candidates index, and satirlar is the display copy,
 * rebuilt by ShowLines or patched row by row by WriteRow. resolving_ blocks new resolutions,
 * double-clicks and adding while a call is out, and alive_ tells the completion whether the window
 * still exists. Adding sends all ready lines in one call; any refused row keeps every line in the
 * pad.
 */
#include "basket/order_pad.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "base/formats.h"
#include "catalogue/column_widths.h"
#include "catalogue/list_columns.h"
#include "net/connection_check.h"
#include "platform/folders.h"
#include "protocol/session_record.h"
#include "protocol/table_codec.h"
#include "services/async.h"
#include "services/message.h"
#include "services/services.h"
#include "xls/sheet_reader.h"

namespace zorvat {

namespace {

// ColumnName with this view name finds a column again for the alerts and footer summaries.
constexpr const char* kViewName = "liste";
// Shared by the SEC column's caption and ListeDblClick, which recognises the tick column by
// comparing the focused header's text with it.
constexpr const char* kTickCaption = "Seç";

using B = ColumnStart;
// One column per field of kFields; SEC shows as a check box and DURUM as an icon from StatusIcons.
const ListColumn kColumns[] = {
    {"SEC", kTickCaption, B::Shown, 1, CellKind::Check},
    {"SATIR", "Satır", B::Shown, 1},
    {"YAZILAN", "Yazılan", B::Shown, 3},
    {"MIKTAR", "Miktar", B::Shown, 2},
    {"SONUC", "Sonuç", B::Shown, 3},
    {"BARKOD", "Barkod", B::Shown, 3},
    {"ADI", "Açıklama", B::Shown, 3},
    {"MARKA", "Marka", B::Shown, 2},
    {"DURUM", "Durum", B::Shown, 2, CellKind::Icon, StatusIcons},
    {"NETFIYAT", "Net Fiyat", B::Shown, 2},
    {"TUTAR", "Tutar", B::Shown, 2},
};

// The row layout of satirlar; FillRow sets every one of these fields by name.
const std::vector<FieldDef> kFields{
    {"SEC", FieldType::SmallInt},   {"SATIR", FieldType::Integer}, {"YAZILAN", FieldType::String},
    {"MIKTAR", FieldType::String},  {"SONUC", FieldType::String},  {"BARKOD", FieldType::String},
    {"ADI", FieldType::String},     {"MARKA", FieldType::String},  {"DURUM", FieldType::SmallInt},
    {"NETFIYAT", FieldType::Float}, {"TUTAR", FieldType::Float},
};

// The codes sent for the entries, one per line, and the line (from 1) that stands for each
// entry's code and for its split reading.
struct PadQuery {
  std::string codes;
  std::vector<std::int64_t> line;
  // 0 when the entry has no split reading; real numbers start at 1, so 0 is never a line.
  std::vector<std::int64_t> splitLine;
};

// Numbers follow append order, so a split code gets the number right after its code: entries "A",
// "BRK 40 2" (split "BRK 40"/"2") and "C" give codes "A\nBRK 40 2\nBRK 40\nC", line {1,2,4},
// splitLine {0,3,0}. Resolved calls this again on the same entries to get the same numbers.
PadQuery QueryOf(const std::vector<PadEntry>& entries) {
  PadQuery query;
  std::int64_t next = 0;
  const auto add = [&](const std::string& code) {
    query.codes.append(next == 0 ? "" : "\n").append(code);
    // Pre-increment makes the first code 1, leaving 0 free for no split reading.
    return ++next;
  };
  for (const PadEntry& entry : entries) {
    query.line.push_back(add(entry.code));
    query.splitLine.push_back(entry.split ? add(entry.split->first) : 0);
  }
  return query;
}

// Checks run in priority order: a refusal beats everything, then no candidates, then an unmade
// choice, then a bad quantity; a line with 3 candidates and none chosen reads "3 parça: seçiniz"
// even if its quantity is also bad.
std::string LineResult(const PadLine& line) {
  if (!line.refusal.empty()) return line.refusal;
  if (line.candidates.empty()) return "Bulunamadı";
  if (!line.chosen) return std::to_string(line.candidates.size()) + " parça: seçiniz";
  if (!line.Quantity()) return "Miktar geçersiz";
  // Seçildi marks a choice among several, Bulundu a sole candidate.
  return line.candidates.size() > 1 ? "Seçildi" : "Bulundu";
}

void Warn(const std::string& text) { MesajGoster(text, kWarning, {MsgDlgBtn::OK}, MsgDlgBtn::OK); }

}  // namespace

// The data set is created before BuildColumns binds the grid to it; alive_ points at this window
// and is shared with background completions.
THizliSiparis::THizliSiparis(BasketContext context)
    : context_(std::move(context)), alive_(std::make_shared<THizliSiparis*>(this)) {
  SetCaption("Hızlı Sipariş");
  satirlar.DefineFields(kFields);
  satirlar.CreateDataSet();
  for (const char* alan : {"NETFIYAT", "TUTAR"}) satirlar.FieldByName(alan).SetDisplayFormat(std::string(MoneyFormat));
  BuildColumns();
  BuildButtons();
  WriteSummary();
}

// Pending completions hold their own copy of alive_, so after this they see null and drop their
// result.
THizliSiparis::~THizliSiparis() { *alive_ = nullptr; }

void THizliSiparis::BuildColumns() {
  AddColumns(liste, kViewName, kColumns);
  // Each alert indexes lines_ by grid record, relying on satirlar rows being in lines_ order; a
  // record past the end of lines_ gives no alert.
  const auto alertWhen = [this](const char* alan, bool (*alerting)(const PadLine&)) {
    liste.Column(ColumnName(kViewName, alan)).alert = [this, alerting](std::size_t record) {
      return record < lines_.size() && alerting(lines_[record]);
    };
  };
  alertWhen("YAZILAN", [](const PadLine& line) { return line.candidates.empty(); });
  alertWhen("MIKTAR", [](const PadLine& line) { return !line.Quantity().has_value(); });
  // Red whenever LineResult gives anything but Seçildi or Bulundu.
  alertWhen("SONUC", [](const PadLine& line) { return !line.refusal.empty() || !line.chosen || !line.Quantity(); });
  GridOptions& options = liste.Options();
  options.headerHeight = 32;
  options.rowHeight = 30;
  options.showFooter = true;
  // The lines stay in the order they were given, and every header has room for its caption.
  options.sorting = false;
  options.filterButtons = false;
  // Counts lines under YAZILAN and sums TUTAR, which FillRow leaves empty for a line without a
  // chosen item or good quantity.
  liste.FooterSummaries() = {{SummaryKind::Count, "", ColumnName(kViewName, "YAZILAN"), ""},
                             {SummaryKind::Sum, "TUTAR", ColumnName(kViewName, "TUTAR"), ""}};
  liste.OnDblClick = [this] { RunHandler([this] { ListeDblClick(); }); };
  liste.OnResize = [this] { KolonGenislikAyarla(liste, liste.Width()); };
  liste.SetDataSource(&satirlar);
}

void THizliSiparis::BuildButtons() {
  Coz.SetCaption("Kodları Bul");
  Coz.OnClick = [this] { RunHandler([this] { CozClick(); }); };
  DosyaAc.SetCaption("Dosyadan Oku...");
  DosyaAc.OnClick = [this] { RunHandler([this] { DosyaAcClick(); }); };
  Temizle.SetCaption("Temizle");
  Temizle.OnClick = [this] { RunHandler([this] { TemizleClick(); }); };
  SepeteEkle.SetCaption("Sepete Ekle");
  SepeteEkle.OnClick = [this] { RunHandler([this] { SepeteEkleClick(); }); };
  Kapat.SetCaption("Kapat");
  Kapat.OnClick = [this] { SetModalResult(mrCancel); };
}

// ---- Reading and resolving

void THizliSiparis::CozClick() {
  std::vector<PadEntry> entries = EntriesOfText(kodlar.Text());
  if (entries.empty()) {
    Warn("Aranacak kod yok: parça kodlarını miktarlarıyla birlikte kutuya yapıştırınız.");
    return;
  }
  Resolve(std::move(entries));
}

// What the file held goes into the paste box as code and quantity, so that a later
// "Kodları Bul" reads the same lines.
void THizliSiparis::DosyaAcClick() {
  const std::optional<std::string> file = TheDialogs().AskOpenFile({"Excel ya da CSV", "*.xls *.csv *.txt"});
  if (!file) return;
  std::vector<PadEntry> entries;
  try {
    // A read error arrives as SheetError and is shown, leaving the paste box and the lines as they
    // were.
    entries = EntriesOfSheet(ReadSheet(Utf8Path(*file)));
  } catch (const SheetError& hata) {
    MesajGoster(hata.what(), kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
    return;
  }
  if (entries.empty()) {
    Warn("Dosyada parça kodu bulunamadı.");
    return;
  }
  std::string text;
  // Written as tab-separated code and quantity, which EntriesOfText splits into cells, giving the
  // same codes and quantities on a later Kodları Bul.
  for (const PadEntry& entry : entries) text += entry.code + '\t' + entry.quantityText + '\n';
  kodlar.SetText(std::move(text));
  Resolve(std::move(entries));
}

void THizliSiparis::TemizleClick() {
  kodlar.SetText("");
  // items_ keeps its rows until the next resolution replaces them.
  lines_.clear();
  ShowLines();
}

void THizliSiparis::Resolve(std::vector<PadEntry> entries) {
  // A request during a running resolution is dropped, not queued.
  if (resolving_) return;
  // Checked before anything changes, so a too-long list leaves the current lines on show.
  if (entries.size() > kMostPadLines) {
    Warn("Bir seferde en çok " + std::to_string(kMostPadLines) + " satır işlenebilir; listeyi bölerek giriniz.");
    return;
  }
  resolving_ = true;
  ozet.SetCaption("Kodlar aranıyor...");
  EnableButtons();
  std::shared_ptr<TSonucBilgisi> record(FreshCopy(context_.sbilgi));
  // The task captures only its own connection from Clone, the record and the codes text, nothing
  // of the window.
  Async([copy = std::shared_ptr<Connection>(context_.bagc.Clone()), record, codes = QueryOf(entries).codes] {
    return LoadAside(copy, [&](TServerMethods1Client& proxy, MemTable& loaded) {
      AssignPacket(proxy.HizliSiparisCoz(FreshCopy(*record), codes), loaded);
    });
  })->Await([alive = alive_, entries = std::move(entries)](LoadedTable loaded) mutable {
    if (THizliSiparis* pad = *alive) pad->Resolved(std::move(entries), std::move(loaded));
  });
}

// An entry whose code names nothing takes its split reading when that names an item.
void THizliSiparis::Resolved(std::vector<PadEntry> entries, LoadedTable loaded) {
  // Cleared first so ShowLines re-enables the buttons whatever the outcome.
  resolving_ = false;
  // Without a table the earlier lines and items stay and are shown again.
  if (loaded.table) {
    const PadQuery query = QueryOf(entries);
    // The lines built below index these rows, which is why lines_ is rebuilt in full.
    items_.Exchange(*loaded.table);
    // Maps each SATIR the server returned to its rows; rows with SATIR 2, 2, 3 give {2: [0,1], 3:
    // [2]}.
    std::map<std::int64_t, std::vector<std::size_t>> found;
    for (std::size_t row = 0; row < items_.RecordCount(); ++row) {
      found[static_cast<std::int64_t>(FieldNumber(items_, row, "SATIR"))].push_back(row);
    }
    lines_.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      PadLine& line = lines_.emplace_back();
      line.entry = std::move(entries[i]);
      // operator[] yields an empty list for a number with no rows, which reads as not found.
      line.candidates = found[query.line[i]];
      if (line.candidates.empty() && query.splitLine[i] != 0 && !found[query.splitLine[i]].empty()) {
        line.candidates = found[query.splitLine[i]];
        std::tie(line.entry.code, line.entry.quantityText) = *line.entry.split;
      }
      // A sole candidate is chosen automatically; several wait for the line dialog.
      if (line.candidates.size() == 1) line.chosen = line.candidates.front();
      // Only lines that could go into the basket start ticked.
      line.ticked = line.chosen && line.Quantity();
    }
  }
  ShowLines();
  if (!loaded.connected) MesajGoster(kConnectionFailed, kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
}

// ---- Showing

void THizliSiparis::ShowLines() {
  // Controls are detached while rows are rebuilt; row i is written from lines_[i], keeping grid
  // record numbers equal to lines_ indexes.
  satirlar.DisableControls();
  satirlar.EmptyDataSet();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    satirlar.Append();
    FillRow(i);
    satirlar.Post();
  }
  satirlar.First();
  satirlar.EnableControls();
  WriteSummary();
  EnableButtons();
}

// Rewrites one row in place, so record and line indexes stay equal.
void THizliSiparis::WriteRow(std::size_t index) {
  satirlar.MoveTo(index);
  satirlar.Edit();
  FillRow(index);
  satirlar.Post();
}

void THizliSiparis::FillRow(std::size_t index) {
  const PadLine& line = lines_.at(index);
  satirlar.FieldByName("SEC").SetAsLargeInt(line.ticked ? 1 : 0);
  // The line's position in the pad from 1, not the numbering QueryOf gives the codes.
  satirlar.FieldByName("SATIR").SetAsLargeInt(static_cast<std::int64_t>(index + 1));
  satirlar.FieldByName("YAZILAN").SetAsString(line.entry.typed);
  // An empty quantity shows as 1, the value PadQuantity gives it.
  satirlar.FieldByName("MIKTAR").SetAsString(line.entry.quantityText.empty() ? "1" : line.entry.quantityText);
  satirlar.FieldByName("SONUC").SetAsString(LineResult(line));
  for (const char* alan : {"BARKOD", "ADI", "MARKA"}) {
    satirlar.FieldByName(alan).SetAsString(line.chosen ? FieldText(items_, *line.chosen, alan) : "");
  }
  // Cleared first so a line without a chosen item or good quantity shows no leftover price or
  // total.
  for (const char* alan : {"DURUM", "NETFIYAT", "TUTAR"}) satirlar.FieldByName(alan).Clear();
  if (line.chosen) {
    satirlar.FieldByName("DURUM").SetAsLargeInt(static_cast<std::int64_t>(FieldNumber(items_, *line.chosen, "DURUM")));
    const double netfiyat = FieldNumber(items_, *line.chosen, "NETFIYAT");
    satirlar.FieldByName("NETFIYAT").SetAsFloat(netfiyat);
    if (const std::optional<double> miktar = line.Quantity()) {
      // Net price 12.345 and quantity 3 give 37.035 before Yuvarla2.
      satirlar.FieldByName("TUTAR").SetAsFloat(Yuvarla2(netfiyat * *miktar));
    }
  }
}

void THizliSiparis::WriteSummary() {
  std::size_t ready = 0;
  std::size_t choosing = 0;
  std::size_t missing = 0;
  for (const PadLine& line : lines_) {
    ready += line.Ready() ? 1 : 0;
    // A line chosen but unticked, or with a bad quantity, is neither ready, choosing nor missing,
    // so the counts need not add up to the total.
    choosing += !line.chosen && line.candidates.size() > 1 ? 1 : 0;
    missing += line.candidates.empty() ? 1 : 0;
  }
  if (lines_.empty()) {
    ozet.SetCaption("Kodları miktarlarıyla yapıştırıp \"Kodları Bul\"a basınız.");
    return;
  }
  // 10 lines with 7 ready, 2 to choose and 1 missing read "10 satır: 7 satır eklenmeye hazır, 2
  // satırda parça seçilmeli, 1 satır bulunamadı."
  std::string text = std::to_string(lines_.size()) + " satır: " + std::to_string(ready) + " satır eklenmeye hazır";
  if (choosing > 0) text += ", " + std::to_string(choosing) + " satırda parça seçilmeli";
  if (missing > 0) text += ", " + std::to_string(missing) + " satır bulunamadı";
  ozet.SetCaption(text + ".");
}

void THizliSiparis::EnableButtons() {
  // Kapat stays enabled; closing during a resolution is governed by CanClose.
  for (ButtonState* button : {&Coz, &DosyaAc, &Temizle}) button->SetEnabled(!resolving_);
  SepeteEkle.SetEnabled(!resolving_ &&
                        std::any_of(lines_.begin(), lines_.end(), [](const PadLine& line) { return line.Ready(); }));
}

// ---- Changing lines

void THizliSiparis::ListeDblClick() {
  if (resolving_) return;
  const std::optional<std::size_t> record = liste.FocusedRecord();
  // The grid record is an index into lines_, since rows mirror lines_ in order.
  if (!record || *record >= lines_.size()) return;
  PadLine& line = lines_[*record];
  const GridColumn* column = liste.FocusedColumn();
  // The tick toggles only on a line that could be ready; anywhere else the double-click opens the
  // line dialog.
  if (column != nullptr && column->HeaderText() == kTickCaption && line.chosen && line.Quantity()) {
    line.ticked = !line.ticked;
    WriteRow(*record);
    WriteSummary();
    EnableButtons();
    return;
  }
  // The dialog only reads the line and items_; changes apply through ChangeLine on OK alone.
  THizliSiparisSatir window(line, items_);
  if (TheDialogs().ShowWindow(window) != mrOk) return;
  ChangeLine(*record, window.miktar.Text(), window.Chosen());
}

void THizliSiparis::ChangeLine(std::size_t index, const std::string& quantityText, std::optional<std::size_t> chosen) {
  PadLine& line = lines_.at(index);
  line.entry.quantityText = quantityText;
  line.chosen = chosen;
  // Any earlier refusal is dropped so the result column reads from the new choice and quantity.
  line.refusal.clear();
  // Reset from the new state, so a line fixed in the dialog is ticked even if it had been
  // unticked.
  line.ticked = line.chosen && line.Quantity();
  WriteRow(index);
  WriteSummary();
  EnableButtons();
}

// ---- Into the basket

void THizliSiparis::SepeteEkleClick() {
  if (resolving_) return;
  std::vector<std::size_t> ready;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // Ascending order; AddToBasket numbers these from 1 in this order when reading refusals.
    if (lines_[i].Ready()) ready.push_back(i);
  }
  if (ready.empty()) {
    Warn("Sepete eklenecek işaretli satır yok.");
    return;
  }
  // On a refusal or a failed connection nothing is removed.
  if (!AddToBasket(ready)) return;
  const std::size_t left = lines_.size() - ready.size();
  for (auto i = ready.rbegin(); i != ready.rend(); ++i) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*i));
  std::string text;
  // The paste box keeps only the remaining lines as typed, so a new Kodları Bul reads just those.
  for (const PadLine& line : lines_) text += line.entry.typed + '\n';
  kodlar.SetText(std::move(text));
  ShowLines();
  if (context_.SepetiYenile) context_.SepetiYenile();
  std::string message = std::to_string(ready.size()) + " satır sepete eklendi.";
  if (left > 0) message += " " + std::to_string(left) + " satır eklenmedi; listede bırakıldı.";
  MesajGoster(message, kInformation, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
  // The window closes only when every line went in.
  if (left == 0) SetModalResult(mrOk);
}

// One call adds every ready line or none; a refused line shows the server's reason.
bool THizliSiparis::AddToBasket(const std::vector<std::size_t>& ready) {
  std::string sent;
  for (const std::size_t i : ready) {
    const PadLine& line = lines_[i];
    // One tab-separated row of stock number and quantity per line, written with EnglishSeparators;
    // the n-th row sent is ready[n-1].
    sent += FloatToStr(FieldNumber(items_, *line.chosen, "STOK_STOKNO"), EnglishSeparators) + '\t' +
            FloatToStr(*line.Quantity(), EnglishSeparators) + '\n';
  }
  MemTable refused;
  {
    // The call lives in its own block and ends before refused rows are written and any warning
    // shown.
    ServerCall call(context_.bagc, 1);
    if (!call.Open()) return false;
    const TableReader* answer = call.Proxy().HizliSiparisEkle(FreshCopy(context_.sbilgi), context_.sbilgi.CARINO(),
                                                              context_.sbilgi.Sirano(), sent);
    // The exception leaves every line untouched and goes to the caller.
    if (answer == nullptr) throw std::runtime_error("Sunucu eklenen satırların sonucunu göndermedi.");
    LoadTable(*answer, refused);
  }
  for (std::size_t row = 0; row < refused.RecordCount(); ++row) {
    const auto satir = static_cast<std::size_t>(FieldNumber(refused, row, "SATIR"));
    // SATIR counts the sent rows from 1; numbers outside 1 to ready.size() are skipped so ready is
    // never indexed out of range.
    if (satir == 0 || satir > ready.size()) continue;
    lines_[ready[satir - 1]].refusal = FieldText(refused, row, "NEDEN");
    WriteRow(ready[satir - 1]);
  }
  // Only an empty answer counts as success; otherwise the lines stay with their reasons shown.
  if (refused.RecordCount() == 0) return true;
  WriteSummary();
  Warn("Hiçbir satır sepete eklenmedi: " + std::to_string(refused.RecordCount()) +
       " satır kabul edilmedi; nedenleri \"Sonuç\" sütununda kırmızı ile gösterildi.");
  return false;
}

// The pad lives on the stack for the modal ShowWindow; its destructor nulls alive_, so a
// resolution still running is then dropped.
void HizliSiparisAc(const BasketContext& context) {
  THizliSiparis pad(context);
  TheDialogs().ShowWindow(pad);
}

}  // namespace zorvat
