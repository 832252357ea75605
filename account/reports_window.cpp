#include "account/reports_window.h"

#include <algorithm>
#include <span>

#include "catalogue/list_columns.h"
#include "history/table_load.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/session_record.h"
#include "protocol/table_checks.h"
#include "services/services.h"

namespace zorvat {

namespace {

constexpr const char* kOrdersPage = "tabsiparis";
constexpr const char* kStocksPage = "tabstok";
// A hidden column that the user shows from the column chooser starts at this width.
constexpr int kHiddenColumnWidth = 100;

using enum FieldType;

// The columns of the two tables, declared with the window: each report's result must supply
// them under these names, with values of these kinds.
const std::vector<FieldDef> kSiparisFields = {
    {"SATICIADI", String, 50}, {"IDNO", Float},          {"CARINO", Integer},     {"TARIH", Date},
    {"KUR", String, 5},        {"KURTL", Float},         {"VERENIDNO", Integer},  {"KARGO", String, 50},
    {"TESLIM", String, 50},    {"VEREN", String, 50},    {"CARIKOD", String, 25}, {"CARIADI", String, 100},
    {"DURUM", String, 100},    {"KARGOADI", String, 50}, {"VERGI", Float},        {"NETTUTAR", Float},
    {"TUTAR", Float},
};
const std::vector<FieldDef> kStokFields = {
    {"BARKOD", String, 50}, {"KOD", String, 50}, {"ADI", String, 100}, {"DEPARTMAN", String, 50},
    {"MIKTAR", Float},      {"NETTUTAR", Float}, {"TLVERGI", Float},   {"TUTAR", Float},
};

// A column of a report's view, in the view's order; the hidden ones are still offered in the
// column chooser.
struct ReportColumn {
  const char* alan;
  int width;
  bool shown = true;
};

const ReportColumn kOrdersViewColumns[] = {
    {"SATICIADI", kHiddenColumnWidth, false},
    {"TARIH", 60},
    {"IDNO", kHiddenColumnWidth, false},
    {"VERGI", 120},
    {"NETTUTAR", 114},
    {"TUTAR", 114},
    {"CARINO", kHiddenColumnWidth, false},
    {"KUR", kHiddenColumnWidth, false},
    {"KURTL", kHiddenColumnWidth, false},
    {"VERENIDNO", kHiddenColumnWidth, false},
    {"KARGO", 90},
    {"TESLIM", 52},
    {"VEREN", 130},
    {"CARIKOD", 136},
    {"CARIADI", 415},
    {"DURUM", 119},
    {"KARGOADI", 158},
};
const ReportColumn kStocksViewColumns[] = {
    {"BARKOD", 200}, {"KOD", 133},      {"ADI", 317},     {"DEPARTMAN", 94},
    {"MIKTAR", 86},  {"NETTUTAR", 120}, {"TLVERGI", 113}, {"TUTAR", 150},
};

void AddReportColumns(GridView& view, std::span<const ReportColumn> columns) {
  for (const ReportColumn& column : columns) {
    GridColumn& added = view.AddColumn(ColumnName(view.Name(), column.alan), column.alan);
    added.width = column.width;
    added.visible = column.shown;
  }
}

// Read-only views whose headers are the column names, stretched to the window's width; the
// footer always shows.
void ReportLook(GridView& view) {
  GridOptions& options = view.Options();
  options.autoWidth = true;
  options.showFooter = true;
  options.groupFootersAlwaysVisible = true;
}

SummaryItem SumOf(const GridView& view, const char* alan) {
  return {SummaryKind::Sum, alan, ColumnName(view.Name(), alan), ""};
}

// Each column at least at its declared width and as wide as its texts need, an amount or a
// date also as its footer needs; where the window is too narrow, the stretched grid narrows
// only texts, so no amount is ever cut off.
void FitColumns(GridView& view, std::span<const ReportColumn> columns) {
  view.BeginUpdate();
  view.ApplyBestFit();
  for (const ReportColumn& column : columns) {
    const std::string name = ColumnName(view.Name(), column.alan);
    const GridColumn& fitted = view.Column(name);
    view.SetColumnWidth(name, std::max({column.width, fitted.width, view.WholeValueWidth(fitted)}));
  }
  view.EndUpdate();
}

}  // namespace

Traporform::Traporform(const Connection& bagc, const TSonucBilgisi& bilgi, double now)
    : bag_(bagc.Clone()), sbilgi_(bilgi) {
  SetCaption("Raporlar");
  Label1.SetCaption("Tarihler");
  tarih1.SetDate(now);
  tarih2.SetDate(now);
  Button1.SetCaption("Göster");
  Button1.OnClick = [this] { RunHandler([this] { Button1Click(); }); };
  PageControl1.AddPage(kOrdersPage, "Alınan Siparişler", Icon::None);
  PageControl1.AddPage(kStocksPage, "Satılan Stoklar", Icon::None);
  PageControl1.SetActivePage(kOrdersPage);
  siparis.DefineFields(kSiparisFields);
  stok.DefineFields(kStokFields);
  BuildOrdersView();
  BuildStocksView();
}

Traporform::~Traporform() = default;

// Grouped by representative, every group with its footer of the amount and the count.
void Traporform::BuildOrdersView() {
  GridView& view = cxGrid1DBTableView1;
  AddReportColumns(view, kOrdersViewColumns);
  ReportLook(view);
  view.Options().showIndicator = true;
  const std::vector<SummaryItem> summaries = {SumOf(view, "TUTAR"),
                                              {SummaryKind::Count, "", ColumnName(view.Name(), "TARIH"), ""}};
  view.FooterSummaries() = summaries;
  view.GroupSummaries() = summaries;
  view.SetDataSource(&siparis);
  view.GroupBy("SATICIADI");
}

void Traporform::BuildStocksView() {
  GridView& view = cxGridDBTableView1;
  AddReportColumns(view, kStocksViewColumns);
  ReportLook(view);
  for (const char* alan : {"MIKTAR", "NETTUTAR", "TLVERGI", "TUTAR"})
    view.FooterSummaries().push_back(SumOf(view, alan));
  view.SetDataSource(&stok);
}

void Traporform::Button1Click() {
  const std::string& page = PageControl1.ActivePageName();
  if (page == kOrdersPage) AlinanSiparislerGetir();
  if (page == kStocksPage) SatilanStoklarGetir();
}

void Traporform::AlinanSiparislerGetir() {
  if (!LoadReport(&TServerMethods1Client::RaporAlinanSiparisler, kSiparisFields, siparis)) return;
  cxGrid1DBTableView1.FullCollapse();
  FitColumns(cxGrid1DBTableView1, kOrdersViewColumns);
}

void Traporform::SatilanStoklarGetir() {
  if (!LoadReport(&TServerMethods1Client::RaporEnCokSatilanStoklar, kStokFields, stok)) return;
  stok.First();
  FitColumns(cxGridDBTableView1, kStocksViewColumns);
}

// The dates go as picked: a first date after the last is the server's to answer.
bool Traporform::LoadReport(ReportMethod method, const std::vector<FieldDef>& columns, MemTable& shown) {
  ServerCall call(*bag_, 0);
  if (!call.Open()) return false;
  MemTable loaded;
  loaded.DefineFields(columns);
  LoadResult((call.Proxy().*method)(FreshCopy(sbilgi_), tarih1.Date(), tarih2.Date()), loaded, "raporu");
  FloatAlanBicimle(loaded);
  shown.Exchange(loaded);
  return true;
}

}  // namespace zorvat
