// Changes to an open order balance: closing it, setting a new balance, and changing the
// line's price and discount. Each acts on one open line of an order of an account the
// session's user may act for, and answers 1 when it changed the line.
#include <optional>
#include <string>

#include "server/core/pricing.h"
#include "server/methods/methods.h"
#include "server/store/accounts.h"

namespace zorvat::server {

namespace {

// The largest balance and price a line takes: larger numbers are typing errors, and their
// amounts would overflow what a line can show.
constexpr double kLargestBalance = 100000;
constexpr double kLargestPrice = 1e9;

struct OpenLine {
  std::int64_t sirano = 0;
  double miktar = 0;
  double delivered = 0;
  double remaining = 0;
  double unitPrice = 0;
  Rates rates{};
  double kdv = 0;
};

// An unknown user or line is an error, so the window does not report a change that did not
// happen.
User SessionUser(MethodContext& call) {
  const std::optional<User> user = FindUser(call.Db(), call.Record("k").Sirano());
  if (!user) throw MethodError("Kullanıcı bulunamadı !");
  return *user;
}

// The order line named by both of its numbers, after checking that the user may act for
// its account.
OpenLine FindLine(MethodContext& call, const User& user) {
  Database& db = call.Db();
  Statement& query = db.Prepare(
      "SELECT ss.sirano, ss.miktar, ss.teslim_edilen, ss.kalan, ss.birimfiyat, ss.ind1, ss.ind2, ss.ind3, ss.ind4, "
      "ss.kdv, o.carino FROM siparis_satir ss JOIN siparis o ON o.idno = ss.idno "
      "WHERE ss.sirano = ?1 AND ss.sepet_sirano = ?2");
  query.BindAll(call.Integer("siparissirano"), call.Integer("sepetsirano"));
  if (!query.Step()) {
    query.Reset();
    throw MethodError("Sipariş satırı bulunamadı !");
  }
  OpenLine line;
  line.sirano = query.Int(0);
  line.miktar = query.Double(1);
  line.delivered = query.Double(2);
  line.remaining = query.Double(3);
  line.unitPrice = query.Double(4);
  line.rates = {query.Double(5), query.Double(6), query.Double(7), query.Double(8)};
  line.kdv = query.Double(9);
  const std::int64_t carino = query.Int(10);
  query.Reset();
  CheckMayActFor(db, user, carino);
  return line;
}

void MustBeOpen(const OpenLine& line) {
  if (line.remaining <= 0) throw MethodError("Bu sipariş satırının açık bakiyesi yok !");
}

// The line's quantity, price, rates and amounts as computed for the basket.
void WriteLine(Database& db, std::int64_t sirano, double miktar, double fiyat, const Rates& rates, double kdv) {
  const LineAmounts t = ComputeLine(miktar, fiyat, rates, kdv);
  db.Prepare(
        "UPDATE siparis_satir SET miktar = ?2, birimfiyat = ?3, ind1 = ?4, ind2 = ?5, ind3 = ?6, ind4 = ?7, "
        "tutar = ?8, indirimtutar = ?9, nettutar = ?10, netbirimfiyat = ?11, vergitutari = ?12, kdvlitutar = ?13 "
        "WHERE sirano = ?1")
      .BindAll(sirano, miktar, fiyat, rates[0], rates[1], rates[2], rates[3], t.amount, t.discountAmount, t.netAmount,
               t.netUnitPrice, t.taxAmount, t.amountWithVat)
      .Run();
}

// Nothing more is to be delivered. A line already closed stays as it is (answer 0).
void BakiyeDuzenle(MethodContext& call) {
  Database& db = call.Db();
  Transaction transaction(db);
  const OpenLine line = FindLine(call, SessionUser(call));
  if (line.remaining <= 0) return call.ReturnInteger(0);
  db.Prepare("UPDATE siparis_satir SET kalan = 0 WHERE sirano = ?1").BindAll(line.sirano).Run();
  transaction.Commit();
  call.ReturnInteger(1);
}

// The balance becomes the new one (the client sends it as both quantity and balance). A
// balance above what is left of the order means the customer wants more: the ordered
// quantity grows to what was delivered plus the new balance, and its amounts with it.
void BakiyeDegistir(MethodContext& call) {
  const double bakiye = call.Double("Bakiye");
  if (!(bakiye > 0)) throw MethodError("Yeni bakiye 0'dan büyük olmalıdır !");
  if (bakiye > kLargestBalance) throw MethodError("Yeni bakiye en çok 100.000 olabilir !");
  Database& db = call.Db();
  Transaction transaction(db);
  const OpenLine line = FindLine(call, SessionUser(call));
  MustBeOpen(line);
  if (line.delivered + bakiye > line.miktar) {
    WriteLine(db, line.sirano, line.delivered + bakiye, line.unitPrice, line.rates, line.kdv);
  }
  db.Prepare("UPDATE siparis_satir SET kalan = ?2 WHERE sirano = ?1").BindAll(line.sirano, bakiye).Run();
  transaction.Commit();
  call.ReturnInteger(1);
}

// Only a representative with price rights changes prices. The line gets the price and the
// first discount rate of the price dialog and keeps its other rates, so it costs what the
// dialog showed; its first price stays. A dialog confirmed unchanged changes nothing
// (answer 0): the line's amounts are not even computed again.
void BakiyeFiyatDegistir(MethodContext& call) {
  const double fiyat = call.Double("fiyat");
  const double oran = call.Double("ind");
  if (fiyat < 0 || fiyat > kLargestPrice) throw MethodError("Fiyat 0 ile 1.000.000.000 arasında olmalıdır !");
  if (oran < 0 || oran > 100) throw MethodError("İndirim oranı 0 ile 100 arasında olmalıdır !");
  Database& db = call.Db();
  Transaction transaction(db);
  const User user = SessionUser(call);
  if (user.kind != 2) throw MethodError("Fiyat değiştirme yetkiniz yok !");
  const OpenLine line = FindLine(call, user);
  MustBeOpen(line);
  if (fiyat == line.unitPrice && oran == line.rates[0]) return call.ReturnInteger(0);
  Rates rates = line.rates;
  rates[0] = oran;
  WriteLine(db, line.sirano, line.miktar, fiyat, rates, line.kdv);
  transaction.Commit();
  call.ReturnInteger(1);
}

}  // namespace

void RegisterOrderBalanceMethods(MethodRegistry& registry) {
  registry.Add("BakiyeDuzenle", BakiyeDuzenle);
  registry.Add("BakiyeDegistir", BakiyeDegistir);
  registry.Add("BakiyeFiyatDegistir", BakiyeFiyatDegistir);
}

}  // namespace zorvat::server
