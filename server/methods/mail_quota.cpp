/*
 * Counts the computer's rows in posta from the last day and refuses further mail once kMailsPerDay
 * is reached.
 */
#include "server/methods/mail_quota.h"

#include <string>

#include "server/core/method_error.h"
#include "server/store/accounts.h"

namespace zorvat::server {

void CheckMailQuota(Database& db, std::string_view computerId) {
  Statement& query = db.Prepare("SELECT count(*) FROM posta WHERE bilgisayar_id = ?1 AND zaman > ?2");
  // 1.0 is the quota's 24 hours in Now()'s unit.
  query.BindAll(computerId, Now() - 1.0);
  query.Step();
  const std::int64_t sent = query.Int(0);
  query.Reset();
  // With 20 earlier mails the 21st throws; nothing here writes to posta.
  if (sent >= kMailsPerDay) {
    throw MethodError("Bir günde en çok " + std::to_string(kMailsPerDay) +
                      " ileti gönderilebilir; iletiniz kaydedilmedi. Lütfen yarın tekrar deneyiniz.");
  }
}

}  // namespace zorvat::server
