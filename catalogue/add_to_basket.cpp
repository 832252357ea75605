/*
 * Fills the add-to-basket dialog from the current record of a list, counts the part's equivalents
 * in stock on a worker while the dialog is open, and sends the confirmed line to the server.
 * SepeteEkleAc drives the path: AddToBasketWindow builds and fills the dialog,
 * CountEquivalentsInStock starts the count, and a shared pointer to the window is cleared when the
 * dialog closes so a late count is dropped. After the dialog, either the equivalents window opens,
 * and its choice re-enters SepeteEkleAc, or on OK SatirEkleGonder posts the line and reloads the
 * basket. Every field is read from the source's current record, so that record must not move while
 * this runs.
 */
#include "catalogue/add_to_basket.h"

#include <memory>
#include <string>

#include "catalogue/equivalents.h"
#include "catalogue/list_columns.h"
#include "catalogue/product_picture.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/memtable.h"
#include "protocol/session_record.h"
#include "protocol/table_codec.h"
#include "services/async.h"
#include "services/services.h"

namespace zorvat {

namespace {

// A field of the current record, the part.
std::string TextOf(const MemTable& table, std::string_view alan) { return FieldText(table, table.CurrentRow(), alan); }
// The numeric twin of TextOf; both follow the table's cursor rather than a row index.
double Number(const MemTable& table, std::string_view alan) { return FieldNumber(table, table.CurrentRow(), alan); }

// Campaign prices relabel the price label as well and put "Kampanyalı" before the rate text
// instead of a percent sign.
void CampaignCaptions(Tstokayarinti& window, const std::string& discountText) {
  window.Label2.SetCaption("Kampanyalı Fiyat:");
  window.indirimoran.SetCaption("Kampanyalı " + discountText);
}

// The captions by the list the part comes from and by its campaign flag.
void WriteCaptions(Tstokayarinti& window, const MemTable& source, BasketSource kind) {
  const std::string discountText = TextOf(source, "INDIRIMYAZI");
  // The campaign captions win either from the list kind or from the record's K field, so a part on
  // the new-stock list with K equal to 1 still gets them.
  const bool withCampaign = kind == BasketSource::WithCampaign || Number(source, "K") == 1;
  if (withCampaign) {
    CampaignCaptions(window, discountText);
  } else if (kind == BasketSource::NewStock) {
    window.indirimoran.SetCaption("İndirim:  % " + discountText);
  } else {
    window.indirimoran.SetCaption("İndirim: %" + discountText);
  }
}

}  // namespace

std::unique_ptr<Tstokayarinti> AddToBasketWindow(const BasketContext& context, const MemTable& source,
                                                 BasketSource kind, std::int32_t stokno) {
  // Only a part taken from the stock list page gets its dialog from Tstokayarinti::Ac with the
  // stock number; the other lists construct a plain one.
  std::unique_ptr<Tstokayarinti> window =
      kind == BasketSource::StockListPage ? Tstokayarinti::Ac(stokno) : std::make_unique<Tstokayarinti>();
  ResimYukle(context.bagc, stokno, window->Image1);
  window->kdvoran = Number(source, "KDV");
  window->barkod.SetCaption(TextOf(source, "BARKOD"));
  window->adi.SetCaption(TextOf(source, "ADI"));
  window->finishkod.SetCaption(TextOf(source, "FINISHKOD"));
  window->marka.SetCaption(TextOf(source, "MARKA"));
  window->model.SetCaption(TextOf(source, "MODEL"));
  window->edindirim1.SetValue(Number(source, "IND1"));
  window->edindirim2.SetValue(Number(source, "IND2"));
  window->edindirim3.SetValue(Number(source, "IND3"));
  window->edindirim4.SetValue(Number(source, "IND4"));
  window->birimfiyat.SetValue(Number(source, "FIYAT"));
  // For a sales representative's customer type, OpenPrices gets false on the campaign list and
  // true on every other list.
  if (IsSalesRepresentative(context.sbilgi.MusteriTipi())) window->OpenPrices(kind != BasketSource::WithCampaign);
  WriteCaptions(*window, source, kind);
  return window;
}

void CountEquivalentsInStock(const BasketContext& context, std::int32_t stokno,
                             const std::shared_ptr<Tstokayarinti*>& alive) {
  // The session record is copied into a shared pointer and the connection is cloned, so the worker
  // holds neither of the main window's objects.
  std::shared_ptr<TSonucBilgisi> record(FreshCopy(context.sbilgi));
  Async([copy = std::shared_ptr<Connection>(context.bagc.Clone()), record, stokno] {
    const std::unique_ptr<MemTable> equivalents =
        LoadAsideOrNothing(copy, [&](TServerMethods1Client& proxy, MemTable& table) {
          AssignPacket(proxy.MuadilVer(FreshCopy(*record), stokno), table);
        });
    std::size_t inStock = 0;
    // The null check in the loop condition makes a failed or empty load count 0 instead of reading
    // a missing table.
    for (std::size_t row = 0; equivalents && row < equivalents->RecordCount(); ++row) {
      inStock += InStock(*equivalents, row) ? 1 : 0;
    }
    return inStock;
  })->Await([alive](std::size_t inStock) {
    // SepeteEkleAc clears the pointee once the modal dialog returns, so a count that arrives later
    // is dropped instead of written to a destroyed window.
    if (Tstokayarinti* window = *alive) window->SetEquivalentsInStock(inStock);
  });
}

void SepeteEkleAc(const BasketContext& context, const MemTable& source, BasketSource kind, std::int32_t stokno) {
  std::unique_ptr<Tstokayarinti> window = AddToBasketWindow(context, source, kind, stokno);
  // The status field is truncated to an int, while the remaining quantity stays a double.
  window->SetStock(static_cast<int>(Number(source, "DURUM")), Number(source, "KALAN"));
  const auto alive = std::make_shared<Tstokayarinti*>(window.get());
  CountEquivalentsInStock(context, stokno, alive);
  // ShowWindow returns only when the dialog closes, and alive is cleared right after, before any
  // return path, while the window still exists.
  const int result = TheDialogs().ShowWindow(*window);
  *alive = nullptr;
  // A request for equivalents overrides the result, so even OK sends nothing. The in-stock
  // equivalents are shown, and a part chosen there reopens this function with that list's table
  // and stock number on the same context.
  if (window->EquivalentsAsked()) {
    MuadilParcalarGoster(context.bagc, context.sbilgi, stokno, PartName(source, source.CurrentRow()), true,
                         [context](const MemTable& equivalent, BasketSource from, std::int32_t chosen) {
                           SepeteEkleAc(context, equivalent, from, chosen);
                         });
    return;
  }
  // Cancel or any result other than mrOk leaves the basket untouched.
  if (result != mrOk) return;
  // Quantity, price and the four rates come from the dialog, which the user may have edited; stock
  // number, barcode, name, VAT and K come from the record.
  SatirEkleGonder(
      context, source, window->adet.Value(), window->birimfiyat.Value(),
      {window->edindirim1.Value(), window->edindirim2.Value(), window->edindirim3.Value(), window->edindirim4.Value()});
}

void SatirEkleGonder(const BasketContext& context, const MemTable& source, double miktar, double fiyat,
                     const std::array<double, 4>& rates) {
  ServerCall call(context.bagc, 1);
  // When the call cannot open, nothing is sent and the basket is not reloaded.
  if (!call.Open()) return;
  const std::int32_t result = call.Proxy().SepetEkle2(
      FreshCopy(context.sbilgi), context.sbilgi.CARINO(), static_cast<std::int32_t>(Number(source, "STOK_STOKNO")),
      TextOf(source, "BARKOD"), TextOf(source, "ADI"), miktar, static_cast<std::int32_t>(Number(source, "KDV")), fiyat,
      rates[0], context.sbilgi.Sirano(), static_cast<std::int32_t>(Number(source, "K")), rates[1], rates[2], rates[3]);
  // Only a server result of 1 reloads the basket, and only when a reload is set.
  if (result == 1 && context.SepetiYenile) context.SepetiYenile();
}

}  // namespace zorvat
