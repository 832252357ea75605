/*
 * Builds basket lines. FindStockPrice prices an item for an account, CheckGiver confirms who acts
 * for the account, and AddBasketLine inserts the row, with WriteLine binding the computed amounts
 * to its last six parameters. FindStockPrice resets its prepared query before returning, so the
 * next call can bind it again.
 */
#include "server/methods/basket_lines.h"

namespace zorvat::server {

std::optional<StockPrice> FindStockPrice(Database& db, std::int64_t stokno, std::int64_t carino) {
  // The join and the WHERE each need a match, so an unknown item or an unknown account gives no
  // row and an empty result.
  Statement& query = db.Prepare(
      "SELECT s.barkod, s.adi, s.kdv, s.kampanya, s.durum, s.kampfiyat, s.listefiyat, c.ind1, c.ind2, c.ind3, c.ind4 "
      "FROM stok s JOIN cari c ON c.carino = ?2 WHERE s.stokno = ?1");
  query.BindAll(stokno, carino);
  std::optional<StockPrice> stock;
  if (query.Step()) {
    // A campaign item takes kampfiyat with empty rates; any other takes listefiyat with the
    // account's four ind rates.
    const bool campaign = query.Int(3) != 0;
    const LinePrice accountPrice =
        campaign ? LinePrice{query.Double(5), {}}
                 : LinePrice{query.Double(6), {query.Double(7), query.Double(8), query.Double(9), query.Double(10)}};
    stock = StockPrice{stokno,
                       std::string(query.Text(0)),
                       std::string(query.Text(1)),
                       query.Double(2),
                       campaign,
                       static_cast<int>(query.Int(4)),
                       accountPrice};
  }
  query.Reset();
  return stock;
}

bool ValidQuantity(double miktar) { return miktar > 0 && miktar <= 100000; }

std::optional<User> CheckGiver(MethodContext& call) {
  Database& db = call.Db();
  std::optional<User> giver = FindUser(db, call.Integer("verenid"));
  // Both must exist before CheckMayActFor is asked; carino is read from the call each time it is
  // needed.
  if (!giver || !AccountExists(db, call.Integer("carino"))) return std::nullopt;
  CheckMayActFor(db, *giver, call.Integer("carino"));
  return giver;
}

void WriteLine(Statement& command, int first, const LineAmounts& amounts) {
  // The six amounts fill consecutive parameters from first; AddBasketLine passes 15, filling ?15
  // to ?20.
  command.Bind(first, amounts.amount)
      .Bind(first + 1, amounts.discountAmount)
      .Bind(first + 2, amounts.netAmount)
      .Bind(first + 3, amounts.netUnitPrice)
      .Bind(first + 4, amounts.taxAmount)
      .Bind(first + 5, amounts.amountWithVat)
      .Run();
}

void AddBasketLine(Database& db, std::int64_t carino, const StockPrice& stock, double miktar, const LinePrice& price,
                   std::int64_t verenid) {
  Statement& add = db.Prepare(
      "INSERT INTO sepet(carino, stokno, barkod, stokadi, miktar, birimfiyat, ind1, ind2, ind3, ind4, kdv, kampanya, "
      "verilis_tarihi, veren_id, tutar, indirimtutar, nettutar, netbirimfiyat, vergitutari, kdvlitutar) "
      "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20)");
  const Rates& rates = price.rates;
  // Fourteen values fill ?1 to ?14; the campaign flag is stored as 0 or 1 and the giving time as
  // Now().
  add.BindAll(carino, stock.stokno, stock.barkod, stock.adi, miktar, price.fiyat, rates[0], rates[1], rates[2],
              rates[3], stock.kdv, static_cast<int>(stock.campaign), Now(), verenid);
  // Amounts come from the price passed in, not from stock.accountPrice, together with quantity,
  // rates and kdv.
  WriteLine(add, 15, ComputeLine(miktar, price.fiyat, rates, stock.kdv));
}

}  // namespace zorvat::server
