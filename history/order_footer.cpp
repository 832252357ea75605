/*
 * Writes the footer record's texts and the line totals into the labels shared by the detail and
 * balances windows.
 */
#include "history/order_footer.h"

#include "base/formats.h"

namespace zorvat {

namespace {

// The "00" before the decimal point forces two integer digits.
constexpr std::string_view kGrandTotalFormat = "#,###,##00.00";

}  // namespace

void OrderFooterControls::WriteTotals(const LineTotals& t) {
  // The other four totals share MoneyFormat.
  aratoplaml.SetCaption(FormatFloat(MoneyFormat, t.toplam));
  indiriml.SetCaption(FormatFloat(MoneyFormat, t.discount));
  vergil.SetCaption(FormatFloat(MoneyFormat, t.tax));
  nettutarl.SetCaption(FormatFloat(MoneyFormat, t.subtotal));
  geneltoplaml.SetCaption(FormatFloat(kGrandTotalFormat, t.grandTotal));
}

void OrderFooterControls::WriteInformation() {
  _sipdurun.SetCaption(asagi.Durumu());
  _teslimcinsi.SetCaption(asagi.TeslimCinsi());
  _kargocinsi.SetCaption(asagi.KargoCinsi());
  _kargo.SetCaption(asagi.Kargo());
  _veren.SetCaption(asagi.Veren());
  _sizin.SetText(asagi.SizinMesaj());
  _bizim.SetText(asagi.BizimMesaj());
}

}  // namespace zorvat
