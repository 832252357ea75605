// Basket lines as every way into the basket makes them: the add dialog's one line, the order
// pad's list and an earlier order again. A line is priced from the catalogue and the
// account, its amounts are the add dialog's, and it starts ticked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/core/pricing.h"
#include "server/methods/method_context.h"
#include "server/store/accounts.h"

namespace zorvat::server {

// The unit price and the chained rates of a line.
struct LinePrice {
  double fiyat = 0;
  Rates rates{};
};

// A stock item as a new basket line takes it, with its price for one account.
struct StockPrice {
  std::int64_t stokno = 0;
  std::string barkod;
  std::string adi;
  double kdv = 0;
  bool campaign = false;
  int durum = 0;
  // The campaign price without rates, or the list price with the account's rates.
  LinePrice accountPrice;

  // Not "Yok" (durum 0): the dealer has none to sell.
  bool Available() const { return durum != 0; }
};

// None when the item or the account is unknown.
std::optional<StockPrice> FindStockPrice(Database& db, std::int64_t stokno, std::int64_t carino);

// A quantity is above 0 and at most 100,000: a larger one is a typing error, and its
// amounts would overflow what a basket line can show.
bool ValidQuantity(double miktar);

// The giver (verenid), who acts for the account (carino); nullopt when one of them is
// unknown, MethodError when he may not act for that account. Read in the write's own
// transaction, so the line goes in only while he may still act for the account.
std::optional<User> CheckGiver(MethodContext& call);

// Binds the line's amounts to the six parameters from ?first on and runs the statement.
void WriteLine(Statement& command, int first, const LineAmounts& amounts);

// A new ticked line of the account's basket, given by verenid now, with the add dialog's
// amounts for that price.
void AddBasketLine(Database& db, std::int64_t carino, const StockPrice& stock, double miktar, const LinePrice& price,
                   std::int64_t verenid);

}  // namespace zorvat::server
