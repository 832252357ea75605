/*
 * Account lookups and checks, each reading through a prepared statement that is bound with
 * BindAll, stepped and reset before the function returns. FindUser, CheckMayActFor and
 * VisibilityOf decide whom a user may act for and see; CheckMayActFor throws MethodError on
 * refusal. FindBalance totals an account's movements. FindOverdue hands the account's debits and
 * its alacak total to OverdueAfterPayments.
 */
#include "server/accounts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/formats.h"
#include "server/method_context.h"

namespace zorvat::server {

// coalesce turns a null carino or satici_no into 0. An unknown sirano gives an empty optional.
std::optional<User> FindUser(Database& db, std::int64_t sirano) {
  Statement& sorgu = db.Prepare(
      "SELECT sirano, tur, aktif, coalesce(carino, 0), coalesce(satici_no, 0) FROM kullanici WHERE sirano = ?1");
  sorgu.BindAll(sirano);
  std::optional<User> kullanici;
  if (sorgu.Step()) {
    kullanici = User{sorgu.Int(0), static_cast<int>(sorgu.Int(1)), sorgu.Int(2) != 0, sorgu.Int(3), sorgu.Int(4)};
  }
  sorgu.Reset();
  return kullanici;
}

bool AccountExists(Database& db, std::int64_t carino) {
  Statement& sorgu = db.Prepare("SELECT 1 FROM cari WHERE carino = ?1");
  sorgu.BindAll(carino);
  const bool var = sorgu.Step();
  sorgu.Reset();
  return var;
}

// An inactive user fails first. For a user whose Satici() holds, only the query decides, by
// whether the account's satici_no is theirs; the own-carino match is overridden. Any other user
// may act only for their own carino.
void CheckMayActFor(Database& db, const User& kullanici, std::int64_t carino) {
  if (!kullanici.aktif) throw MethodError("Kullanıcı hesabınız aktif değil !");
  bool yetkili = kullanici.carino == carino;
  if (kullanici.Satici()) {
    Statement& sorgu = db.Prepare("SELECT 1 FROM cari WHERE carino = ?1 AND satici_no = ?2");
    sorgu.BindAll(carino, kullanici.saticiNo);
    yetkili = sorgu.Step();
    sorgu.Reset();
  }
  if (!yetkili) throw MethodError("Bu cari hesapta işlem yetkiniz yok !");
}

// No user, or an inactive one, gets a default Visibility. A Satici gets its saticiNo with -1 in
// the second place; others get -1 and their carino.
Visibility VisibilityOf(const std::optional<User>& kullanici) {
  if (!kullanici || !kullanici->aktif) return {};
  if (kullanici->Satici()) return {kullanici->saticiNo, -1};
  return {-1, kullanici->carino};
}

double Now(Database& db) {
  // julianday with 'localtime' gives local time as a fractional day count. The constant shifts its
  // origin, so the whole part counts days and the fraction is the time of day.
  Statement& sorgu = db.Prepare("SELECT julianday('now', 'localtime') - 2415018.5");
  sorgu.Step();
  const double simdi = sorgu.Double(0);
  sorgu.Reset();
  return simdi;
}

// Both sums fall back to 0 for an account without movements. The difference goes through Yuvarla2
// again, e.g. borc 100.10 and alacak 40.05 give 60.05 before it.
AccountBalance FindBalance(Database& db, std::int64_t carino) {
  Statement& sorgu = db.Prepare(
      "SELECT yuvarla2(coalesce(sum(borc), 0)), yuvarla2(coalesce(sum(alacak), 0)) FROM cari_hareket "
      "WHERE carino = ?1");
  sorgu.BindAll(carino);
  sorgu.Step();
  AccountBalance bakiye{sorgu.Double(0), sorgu.Double(1), 0};
  sorgu.Reset();
  bakiye.bakiye = Yuvarla2(bakiye.borc - bakiye.alacak);
  return bakiye;
}

Overdue FindOverdue(Database& db, std::int64_t carino, double bugun) {
  // Debits come earliest due date first, with sirano breaking ties. The whole alacak total then
  // pays them off in that order.
  Statement& sorgu = db.Prepare(
      "SELECT borc, vade_tarihi FROM cari_hareket WHERE carino = ?1 AND borc > 0 ORDER BY vade_tarihi, sirano");
  sorgu.BindAll(carino);
  std::vector<DueDebit> borclar;
  while (sorgu.Step()) borclar.push_back({sorgu.Double(0), sorgu.Double(1)});
  sorgu.Reset();
  return OverdueAfterPayments(borclar, FindBalance(db, carino).alacak, bugun);
}

// Payments cover debits in the given order. Example: debits 100 due on day 10 and 50 due on day
// 20, odenen 120, gun 25.7. The first debit is covered and the second lacks 30, so tutar is 30 and
// enEskiGun is 25 - 20 = 5.
Overdue OverdueAfterPayments(std::span<const DueDebit> borclar, double odenen, double gun) {
  const double bugun = std::floor(gun);
  Overdue gecikme;
  for (const DueDebit& borc : borclar) {
    const double karsilanan = std::min(borc.tutar, odenen);
    odenen -= karsilanan;
    const double acik = borc.tutar - karsilanan;
    // A leftover under 0.005 counts as covered, and a debit due today or later is not overdue.
    if (acik < 0.005 || borc.vade >= bugun) continue;
    // Only the first overdue debit sets enEskiGun; with input in due order, that is the oldest
    // one.
    if (gecikme.tutar == 0) gecikme.enEskiGun = static_cast<int>(bugun - std::floor(borc.vade));
    gecikme.tutar = Yuvarla2(gecikme.tutar + acik);
  }
  return gecikme;
}

}  // namespace zorvat::server
