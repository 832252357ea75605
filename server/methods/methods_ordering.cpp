// Sending an order: the delivery states, cargo types and carriers to choose from, and the
// order made of the basket's ticked lines.
#include <optional>
#include <string>
#include <string_view>

#include "server/methods/methods.h"
#include "server/methods/result_shape.h"
#include "server/store/accounts.h"

namespace zorvat::server {

namespace {

using enum FieldType;

// Read by position: the key, then the name.
const ResultShape kKeyName{{"SIRANO", Integer, "kod"}, {"ADI", String, "adi"}};

void TeslimVer(MethodContext& call) {
  Statement& query = call.Db().Prepare("SELECT " + kKeyName.SelectList() + " FROM teslim_durumu ORDER BY kod");
  call.ReturnTable(query, kKeyName.Columns());
}

void KargoVer(MethodContext& call) {
  Statement& query = call.Db().Prepare("SELECT " + kKeyName.SelectList() + " FROM kargo_turu ORDER BY kod");
  call.ReturnTable(query, kKeyName.Columns());
}

const ResultShape kCarriers{{"SIRANO", Integer, "sirano"}, {"ADI", String, "adi"}, {"UYARI", String, "uyari"}};

// The carriers of one cargo type.
void KargolarVer(MethodContext& call) {
  Statement& query =
      call.Db().Prepare("SELECT " + kCarriers.SelectList() + " FROM kargo WHERE kargo_turu = ?1 ORDER BY sirano");
  query.BindAll(call.Integer("gn"));
  call.ReturnTable(query, kCarriers.Columns());
}

template <class... Values>
bool Var(Database& db, std::string_view sql, const Values&... values) {
  Statement& query = db.Prepare(sql);
  query.BindAll(values...);
  const bool var = query.Step();
  query.Reset();
  return var;
}

// The choices of the order exist, and the carrier is one of the chosen cargo type.
bool ChoicesValid(Database& db, std::int32_t delivery, std::int32_t cargoKind, std::int32_t kargo) {
  return Var(db, "SELECT 1 FROM teslim_durumu WHERE kod = ?1", delivery) &&
         Var(db, "SELECT 1 FROM kargo WHERE sirano = ?1 AND kargo_turu = ?2", kargo, cargoKind);
}

// The ticked lines of the account's basket become one order, state "Alındı", and leave
// the basket, all at once. False when nothing is ticked or an account, a user, a delivery
// state, a cargo type or a carrier is unknown.
void SiparisKaydet(MethodContext& call) {
  const std::int32_t carino = call.Integer("_carino");
  const std::int32_t delivery = call.Integer("_teslim");
  const std::int32_t cargoKind = call.Integer("_kargo");
  const std::string& note = call.Text("_aciklama");
  const std::int32_t kargo = call.Integer("_kargoyeni");
  Database& db = call.Db();
  Transaction transaction(db);
  const std::optional<User> giver = FindUser(db, call.Integer("_verenid"));
  if (!giver || !AccountExists(db, carino) || !ChoicesValid(db, delivery, cargoKind, kargo))
    return call.ReturnBoolean(false);
  CheckMayActFor(db, *giver, carino);
  if (!Var(db, "SELECT 1 FROM sepet WHERE carino = ?1 AND sec = 1", carino)) return call.ReturnBoolean(false);

  const std::int64_t idno =
      InsertedKey(db.Prepare("INSERT INTO siparis(carino, tarih, durum, veren_id, teslim, kargo_turu, kargo, aciklama) "
                             "VALUES(?1, ?2, 2, ?3, ?4, ?5, ?6, ?7) RETURNING idno")
                      .BindAll(carino, Now(), giver->sirano, delivery, cargoKind, kargo, note));
  db.Prepare(
        "INSERT INTO siparis_satir(idno, sepet_sirano, stokno, barkod, stokadi, miktar, birimfiyat, ilk_fiyat, "
        "ind1, ind2, ind3, ind4, kdv, kampanya, tutar, indirimtutar, nettutar, netbirimfiyat, vergitutari, "
        "kdvlitutar, verilis_tarihi, veren_id, aciklama, teslim_edilen, kalan) "
        "SELECT ?2, sirano, stokno, barkod, stokadi, miktar, birimfiyat, birimfiyat, ind1, ind2, ind3, ind4, "
        "kdv, kampanya, tutar, indirimtutar, nettutar, netbirimfiyat, vergitutari, kdvlitutar, verilis_tarihi, "
        "veren_id, aciklama, 0, miktar FROM sepet WHERE carino = ?1 AND sec = 1 ORDER BY sirano")
      .BindAll(carino, idno)
      .Run();
  db.Prepare("DELETE FROM sepet WHERE carino = ?1 AND sec = 1").BindAll(carino).Run();
  transaction.Commit();
  call.ReturnBoolean(true);
}

}  // namespace

void RegisterOrderingMethods(MethodRegistry& registry) {
  registry.Add("TeslimVer", TeslimVer);
  registry.Add("KargoVer", KargoVer);
  registry.Add("KargolarVer", KargolarVer);
  registry.Add("SiparisKaydet", SiparisKaydet);
}

}  // namespace zorvat::server
