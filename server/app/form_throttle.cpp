#include "server/app/form_throttle.h"

#include <ctime>

namespace zorvat::server {

namespace {

using SystemClock = std::chrono::system_clock;

// A time as erisim_istegi.zaman keeps it: UTC, "2026-01-02 13:04:05", the form of SQLite's
// datetime(), so the table's older rows compare with it.
std::string ZamanText(SystemClock::time_point when) {
  const std::time_t seconds = SystemClock::to_time_t(when);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[24];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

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

std::int64_t RequestsOfTheLastDay(Database& db, SystemClock::time_point now) {
  return Count(
      db.Prepare("SELECT count(*) FROM erisim_istegi WHERE zaman > ?1").BindAll(ZamanText(now - std::chrono::days(1))));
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
  const SystemClock::time_point now = SystemClock::now();
  if (RequestsOfTheLastDay(db, now) >= kRequestsPerDay) {
    return "Bugün çok sayıda istek alındı; lütfen yarın tekrar deneyiniz.";
  }
  db.Prepare("INSERT INTO erisim_istegi(bilgisayar_id, alanlar, zaman) VALUES(?1, ?2, ?3)")
      .BindAll(computerId, fields, ZamanText(now))
      .Run();
  transaction.Commit();
  return std::nullopt;
}

}  // namespace zorvat::server
