#include "history/collection_detail.h"

#include <string>
#include <system_error>
#include <utility>

#include "catalogue/list_columns.h"
#include "history/table_load.h"
#include "net/server_call.h"
#include "platform/document_file.h"
#include "platform/folders.h"
#include "protocol/table_checks.h"
#include "services/dialogs.h"
#include "services/message.h"
#include "services/services.h"
#include "xls/grid_export.h"

namespace zorvat {

namespace {

constexpr const char* kViewName = "cxGridDBTableView1";

using B = ColumnStart;
// The headers are the field names, Turkish letters and blanks included.
const ListColumn kColumns[] = {
    {"Tarih", "", B::Shown, 1},    {"Türü", "", B::Shown, 1},       {"Cins", "", B::Shown, 1},
    {"Vade", "", B::Shown, 1},     {"Tutar", "", B::Shown, 1},      {"Açıklama", "", B::Shown, 1},
    {"EvrakNo", "", B::Hidden, 1}, {"Ref", "", B::Hidden, 1},       {"Saat", "", B::Hidden, 1},
    {"Kur", "", B::NotOffered, 1}, {"KurTL", "", B::NotOffered, 1}, {"Döviz Tutar", "", B::NotOffered, 1},
};

// The widths the window was designed with, in pixels; a note gets the most room.
const std::pair<const char*, int> kDesignWidths[] = {
    {"Tarih", 100}, {"Türü", 100},     {"Cins", 120},    {"Vade", 100},
    {"Tutar", 120}, {"Açıklama", 370}, {"EvrakNo", 110}, {"Ref", 110},
};

}  // namespace

Tayrinti_tahsilat::Tayrinti_tahsilat(Connection& _con, std::filesystem::path belgeler)
    : con(_con), belgeler_(std::move(belgeler)) {
  SetCaption("Evrak Ayrıntı");
  BuildGrid();
  belgeyaz.SetCaption("PDF Al");
  belgeyaz.SetVisible(false);
  belgeyaz.OnClick = [this] { RunHandler([this] { belgeyazClick(); }); };
  Kapat.SetCaption("Kapat");
  Kapat.OnClick = [this] { RunHandler([this] { KapatClick(); }); };
  Button2.SetCaption("Excel Kaydet");
  Button2.OnClick = [this] { RunHandler([this] { Button2Click(); }); };
}

void Tayrinti_tahsilat::BuildGrid() {
  GridView& view = cxGridDBTableView1;
  AddColumns(view, kViewName, kColumns);
  for (const auto& [alan, widthPx] : kDesignWidths) view.SetColumnWidth(ColumnName(kViewName, alan), widthPx);
  GridOptions& options = view.Options();
  options.headerHeight = 40;
  options.rowHeight = 40;
  view.SetDataSource(&TAH);
}

void Tayrinti_tahsilat::EnIyile() { FloatAlanBicimle(TAH); }

void Tayrinti_tahsilat::SetCardPayment(std::int32_t number) {
  sirano = number;
  belgeyaz.SetVisible(number > 0);
}

std::filesystem::path Tayrinti_tahsilat::ReceiptPath() const {
  return belgeler_ / ("sanalposodeme" + std::to_string(sirano) + ".pdf");
}

// The earlier receipt of the payment goes first. When it cannot go (a viewer holds it), the
// new one cannot take its place either, and the earlier one is what opens. Without a
// Documents folder the receipt has nowhere to go, and the user is told so.
void Tayrinti_tahsilat::belgeyazClick() {
  if (belgeler_.empty()) {
    MesajGoster("Belgeler klasörünüz bulunamadığı için makbuz kaydedilemedi !", kError, {MsgDlgBtn::OK},
                MsgDlgBtn::OK);
    return;
  }
  const std::filesystem::path target = ReceiptPath();
  std::error_code ignored;
  std::filesystem::remove(target, ignored);
  const auto bytes = DownloadDocument(
      con, [this](TServerMethods1Client& proxy, std::int64_t& boy) { return proxy.SAnalPosPdfVer(sirano, boy); });
  if (bytes) WriteInPlaceOf(target, *bytes);
  if (std::filesystem::exists(target, ignored)) TheShell().Ac(Utf8Text(target));
}

void Tayrinti_tahsilat::KapatClick() { SetModalResult(mrCancel); }

void Tayrinti_tahsilat::Button2Click() { GridExcelKaydet(cxGridDBTableView1); }

std::optional<std::int32_t> TahsilatAl(Connection& bagc, MemTable& TAH, std::int32_t idno) {
  ServerCall call(bagc, 1);
  if (!call.Open()) return std::nullopt;
  TableReader* entries = call.Proxy().Tahsilat(idno);
  const std::int32_t sirano = call.Proxy().SanalposSiranoVer(idno);
  LoadResult(entries, TAH, "tahsilat satırlarını");
  return sirano;
}

}  // namespace zorvat
