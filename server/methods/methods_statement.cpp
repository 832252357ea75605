// The account statement, and the account's status as the card payment page shows it.
#include <cmath>
#include <string>

#include "server/documents/document_format.h"
#include "server/methods/methods.h"
#include "server/methods/result_shape.h"
#include "server/store/accounts.h"

namespace zorvat::server {

namespace {

using enum FieldType;

// A movement `h` with the balance after it (bakiye). The client computes the running
// balance and its side itself; the server sends the same, so any other reader of the
// statement gets them too. "B": owed by the customer, "A": owed to him.
const ResultShape kStatement{
    {"CARINO", Integer, "h.carino"},
    {"TARIH", Date, "floor(h.tarih)"},
    {"TURADI", String, "h.tur"},
    {"EVRAK", String, "h.evrak_no"},
    {"BORC", Float, "h.borc"},
    {"ALACAK", Float, "h.alacak"},
    {"KUR", String, "h.kur"},
    {"BAKIYE", Float, "h.bakiye"},
    {"D", String, "CASE WHEN h.bakiye > 0 THEN 'B' WHEN h.bakiye < 0 THEN 'A' ELSE ' ' END"},
    // The invoice or the collection behind the row; 0 for an opening balance.
    {"IDNO", Integer, "coalesce(h.fatura_idno, h.tahsilat_idno, 0)"},
    {"ACIKLAMA", String, "h.aciklama"},
};

// In date order, as the running balance is computed.
void CariEkstreVer(MethodContext& call) {
  static const std::string sql =
      "WITH h AS (SELECT *, yuvarla2(sum(borc - alacak) OVER (ORDER BY tarih, sirano)) AS bakiye "
      "FROM cari_hareket WHERE carino = ?1) SELECT " +
      kStatement.SelectList() + " FROM h ORDER BY h.tarih, h.sirano";
  Statement& query = call.Db().Prepare(sql);
  query.BindAll(call.Integer("carino"));
  call.ReturnTable(query, kStatement.Columns());
}

// "Bakiye: 1.234,56 TL Borç; vadesi geçmiş: 500,00 TL". The page needs a text: an unknown
// account is an error.
void CariDurumVer(MethodContext& call) {
  Database& db = call.Db();
  const std::int32_t carino = call.Integer("carino");
  if (!AccountExists(db, carino)) throw MethodError("Cari hesap bulunamadı: " + std::to_string(carino));
  const AccountBalance bakiye = FindBalance(db, carino);
  std::string state = "Bakiye: " + MoneyText(std::abs(bakiye.bakiye)) + " TL";
  if (bakiye.bakiye > 0) state += " Borç";
  if (bakiye.bakiye < 0) state += " Alacak";
  const Overdue delay = FindOverdue(db, carino, Now());
  if (delay.amount > 0) state += "; vadesi geçmiş: " + MoneyText(delay.amount) + " TL";
  call.ReturnText(state);
}

}  // namespace

void RegisterStatementMethods(MethodRegistry& registry) {
  registry.Add("CariEkstreVer", CariEkstreVer);
  registry.Add("CariDurumVer", CariDurumVer);
}

}  // namespace zorvat::server
