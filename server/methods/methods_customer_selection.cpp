// The customer selection of the sales representatives: their customers by search text or
// by the state of baskets and orders, and the counters of the state buttons. Each user
// sees only his own customers (a customer user his own account).
#include <optional>
#include <string>

#include "protocol/records.h"
#include "server/core/search_text.h"
#include "server/methods/methods.h"
#include "server/methods/result_shape.h"
#include "server/store/accounts.h"

namespace zorvat::server {

namespace {

using enum FieldType;

// The balance goes as its amount with the side it stands on: "B" owed by the customer,
// "A" owed to him.
const ResultShape kCustomerList{
    {"CARIKOD", String, "g.carikod"},
    {"CARIADI", String, "g.cariadi"},
    {"SATICISI", String, "g.saticisi"},
    {"TLBAKIYE", Float, "abs(g.bakiye)"},
    {"DURUM", String, "CASE WHEN g.bakiye > 0 THEN 'B' WHEN g.bakiye < 0 THEN 'A' ELSE '' END"},
    {"SEPET", Integer, "(SELECT count(*) FROM sepet b WHERE b.carino = g.carino)"},
    {"CARINO", Integer, "g.carino"},
    {"OZELKOD", String, "g.ozelkod"},
    {"KOD1", String, "g.kod1"},
    {"KOD2", String, "g.kod2"},
    {"KOD3", String, "g.kod3"},
    {"KOD4", String, "g.kod4"},
    {"KOD5", String, "g.kod5"},
    {"TEL1", String, "g.tel1"},
    {"TEL2", String, "g.tel2"},
    {"ILCE", String, "g.ilce"},
    {"IL", String, "g.il"},
    {"GSM", String, "g.gsm"},
    {"YETKILI", String, "g.yetkili"},
    {"INDIRIM", String, "indirim_yazi(g.ind1, g.ind2, g.ind3, g.ind4)"},
    {"VADE", Integer, "g.vade"},
    {"VADEKONTROLGUN", Integer, "g.vadekontrolgun"},
    {"VADEKONTROLAY", Integer, "g.vadekontrolay"},
    {"VERGIDAIRESI", String, "g.vergidairesi"},
    {"VERGINO", String, "g.vergino"},
    {"ADRES1", String, "g.adres1"},
    {"ADRES2", String, "g.adres2"},
    {"ANAGRUP", String, "g.anagrup"},
    {"ALTGRUP", String, "g.altgrup"},
    {"FAX1", String, "g.fax1"},
    {"FAX2", String, "g.fax2"},
    {"EMAIL", String, "g.email"},
    {"ALINDI", Integer, "(SELECT count(*) FROM siparis o WHERE o.carino = g.carino AND o.durum = 2)"},
    {"ONAYLANDI", Integer, "(SELECT count(*) FROM siparis o WHERE o.carino = g.carino AND o.durum = 3)"},
    {"GORULDU", Integer, "(SELECT count(*) FROM siparis o WHERE o.carino = g.carino AND o.durum = 4)"},
    {"HAZIRLANDI", Integer, "(SELECT count(*) FROM siparis o WHERE o.carino = g.carino AND o.durum = 6)"},
    {"PARCALIHAZIRLANDI", Integer, "(SELECT count(*) FROM siparis o WHERE o.carino = g.carino AND o.durum = 5)"},
};

// The visible customers (?1, ?2 from Visibility) that meet `condition`, by name.
std::string CustomerListQuery(std::string_view condition) {
  return "WITH g AS (SELECT c.*, coalesce(s.adi, '') AS saticisi, "
         "coalesce((SELECT yuvarla2(sum(h.borc) - sum(h.alacak)) FROM cari_hareket h WHERE h.carino = c.carino), 0) "
         "AS bakiye FROM cari c LEFT JOIN satici s ON s.satici_no = c.satici_no "
         "WHERE (c.satici_no = ?1 OR c.carino = ?2) AND (" +
         std::string(condition) + ")) SELECT " + kCustomerList.SelectList() + " FROM g ORDER BY g.cariadi, g.carino";
}

Visibility SessionVisibility(MethodContext& call) {
  return VisibilityOf(FindUser(call.Db(), call.Record("bil").Sirano()));
}

// Every word of the text in the account's code, name, contact, city, district or special
// code; an empty text lists every visible customer.
void CariAra(MethodContext& call) {
  static const std::string sql = CustomerListQuery(
      "kelimeler_var(arama_metni(c.carikod || '\n' || c.cariadi || '\n' || c.yetkili || '\n' || c.il || '\n' || "
      "c.ilce || '\n' || c.ozelkod), ?3)");
  std::string words;
  for (const std::string& word : WordsToSearch(call.Text("aranan"))) words += (words.empty() ? "" : "\n") + word;
  const Visibility visibility = SessionVisibility(call);
  Statement& query = call.Db().Prepare(sql);
  query.BindAll(visibility.sellerNo, visibility.carino, words);
  call.ReturnTable(query, kCustomerList.Columns());
}

// State 1: customers with lines in their basket; 2 to 7: customers with orders in that
// state (2 Alındı, 3 Onaylandı, 4 Görüldü, 5 Parçalı Hazırlandı, 6 Hazırlandı,
// 7 Sevk Edildi). Any other state lists nobody.
void CariSepetVer(MethodContext& call) {
  static const std::string sql = CustomerListQuery(
      "(?3 = 1 AND EXISTS (SELECT 1 FROM sepet b WHERE b.carino = c.carino)) OR "
      "EXISTS (SELECT 1 FROM siparis o WHERE o.carino = c.carino AND o.durum = ?3)");
  const Visibility visibility = SessionVisibility(call);
  Statement& query = call.Db().Prepare(sql);
  query.BindAll(visibility.sellerNo, visibility.carino, call.Integer("n"));
  call.ReturnTable(query, kCustomerList.Columns());
}

// How many visible customers have lines in their basket.
void SepetSayisi(MethodContext& call) {
  const Visibility visibility = SessionVisibility(call);
  Statement& query = call.Db().Prepare(
      "SELECT count(*) FROM cari c WHERE (c.satici_no = ?1 OR c.carino = ?2) "
      "AND EXISTS (SELECT 1 FROM sepet b WHERE b.carino = c.carino)");
  query.BindAll(visibility.sellerNo, visibility.carino);
  query.Step();
  const auto sayi = static_cast<std::int32_t>(query.Int(0));
  query.Reset();
  call.ReturnInteger(sayi);
}

// The visible customers' orders counted by state.
void TusSonuclariVer(MethodContext& call) {
  const Visibility visibility = SessionVisibility(call);
  Statement& query = call.Db().Prepare(
      "SELECT o.durum, count(*) FROM siparis o JOIN cari c ON c.carino = o.carino "
      "WHERE (c.satici_no = ?1 OR c.carino = ?2) GROUP BY o.durum");
  query.BindAll(visibility.sellerNo, visibility.carino);
  TTusSonuclari result;
  while (query.Step()) {
    const auto adet = static_cast<std::int32_t>(query.Int(1));
    switch (query.Int(0)) {
      case 2:
        result.SetAlindi(adet);
        break;
      case 3:
        result.SetOnaylandi(adet);
        break;
      case 4:
        result.SetGoruldu(adet);
        break;
      case 5:
        result.SetParcaliHazirlandi(adet);
        break;
      case 6:
        result.SetHazirlandi(adet);
        break;
      case 7:
        result.SetSevkEdildi(adet);
        break;
    }
  }
  query.Reset();
  call.ReturnRecord(result);
}

}  // namespace

void RegisterCustomerSelectionMethods(MethodRegistry& registry) {
  registry.Add("CariAra", CariAra);
  registry.Add("CariSepetVer", CariSepetVer);
  registry.Add("SepetSayisi", SepetSayisi);
  registry.Add("TusSonuclariVer", TusSonuclariVer);
}

}  // namespace zorvat::server
