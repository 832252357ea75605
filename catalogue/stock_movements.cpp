/*
 * Shows a part's stock movements in a grid window. The columns come from a static table, and the
 * footer counts the rows and averages four prices. StokHareketGoster fetches the movements over a
 * copy of the connection, loads them into the window's table through Ac and then shows the window.
 * Ac has to run before the window shows, because it fills the table and then fits the columns to
 * the loaded values.
 */
#include "catalogue/stock_movements.h"

#include <algorithm>

#include "catalogue/list_columns.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/session_record.h"
#include "protocol/table_codec.h"
#include "services/dialogs.h"
#include "services/services.h"

namespace zorvat {

namespace {

constexpr const char* kViewName = "cxGrid1DBTableView1";

// No captions: each header shows its field name.
using B = ColumnStart;
// Every column has weight 1. The barcode, the discount and cost breakdowns, the due date, the
// account code and the seller start hidden but stay in the chooser.
const ListColumn kColumns[] = {
    {"BARKOD", "", B::Hidden, 1},       {"TARIH", "", B::Shown, 1},
    {"TURU", "", B::Shown, 1},          {"EVRAKSERI", "", B::Shown, 1},
    {"EVRAKSIRA", "", B::Shown, 1},     {"MIKTAR", "", B::Shown, 1},
    {"TLBIRIMFIYAT", "", B::Shown, 1},  {"TLVERGI", "", B::Shown, 1},
    {"TLTUTAR", "", B::Shown, 1},       {"INDIRIM1", "", B::Hidden, 1},
    {"INDIRIM2", "", B::Hidden, 1},     {"INDIRIM3", "", B::Hidden, 1},
    {"INDIRIM4", "", B::Hidden, 1},     {"INDIRIM5", "", B::Hidden, 1},
    {"INDIRIM6", "", B::Hidden, 1},     {"INDIRIM7", "", B::Hidden, 1},
    {"INDIRIM8", "", B::Hidden, 1},     {"TOPLAMINDIRIM", "", B::Shown, 1},
    {"MASRAF1", "", B::Hidden, 1},      {"MASRAF2", "", B::Hidden, 1},
    {"TOPLAMMASRAF", "", B::Hidden, 1}, {"NETBIRIMFIYAT", "", B::Shown, 1},
    {"NETTLTUTAR", "", B::Shown, 1},    {"VADE", "", B::Hidden, 1},
    {"STOKCARIKOD", "", B::Hidden, 1},  {"KDVDAHILBIRIMFIYAT", "", B::Shown, 1},
    {"KDVDAHILTUTAR", "", B::Shown, 1}, {"SATICI", "", B::Hidden, 1},
};

// The prices whose averages the footer shows.
const char* const kAveraged[] = {"NETBIRIMFIYAT", "NETTLTUTAR", "KDVDAHILBIRIMFIYAT", "KDVDAHILTUTAR"};

}  // namespace

Thareket_stok::Thareket_stok() {
  SetCaption("Stok Hareketleri");
  Button1.SetCaption("Kapat");
  Button1.OnClick = [this] { Button1Click(); };
  BuildColumns();
}

void Thareket_stok::BuildColumns() {
  GridView& view = cxGrid1DBTableView1;
  AddColumns(view, kViewName, kColumns);
  GridOptions& options = view.Options();
  options.header = HeaderLook::DarkGrey;
  options.headerHeight = 40;
  options.rowHeight = 40;
  options.greyEvenRows = true;
  options.showFooter = true;
  std::vector<SummaryItem>& footer = view.FooterSummaries();
  // The first footer item counts the rows under MIKTAR; one average per kAveraged field follows,
  // each under its own column.
  footer = {{SummaryKind::Count, "", ColumnName(kViewName, "MIKTAR"), ""}};
  for (const char* alan : kAveraged) footer.push_back({SummaryKind::Average, alan, ColumnName(kViewName, alan), ""});
  view.SetDataSource(&har);
}

// The amounts keep the platform's plain number form, as long as they come: no display format.
void Thareket_stok::Ac(const DataPacket& _data) {
  // Controls are disabled while the packet loads and enabled again on both paths; a failure is
  // rethrown after re-enabling.
  har.DisableControls();
  try {
    AssignPacket(_data, har);
  } catch (...) {
    har.EnableControls();
    throw;
  }
  har.EnableControls();
  // Fitting runs after the data is in, so the widths follow the loaded values.
  FitColumns();
}

void Thareket_stok::FitColumns() {
  GridView& view = cxGrid1DBTableView1;
  view.BeginUpdate();
  view.ApplyBestFit();
  for (const std::size_t index : view.VisibleColumns()) {
    const GridColumn& column = view.ColumnAt(index);
    // Best fit can be narrower than a whole value, so each visible column is widened to at least
    // WholeValueWidth and is never narrowed here.
    view.SetColumnWidth(column.name, std::max(column.width, view.WholeValueWidth(column)));
  }
  view.EndUpdate();
}

void Thareket_stok::Button1Click() { SetModalResult(mrCancel); }

// The copy of the connection is closed before the window shows: the window holds the
// movements, not the call.
void StokHareketGoster(const Connection& bagc, const TSonucBilgisi& sbilgi, std::int32_t stokno) {
  Thareket_stok window;
  {
    ServerCall call = ServerCall::OnCopyOf(bagc, 0);
    // If the copy cannot be opened, the function returns and the window is not shown.
    if (!call.Open()) return;
    // The movements are requested by the session's CARINO and the stock number.
    window.Ac(call.Proxy().StokHareketVer(sbilgi.CARINO(), stokno));
  }
  TheDialogs().ShowWindow(window);
}

}  // namespace zorvat
