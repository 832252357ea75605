#include "account/statement_page.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/formats.h"
#include "catalogue/list_columns.h"
#include "history/table_load.h"
#include "net/connection.h"
#include "net/connection_check.h"
#include "net/server_call.h"
#include "platform/settings_file.h"
#include "protocol/session_record.h"
#include "protocol/table_checks.h"
#include "services/async.h"
#include "services/message.h"
#include "services/services.h"

namespace zorvat {

namespace {

constexpr const char* kViewName = "cxGridDBTableView4";

// Where ayar.ini keeps whether the chart is shown.
constexpr const char* kChartSection = "gorunum";
constexpr const char* kChartKey = "hesapgrafigi";

using B = ColumnStart;
const ListColumn kColumns[] = {
    {"CARINO", "", B::NotOffered, 1},   {"TARIH", "Tarih", B::Shown, 1},       {"TURADI", "Tür Adı", B::Shown, 1},
    {"EVRAK", "Evrak No", B::Shown, 1}, {"BORC", "Borç", B::Shown, 1},         {"ALACAK", "Alacak", B::Shown, 1},
    {"KUR", "Kur", B::Shown, 1},        {"BAKIYE", "Bakiye", B::Shown, 1},     {"D", "", B::Shown, 1},
    {"IDNO", "", B::NotOffered, 1},     {"ACIKLAMA", "Açıklama", B::Shown, 1},
};

// The widths the page was designed with, in pixels; on a narrower screen the texts give way.
const std::pair<const char*, int> kDesignWidths[] = {
    {"TARIH", 84}, {"TURADI", 244}, {"EVRAK", 180}, {"BORC", 130},     {"ALACAK", 130},
    {"KUR", 57},   {"BAKIYE", 130}, {"D", 51},      {"ACIKLAMA", 404},
};

// What the page reads and writes; a result without one of them is not a statement.
const char* const kRequiredFields[] = {"BORC", "ALACAK", "BAKIYE", "D", "TURADI", "IDNO"};

bool HasBalanceColumns(const MemTable& table) {
  for (const char* alan : {"BORC", "ALACAK", "BAKIYE", "D"}) {
    if (table.FindField(alan) == nullptr) return false;
  }
  return true;
}

void RequireStatementColumns(const MemTable& table) {
  for (const char* alan : kRequiredFields) {
    if (table.FindField(alan) == nullptr) {
      throw std::runtime_error(std::string("Cari ekstrede ") + alan + " sütunu yok");
    }
  }
}

// A sum that keeps what each addition rounds away (Neumaier), so that a thousand lines of
// cents add up to what they are.
class CompensatedSum {
 public:
  void Add(double value) {
    const double total = sum_ + value;
    carry_ += std::abs(sum_) >= std::abs(value) ? (sum_ - total) + value : (value - total) + sum_;
    sum_ = total;
  }
  double Value() const { return sum_ + carry_; }

