// The basket: one per account, lines priced as the add dialog prices them, ticked lines
// for the next order; and the account's overdue warning shown above it.
#include <string>

#include "base/formats.h"
#include "server/core/pricing.h"
#include "server/methods/basket_lines.h"
#include "server/methods/methods.h"
#include "server/methods/stock_lists.h"
#include "server/store/accounts.h"

namespace zorvat::server {

namespace {

using namespace stock;

const ResultShape kBasket{
    {"SEC", SmallInt, "b.sec"},
    {"VERILISTARIHI", Date, "floor(b.verilis_tarihi)"},
    {"SIRANO", Integer, "b.sirano"},
    {"SIPARISNO", Integer, "0"},
    {"CARINO", Integer, "b.carino"},
    {"TARIH", Date, "floor(b.verilis_tarihi)"},
    {"AKTAR", SmallInt, "0"},
    {"STOKNO", Integer, "b.stokno"},
    {"BARKOD", String, "b.barkod"},
    FINISHKOD,
    OEMNO,
    {"STOKADI", String, "b.stokadi"},
    {"MIKTAR", Float, "b.miktar"},
    {"BIRIMFIYAT", Float, "b.birimfiyat"},
    {"TUTAR", Float, "b.tutar"},
    {"INDIRIMYAZI", String, "indirim_yazi(b.ind1, b.ind2, b.ind3, b.ind4)"},
    {"INDIRIMORANI1", Float, "b.ind1"},
    {"INDIRIMORANI2", Float, "b.ind2"},
    {"INDIRIMORANI3", Float, "b.ind3"},
    {"INDIRIMTUTAR", Float, "b.indirimtutar"},
    {"NETBIRIMFIYAT", Float, "b.netbirimfiyat"},
    {"KDV", Float, "b.kdv"},
    {"VERGITUTARI", Float, "b.vergitutari"},
    {"NETTUTAR", Float, "b.nettutar"},
    {"KUR", String, "'TL'"},
    {"KURTL", Float, "1.0"},
    {"VERENIDNO", Integer, "b.veren_id"},
    {"SAAT", Time, "b.verilis_tarihi - floor(b.verilis_tarihi)"},
    {"TESLIMID", Integer, "0"},
    {"KARGOID", Integer, "0"},
    {"ACIKLAMA", String, "b.aciklama"},
    {"IDNO", Integer, "0"},
    {"VERENSIRANO", Integer, "b.veren_id"},
    {"KDVLITUTAR", Float, "b.kdvlitutar"},
    {"VEREN", String, "coalesce(k.adi, '')"},
    {"CARIKOD", String, "c.carikod"},
    {"CARIADI", String, "c.cariadi"},
    OEM1,
    OEM2,
    OEM3,
    OEM4,
    DIGERADI,
    DPKOD,
    PKOD,
    STOK_STOKNO,
    URETICIKODU,
    MARKA,
    MODEL,
    ANAGRUP,
    OZELKOD,
    DURUM,
    KALAN,
    {"INDIRIMORANI4", Float, "b.ind4"},
};

void SepetVer2(MethodContext& call) {
  static const std::string sql = "SELECT " + kBasket.SelectList() +
                                 " FROM sepet b JOIN stok s ON s.stokno = b.stokno JOIN cari c ON c.carino = b.carino "
                                 "LEFT JOIN kullanici k ON k.sirano = b.veren_id WHERE b.carino = ?1 ORDER BY b.sirano";
  Statement& query = call.Db().Prepare(sql);
  query.BindAll(call.Integer("carino"));
  call.ReturnTable(query, kBasket.Columns());
}

// The overdue sentence when debits are unpaid past their due date, then the dealer's own
// warning for the account; empty when there is neither.
void CariVadeGunGecmismiBul(MethodContext& call) {
  Database& db = call.Db();
  const std::int32_t carino = call.Integer("carino");
  std::string warning;
  const Overdue delay = FindOverdue(db, carino, Now());
  if (delay.amount > 0) {
    warning = "Vadesi geçmiş bakiyeniz " + FormatFloat(MoneyFormat, delay.amount, TurkishSeparators) +
              " TL (en eski borç " + std::to_string(delay.oldestDay) + " gün gecikmiş). Lütfen ödemenizi yapınız.";
  }
  Statement& query = db.Prepare("SELECT uyari FROM cari WHERE carino = ?1");
  query.BindAll(carino);
  if (query.Step() && !query.Text(0).empty()) warning += (warning.empty() ? "" : " ") + std::string(query.Text(0));
  query.Reset();
  call.ReturnText(warning);
}

// What a line's sender asks for: quantity, and for a representative also price and rates.
struct Request {
  double miktar;
  double fiyat;
  Rates rates;
};

Request ReadRequest(const MethodContext& call) {
  return {call.Double("miktar"),
          call.Double("fiyat"),
          {call.Double("ind1"), call.Double("ind2"), call.Double("ind3"), call.Double("ind4")}};
}

// A price a representative gives is not negative and at most a billion, a rate at most
// 100: larger numbers are typing errors, and their amounts would overflow what a basket
// line can show. The quantity is bounded for everyone.
bool ValidRequest(const Request& request, bool satici) {
  if (!ValidQuantity(request.miktar)) return false;
  if (!satici) return true;
  if (request.fiyat < 0 || request.fiyat > 1e9) return false;
  for (double oran : request.rates) {
    if (oran > 100) return false;
  }
  return true;
}

// Adds a ticked line; 1 when added, 0 when the account, the giver or the stock item is
// unknown, or the quantity or price is out of bounds. A customer's line takes the
// catalogue's price for his account; a representative's line the price and rates he gave.
void SepetEkle2(MethodContext& call) {
  Database& db = call.Db();
  Transaction transaction(db);
  const Request request = ReadRequest(call);
  const std::optional<User> giver = CheckGiver(call);
  const std::int32_t carino = call.Integer("carino");
  const std::optional<StockPrice> stock = giver ? FindStockPrice(db, call.Integer("stokno"), carino) : std::nullopt;
  if (!stock || !ValidRequest(request, giver->Seller())) return call.ReturnInteger(0);
  const LinePrice price = giver->Seller() ? LinePrice{request.fiyat, request.rates} : stock->accountPrice;
  AddBasketLine(db, carino, *stock, request.miktar, price, giver->sirano);
  transaction.Commit();
  call.ReturnInteger(1);
}

// Changes the quantity of a line (_sepetsirano) of the account; a
// representative also sets its price and rates. 1 when changed, 0 when the line, the
// account or the giver is unknown or the quantity or price is out of bounds.
void SepetGuncelle2(MethodContext& call) {
  Database& db = call.Db();
  Transaction transaction(db);
  const Request request = ReadRequest(call);
  const std::optional<User> giver = CheckGiver(call);
  if (!giver || !ValidRequest(request, giver->Seller())) return call.ReturnInteger(0);
  Statement& line =
      db.Prepare("SELECT birimfiyat, ind1, ind2, ind3, ind4, kdv FROM sepet WHERE sirano = ?1 AND carino = ?2");
  line.BindAll(call.Integer("_sepetsirano"), call.Integer("carino"));
  if (!line.Step()) {
    line.Reset();
    return call.ReturnInteger(0);
  }
  const double fiyat = giver->Seller() ? request.fiyat : line.Double(0);
  const Rates rates =
      giver->Seller() ? request.rates : Rates{line.Double(1), line.Double(2), line.Double(3), line.Double(4)};
  const double kdv = line.Double(5);
  line.Reset();
  Statement& update = db.Prepare(
      "UPDATE sepet SET miktar = ?2, birimfiyat = ?3, ind1 = ?4, ind2 = ?5, ind3 = ?6, ind4 = ?7, tutar = ?8, "
      "indirimtutar = ?9, nettutar = ?10, netbirimfiyat = ?11, vergitutari = ?12, kdvlitutar = ?13 "
      "WHERE sirano = ?1");
  update.BindAll(call.Integer("_sepetsirano"), request.miktar, fiyat, rates[0], rates[1], rates[2], rates[3]);
  WriteLine(update, 8, ComputeLine(request.miktar, fiyat, rates, kdv));
  transaction.Commit();
  call.ReturnInteger(1);
}

// Ticks (secim not 0) or unticks a line of an account the session's user acts for; an
// unknown line, or one of another account, changes nothing. Who acts for which account is
// read in the write's own transaction and is part of the write, so a change that comes
// after the call's check (the account given to another representative, the user made
// inactive) cannot let the tick reach a line that is no longer his.
void SepetSecimGuncelle(MethodContext& call) {
  Database& db = call.Db();
  Transaction transaction(db);
  const Visibility his = VisibilityOf(FindUser(db, call.SessionUser().sirano));
  db.Prepare(
        "UPDATE sepet SET sec = ?2 WHERE sirano = ?1 AND carino IN "
        "(SELECT c.carino FROM cari c WHERE c.satici_no = ?3 OR c.carino = ?4)")
      .BindAll(call.Integer("sirano"), call.Integer("secim") != 0 ? 1 : 0, his.sellerNo, his.carino)
      .Run();
  transaction.Commit();
}

// The session's user acting for the session's account, for deleting; false when either is
// unknown.
bool SessionAuthorised(MethodContext& call) {
  Database& db = call.Db();
  const TSonucBilgisi& bilgi = call.Record("bilgi");
  const std::optional<User> user = FindUser(db, bilgi.Sirano());
  if (!user || !AccountExists(db, bilgi.CARINO())) return false;
  CheckMayActFor(db, *user, bilgi.CARINO());
  return true;
}

// Deletes a line of the session's account; answers how many lines went (0 or 1).
void SepetSatirSil(MethodContext& call) {
  Database& db = call.Db();
  Transaction transaction(db);
  if (!SessionAuthorised(call)) return call.ReturnInteger(0);
  db.Prepare("DELETE FROM sepet WHERE sirano = ?1 AND carino = ?2")
      .BindAll(call.Integer("satirno"), call.Record("bilgi").CARINO())
      .Run();
  const int deleted = db.Changes();
  transaction.Commit();
  call.ReturnInteger(deleted);
}

// Empties the session's account's basket; answers how many lines went.
void SepetHepsiniSil(MethodContext& call) {
  Database& db = call.Db();
  Transaction transaction(db);
  if (!SessionAuthorised(call)) return call.ReturnInteger(0);
  db.Prepare("DELETE FROM sepet WHERE carino = ?1").BindAll(call.Record("bilgi").CARINO()).Run();
  const int deleted = db.Changes();
  transaction.Commit();
  call.ReturnInteger(deleted);
}

}  // namespace

void RegisterBasketMethods(MethodRegistry& registry) {
  registry.Add("SepetVer2", SepetVer2);
  registry.Add("CariVadeGunGecmismiBul", CariVadeGunGecmismiBul);
  registry.Add("SepetEkle2", SepetEkle2);
  registry.Add("SepetGuncelle2", SepetGuncelle2);
  registry.Add("SepetSecimGuncelle", SepetSecimGuncelle);
  registry.Add("SepetSatirSil", SepetSatirSil);
  registry.Add("SepetHepsiniSil", SepetHepsiniSil);
}

}  // namespace zorvat::server
