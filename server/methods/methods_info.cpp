// What the dealer shows around the pages: the scrolling text, the page counters, the
// announcements, the three banners and the opening advertisements.
#include <optional>
#include <string>
#include <vector>

#include "protocol/records.h"
#include "server/methods/methods.h"
#include "server/methods/result_shape.h"
#include "server/store/accounts.h"

namespace zorvat::server {

namespace {

using enum FieldType;

// HTML; empty when the dealer has set none.
void KayanYaziGetir(MethodContext& call) {
  Statement& query = call.Db().Prepare("SELECT deger FROM ayar WHERE anahtar = 'kayan_yazi'");
  const std::string textFont = query.Step() ? std::string(query.Text(0)) : std::string();
  query.Reset();
  call.ReturnText(textFont);
}

// One row, read by position: the lines in the account's basket, the new items, the
// campaign items (none for users of kind 4, who work without campaigns), the
// announcements, and the quantity still to be delivered on the account's orders. Each
// count is what the page it belongs to lists.
const ResultShape kBalloons{
    {"SEPET", Integer, "(SELECT count(*) FROM sepet WHERE carino = ?1)"},
    {"YENI", Integer, "(SELECT count(*) FROM stok WHERE yeni = 1)"},
    {"KAMPANYA", Integer, "(SELECT count(*) FROM stok WHERE kampanya = 1 AND ?2 <> 4)"},
    {"DUYURU", Integer, "(SELECT count(*) FROM duyuru)"},
    {"BAKIYE", Float,
     "(SELECT coalesce(sum(ss.kalan), 0.0) FROM siparis_satir ss JOIN siparis o ON o.idno = ss.idno "
     "WHERE o.carino = ?1 AND ss.kalan > 0)"},
};

// The counters of the session's account. A representative who has not picked a customer
// yet (an account that does not exist) has an empty basket and no balance.
void BalonGetir(MethodContext& call) {
  Database& db = call.Db();
  const TSonucBilgisi& bilgi = call.Record("bil");
  const std::optional<User> user = FindUser(db, bilgi.Sirano());
  if (!user) throw MethodError("Kullanıcı bulunamadı !");
  if (AccountExists(db, bilgi.CARINO())) CheckMayActFor(db, *user, bilgi.CARINO());
  static const std::string sql = "SELECT " + kBalloons.SelectList();
  Statement& query = db.Prepare(sql);
  query.BindAll(bilgi.CARINO(), user->kind);
  call.ReturnTable(query, kBalloons.Columns());
}

TAcilisEkran ReadScreen(const Statement& line) {
  TAcilisEkran display;
  display.SetSiraNo(static_cast<std::int32_t>(line.Int(0)));
  display.SetResim(std::string(line.Text(1)));
  display.SetBaslik(std::string(line.Text(2)));
  display.SetArama(std::string(line.Text(3)));
  return display;
}

// Every announcement in the dealer's order.
void AcilisEkranlarVer2(MethodContext& call) {
  Statement& query = call.Db().Prepare("SELECT sirano, resim, baslik, arama FROM duyuru ORDER BY sirano");
  std::vector<TAcilisEkran> screens;
  while (query.Step()) screens.push_back(ReadScreen(query));
  query.Reset();
  TAcilisEkranlariki list;
  list.SetEkranlar(screens);
  call.ReturnRecord(list);
}

// A banner's bytes; length 0 when the dealer has none in that place.
void GiveBanner(MethodContext& call, int place) {
  Statement& query = call.Db().Prepare("SELECT veri FROM banner WHERE yer = ?1");
  query.BindAll(place);
  const std::string data = query.Step() ? std::string(query.Blob(0)) : std::string();
  query.Reset();
  call.ReturnStream(data);
}

void AcilisReklamAdet(MethodContext& call) {
  Statement& query = call.Db().Prepare("SELECT count(*) FROM acilis_reklam");
  query.Step();
  const auto adet = static_cast<std::int32_t>(query.Int(0));
  query.Reset();
  call.ReturnInteger(adet);
}

// The advertisement at a position counted from 0 in the dealer's order. A position out of
// range is an error: the advertisement window keeps what it shows, and no empty record
// passes for an advertisement.
void AcilisREklamVer(MethodContext& call) {
  const std::int32_t sira = call.Integer("sira");
  Statement& query =
      call.Db().Prepare("SELECT sirano, resim, baslik, arama FROM acilis_reklam ORDER BY sirano LIMIT 1 OFFSET ?1");
  query.BindAll(sira);
  if (sira < 0 || !query.Step()) {
    query.Reset();
    throw MethodError("Açılış reklamı bulunamadı: sıra " + std::to_string(sira));
  }
  const TAcilisEkran display = ReadScreen(query);
  query.Reset();
  call.ReturnRecord(display);
}

}  // namespace

void RegisterInfoMethods(MethodRegistry& registry) {
  registry.Add("KayanYaziGetir", KayanYaziGetir);
  registry.Add("BalonGetir", BalonGetir);
  registry.Add("AcilisEkranlarVer2", AcilisEkranlarVer2);
  registry.Add("BannerResimVer", [](MethodContext& call) { GiveBanner(call, 1); });
  registry.Add("BannerResimVer2", [](MethodContext& call) { GiveBanner(call, 2); });
  registry.Add("BannerResimVer3", [](MethodContext& call) { GiveBanner(call, 3); });
  registry.Add("AcilisReklamAdet", AcilisReklamAdet);
  registry.Add("AcilisREklamVer", AcilisREklamVer);
}

}  // namespace zorvat::server
