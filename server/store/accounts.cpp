/*
 * Looks up users and accounts, decides which accounts a user may act for or see, and works out an
 * account's balance and overdue debt. FindOverdue reads the debits in due-date order and passes
 * them, with the total credit from FindBalance, to OverdueAfterPayments. Each query is a cached
 * statement from db.Prepare and is reset after reading, so it can be reused.
 */
#include "server/store/accounts.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "base/clock.h"
#include "base/formats.h"
#include "server/core/method_error.h"

namespace zorvat::server {

// coalesce turns a missing account or seller number into 0, matching the struct's defaults; no row
// gives an empty optional.
std::optional<User> FindUser(Database& db, std::int64_t sirano) {
  Statement& query = db.Prepare(
      "SELECT sirano, adi, tur, aktif, coalesce(carino, 0), coalesce(satici_no, 0) FROM kullanici WHERE sirano = ?1");
  query.BindAll(sirano);
  std::optional<User> user;
  if (query.Step()) {
    user = User{query.Int(0), std::string(query.Text(1)), static_cast<int>(query.Int(2)), query.Int(3) != 0, query.Int(4),
                query.Int(5)};
  }
  query.Reset();
  return user;
}

bool AccountExists(Database& db, std::int64_t carino) {
  Statement& query = db.Prepare("SELECT 1 FROM cari WHERE carino = ?1");
  query.BindAll(carino);
  const bool var = query.Step();
  query.Reset();
  return var;
}

// For a seller, his own carino is replaced by the query: he passes only when a cari row has this
// carino and his sellerNo.
void CheckMayActFor(Database& db, const User& user, std::int64_t carino) {
  if (!user.active) throw MethodError("Kullanıcı hesabınız aktif değil !");
  bool yetkili = user.carino == carino;
  if (user.Seller()) {
    Statement& query = db.Prepare("SELECT 1 FROM cari WHERE carino = ?1 AND satici_no = ?2");
    query.BindAll(carino, user.sellerNo);
    yetkili = query.Step();
    query.Reset();
  }
  if (!yetkili) throw MethodError(kNotHisAccount);
}

// A seller's visibility sets only sellerNo and a customer user's only carino; the other stays -1.
Visibility VisibilityOf(const std::optional<User>& user) {
  if (!user || !user->active) return {};
  if (user->Seller()) return {user->sellerNo, -1};
  return {-1, user->carino};
}

// Keeps the fraction of the day; OverdueAfterPayments floors it itself.
double Now() { return LocalDaySerial(std::chrono::system_clock::now()); }

// An aggregate always yields one row, so Step is not checked. With no movements the result is 0,
// 0, 0. Debit 150.40 and credit 100.15 give a balance of 50.25.
AccountBalance FindBalance(Database& db, std::int64_t carino) {
  Statement& query = db.Prepare(
      "SELECT yuvarla2(coalesce(sum(borc), 0)), yuvarla2(coalesce(sum(alacak), 0)) FROM cari_hareket "
      "WHERE carino = ?1");
  query.BindAll(carino);
  query.Step();
  AccountBalance bakiye{query.Double(0), query.Double(1), 0};
  query.Reset();
  bakiye.bakiye = Yuvarla2(bakiye.debit - bakiye.credit);
  return bakiye;
}

// Sorting by sirano after the due date makes debits with the same due date get paid in entry
// order.
Overdue FindOverdue(Database& db, std::int64_t carino, double today) {
  Statement& query = db.Prepare(
      "SELECT borc, vade_tarihi FROM cari_hareket WHERE carino = ?1 AND borc > 0 ORDER BY vade_tarihi, sirano");
  query.BindAll(carino);
  std::vector<DueDebit> debits;
  while (query.Step()) debits.push_back({query.Double(0), query.Double(1)});
  query.Reset();
  return OverdueAfterPayments(debits, FindBalance(db, carino).credit, today);
}

// Debits of 100 due on day 10 and 50 due on day 20, paid 120, on day 25.7: today is 25, the first
// debit is fully covered, and 30 of the second stays, so the result is amount 30 and oldestDay 5.
// A remainder under 0.005 counts as paid, and a debit due today is not overdue.
Overdue OverdueAfterPayments(std::span<const DueDebit> debits, double paid, double gun) {
  const double today = std::floor(gun);
  Overdue delay;
  for (const DueDebit& debit : debits) {
    const double covered = std::min(debit.amount, paid);
    paid -= covered;
    const double outstanding = debit.amount - covered;
    if (outstanding < 0.005 || debit.term >= today) continue;
    // The amount is still zero only at the first overdue debit, which in due order is the oldest.
    if (delay.amount == 0) delay.oldestDay = static_cast<int>(today - std::floor(debit.term));
    delay.amount = Yuvarla2(delay.amount + outstanding);
  }
  return delay;
}

}  // namespace zorvat::server