 private:
  double sum_ = 0;
  double carry_ = 0;
};

// The balance as the row shows it: to the cent, and never a negative zero.
double ShownBalance(double exact) {
  const double cents = Yuvarla2(exact);
  return cents == 0 ? 0.0 : cents;
}

const char* SideOf(double shown) {
  if (shown > 0) return "B";
  if (shown < 0) return "A";
  return " ";
}

}  // namespace

DocumentKind EvrakTuruBul(std::string_view turadi) {
  if (turadi == "Tediye" || turadi == "Tahsilat") return DocumentKind::Collection;
  if (turadi.find("Fatura") != std::string_view::npos) return DocumentKind::Invoice;
  return DocumentKind::None;
}

void EkstreBakiyeHesapla(MemTable& EKSTRE) {
  if (!EKSTRE.Active() || !HasBalanceColumns(EKSTRE)) return;
  const Field& borc = EKSTRE.FieldByName("BORC");
  const Field& alacak = EKSTRE.FieldByName("ALACAK");
  Field& bakiye = EKSTRE.FieldByName("BAKIYE");
  Field& side = EKSTRE.FieldByName("D");
  EKSTRE.DisableControls();
  CompensatedSum balance;
  for (EKSTRE.First(); !EKSTRE.Eof(); EKSTRE.Next()) {
    const std::size_t row = EKSTRE.CurrentRow();
    const double debit = borc.IsNullAt(row) ? 0.0 : borc.FloatAt(row);
    const double credit = alacak.IsNullAt(row) ? 0.0 : alacak.FloatAt(row);
    balance.Add(debit - credit);
    const double shown = ShownBalance(balance.Value());
    EKSTRE.Edit();
    bakiye.SetAsFloat(shown);
    side.SetAsString(SideOf(shown));
    EKSTRE.Post();
  }
  if (EKSTRE.RecordCount() > 0) EKSTRE.First();
  EKSTRE.EnableControls();
}

StatementPage::StatementPage(StatementFrame frame) : c_(frame) {
  BuildColumns();
  popekstre.Add("H1", "Hareket İncele", [this] { RunHandler([this] { H1Click(); }); });
  grafik.SetCaption("Hesap Grafiği");
  grafik.OnClick = [this] { GrafikClick(); };
  chart.SetVisible(false);
}

// The rows keep the server's order, in which the balance was carried: no sorting by the user.
void StatementPage::BuildColumns() {
  GridView& view = cxGridDBTableView4;
  AddColumns(view, kViewName, kColumns);
  for (const auto& [alan, widthPx] : kDesignWidths) view.SetColumnWidth(ColumnName(kViewName, alan), widthPx);
  view.Column(ColumnName(kViewName, "D")).centred = true;
  GridOptions& options = view.Options();
  options.headerHeight = 40;
  options.rowHeight = 40;
  options.sorting = false;
  options.autoWidth = true;
  options.showFooter = true;
  view.FooterSummaries() = {{SummaryKind::Sum, "BORC", ColumnName(kViewName, "BORC"), ""},
                            {SummaryKind::Sum, "ALACAK", ColumnName(kViewName, "ALACAK"), ""}};
  view.popupMenu = &popekstre;
  view.OnDblClick = [this] { RunHandler([this] { H1Click(); }); };
  view.SetDataSource(&EKSTRE);
}

// The customer is the one of this moment (PageLoad): a representative who changes customer
// while an earlier load runs never sees the old customer's rows under the new one.
void StatementPage::sccariekstreShow() {
  if (!load_.Start()) return;
  c_.gifekstre.SetVisible(true);
  cxGrid5.SetEnabled(false);
  cxGridDBTableView4.SetDataSource(nullptr);
  cxGridDBTableView4.BeginUpdate();
  Async([copy = std::shared_ptr<Connection>(c_.bagc.Clone()), carino = load_.Customer()] {
    return EkstreAl(copy, carino);
  })->Await([this](std::unique_ptr<MemTable> loaded) { Loaded(std::move(loaded)); });
}

std::unique_ptr<MemTable> StatementPage::EkstreAl(const std::shared_ptr<Connection>& copy, std::int32_t carino) {
  return LoadAsideOrNothing(copy, [carino](TServerMethods1Client& proxy, MemTable& loaded) {
    LoadResult(proxy.CariEkstreVer(carino), loaded, "cari ekstreyi");
    RequireStatementColumns(loaded);
  });
}

// A failed load leaves the rows of the last good one, with their balances. A load for a
// customer left meanwhile takes the old customer's rows away, and says nothing of its fate.
void StatementPage::Loaded(std::unique_ptr<MemTable> loaded) {
  const bool current = load_.KeepForCurrentCustomer(loaded, EKSTRE);
  if (loaded) EKSTRE.Exchange(*loaded);
  EkstreBakiyeHesapla(EKSTRE);
  chart.SetMonths(StatementMonths(EKSTRE, Today()));
  FloatAlanBicimle(EKSTRE);
  GridView& view = cxGridDBTableView4;
  view.SetDataSource(&EKSTRE);
  view.EndUpdate();
  FitValues();
  cxGrid5.SetEnabled(true);
  c_.gifekstre.SetVisible(false);
  const bool showingWaits = load_.End();
  if (!loaded && current) MesajGoster(kConnectionFailed, kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
  if (showingWaits) sccariekstreShow();
}

// No date, amount, balance or footer sum is ever cut off: their columns grow to what they
// show; the texts give way.
void StatementPage::FitValues() {
  GridView& view = cxGridDBTableView4;
  for (const std::size_t index : view.VisibleColumns()) {
    const GridColumn& column = view.ColumnAt(index);
    if (view.WholeValueWidth(column) > column.width) view.SetColumnWidth(column.name, view.WholeValueWidth(column));
  }
}

void StatementPage::H1Click() {
  if (load_.Running()) return;
  const std::optional<std::size_t> record = cxGridDBTableView4.FocusedRecord();
  if (!record) return;
  const auto idno = static_cast<std::int32_t>(std::llround(FieldNumber(EKSTRE, *record, "IDNO")));
  switch (EvrakTuruBul(FieldText(EKSTRE, *record, "TURADI"))) {
    case DocumentKind::Invoice:
      if (OpenInvoice) OpenInvoice(idno);
      break;
    case DocumentKind::Collection:
      if (OpenCollection) OpenCollection(idno);
      break;
    case DocumentKind::None:
      break;
  }
}

void StatementPage::RememberChartIn(std::filesystem::path settingsFile) {
  settingsFile_ = std::move(settingsFile);
  grafik.SetChecked(ReadSetting(kChartSection, kChartKey, settingsFile_) == "1");
  chart.SetVisible(grafik.Checked());
}

// A choice that cannot be written still holds until the program ends: nothing to tell.
void StatementPage::GrafikClick() {
  chart.SetVisible(grafik.Checked());
  WriteSettings(kChartSection, {{kChartKey, grafik.Checked() ? "1" : "0"}}, settingsFile_);
}

void StatementPage::AyaGit(std::size_t month) {
  if (load_.Running() || month >= chart.Months().size()) return;
  const std::optional<std::size_t> row = chart.Months()[month].firstRow;
  if (row && *row < EKSTRE.RecordCount()) EKSTRE.MoveTo(*row);
}

}  // namespace zorvat
