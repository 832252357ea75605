#include "server/app/form_throttle.h"

namespace zorvat::server {

namespace {

std::int64_t Count(Statement& query) {
  query.Step();
  const std::int64_t count = query.Int(0);
  query.Reset();
  return count;
}

// A computer's requests wait until the dealer registers it; afterwards it needs none.
std::int64_t WaitingRequests(Database& db, const std::string& computerId) {
  return Count(db.Prepare("SELECT count(*) FROM erisim_istegi WHERE bilgisayar_id = ?1 "
                          "AND NOT EXISTS (SELECT 1 FROM kullanici WHERE bilgisayar_id = ?1)")
                   .BindAll(computerId));
}

std::int64_t RequestsOfTheLastDay(Database& db) {
  return Count(db.Prepare("SELECT count(*) FROM erisim_istegi WHERE zaman > datetime('now', '-1 day')"));
}

}  // namespace

bool FormThrottle::Admit(const std::string& address, Clock::time_point now) {
  std::lock_guard lock(guard_);
  std::erase_if(posts_, [now](const auto& entry) { return now - entry.second.since >= kPeriod; });
  Posts& posts = posts_[address];
  if (posts.count >= kPostsPerAddress) return false;
  if (posts.count == 0) posts.since = now;
  ++posts.count;
  return true;
}

std::optional<std::string> StoreAccessRequest(Database& db, const std::string& computerId, const std::string& fields) {
  // The counts and the insert in one transaction, so requests posted together are counted
  // one after another.
  Transaction transaction(db);
  if (WaitingRequests(db, computerId) >= kWaitingRequestsPerComputer) {
    return "Bu bilgisayar için daha önce gönderilmiş istekleriniz değerlendirilmeyi bekliyor; satış temsilciniz "
           "sizinle iletişime geçecektir.";
  }
  if (RequestsOfTheLastDay(db) >= kRequestsPerDay) {
    return "Bugün çok sayıda istek alındı; lütfen yarın tekrar deneyiniz.";
  }
  db.Prepare("INSERT INTO erisim_istegi(bilgisayar_id, alanlar) VALUES(?1, ?2)").BindAll(computerId, fields).Run();
  transaction.Commit();
  return std::nullopt;
}

}  // namespace zorvat::server
