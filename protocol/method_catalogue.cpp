/*
 * Declares every remote method the client can call, with each method's parameters in call order,
 * its result kind and, for record results, the record's type name. Small helper functions build
 * the parameter lists that several methods share. BuildCatalogue assembles the whole list, and
 * RemoteMethods builds it once and keeps it for the life of the program. FindRemoteMethod and the
 * count methods read that stored list and never change it.
 */
#include "protocol/method_catalogue.h"

#include <algorithm>

namespace zorvat {

namespace {

using enum ValueKind;

// The record type name of the session record that BuyukGetir returns.
constexpr std::string_view kSessionRecord = "baglantiu.TSonucBilgisi";

// Declares an Int64 output parameter: the third member marks it as output, so InputCount skips it.
// Each Stream method here uses one to report a length.
ParamDecl Out(std::string_view name) { return {name, Int64, true}; }

// The text parameters shared by both mail requests, in their order.
std::vector<ParamDecl> MailParams() {
  // Built fresh on each call, so MailGonserCariNormal can extend its own copy without changing
  // MailGonserCari's list.
  std::vector<ParamDecl> params;
  // Sixteen names, all Text, in the order the request sends them.
  for (std::string_view name : {"idsi", "baslik", "firmaadi", "adres1", "adres2", "ilce", "sehir", "telefon", "fax",
                                "vd", "vn", "yetkili", "kullaniciadi", "sifre", "mail", "kargoambar"}) {
    // Each name becomes a Text parameter and is never an output.
    params.push_back({name, Text});
  }
  return params;
}

// Takes the base list by value and adds the extra parameters after it, so the shared parameters
// keep their positions. For example, MailGonserCariNormal gets the sixteen mail parameters with
// konu as the seventeenth.
std::vector<ParamDecl> WithMore(std::vector<ParamDecl> params, std::vector<ParamDecl> more) {
  // Appending at the end keeps the call order: the base parameters come first and the extra ones
  // follow in their given order.
  params.insert(params.end(), more.begin(), more.end());
  return params;
}

// The seven parameters of every order balance change.
std::vector<ParamDecl> BalanceParams() {
  // BakiyeFiyatDegistir adds fiyat and ind after these seven, which gives nine parameters.
  return {{"k", Record},    {"stokno", Integer}, {"sepetsirano", Integer}, {"siparissirano", Integer},
          {"Adet", Double}, {"Bakiye", Double},  {"barkod", Text}};
}

// The fourteen parameters of adding and changing a basket line; they differ only in the
// name of the eleventh.
std::vector<ParamDecl> BasketLineParams(std::string_view eleventh) {
  // The eleventh parameter is always an Integer; only its name comes from the caller, k for
  // SepetEkle2 and _sepetsirano for SepetGuncelle2.
  return {{"bilgim", Record},  {"carino", Integer}, {"stokno", Integer}, {"barkod", Text}, {"stokadi", Text},
          {"miktar", Double},  {"kdv", Double},     {"fiyat", Double},   {"ind1", Double}, {"verenid", Integer},
          {eleventh, Integer}, {"ind2", Double},    {"ind3", Double},    {"ind4", Double}};
}

// Each entry gives a name, its parameters, the result kind and, for Record results, a type name.
// FindRemoteMethod returns the first entry with a matching name, so a repeated name would hide the
// later entry.
std::vector<MethodDecl> BuildCatalogue() {
  return {
      {"EchoString", {{"Value", Text}}, Text},
      {"ReverseString", {{"Value", Text}}, Text},
      // Login, registration and mail.
      {"BuyukGetir", {{"idsi", Text}}, Record, kSessionRecord},
      {"MobilCariBilgisiGetir", {{"sirano", Integer}, {"_idsi", Text}}, Record, "mobilstokunit.TMobilCariBilgisi"},
      {"MailGonserCari", MailParams(), Integer},
      {"MailGonserCariNormal", WithMore(MailParams(), {{"konu", Text}}), Integer},
      // Catalogue.
      {"StokAraGetir", {{"kod", Text}, {"bilgi", Record}}, Packet},
      {"YenilerVer2", {{"carino", Integer}}, Packet},
      {"KampanyaliVer2", {{"cario", Integer}, {"satici", Integer}}, Packet},
      {"SepetEkle2", BasketLineParams("k"), Integer},
      {"ResimVer5", {{"stokno", Integer}, Out("boy")}, Stream},
      {"StokHareketVer", {{"carino", Integer}, {"stokno", Integer}}, Packet},
      // The items that share an OEM number with an item.
      {"MuadilVer", {{"bilgi", Record}, {"stokno", Integer}}, Packet},
      // Search by vehicle: the makes, models and groups, and a vehicle's items.
      {"AracListesiVer", {}, Packet},
      {"AracStokAraGetir",
       {{"kod", Text}, {"marka", Text}, {"model", Text}, {"anagrup", Text}, {"bilgi", Record}},
       Packet},
      // Basket and ordering.
      {"SepetVer2", {{"carino", Integer}}, Packet},
      {"CariVadeGunGecmismiBul", {{"carino", Integer}}, Text},
      {"SepetSecimGuncelle", {{"sirano", Integer}, {"secim", Integer}}, None},
      {"SepetGuncelle2", BasketLineParams("_sepetsirano"), Integer},
      {"SepetSatirSil", {{"bilgi", Record}, {"satirno", Integer}, {"aciklamam", Text}}, Integer},
      {"SepetHepsiniSil", {{"bilgi", Record}}, Integer},
      {"TeslimVer", {}, Table},
      {"KargoVer", {}, Table},
      {"KargolarVer", {{"gn", Integer}}, Table},
      {"SiparisKaydet",
       {{"BB", Record},
        {"_carino", Integer},
        {"_teslim", Integer},
        {"_kargo", Integer},
        {"_aciklama", Text},
        {"_verenid", Integer},
        {"_kargoyeni", Integer}},
       Boolean},
      // The order pad: a list of codes resolved to items, and the chosen items added at once.
      {"HizliSiparisCoz", {{"bilgi", Record}, {"kodlar", Text}}, Packet},
      {"HizliSiparisEkle", {{"bilgi", Record}, {"carino", Integer}, {"verenid", Integer}, {"satirlar", Text}}, Table},
      // Order history and documents.
      {"OncekiSiparisler", {{"carino", Integer}}, Table},
      {"SiparisAyrintisi2", {{"carino", Integer}, {"idnosu", Integer}}, Table},
      {"SiparisAytintisiDip", {{"carino", Integer}, {"siranosu", Integer}}, Record, "baglantiu.TSiparisDipAyrinti"},
      {"FaturaGetir", {{"carino", Integer}, {"idnosu", Integer}}, Table},
      {"FaturaAltGetir", {{"idnosu", Integer}}, Table},
      {"Tahsilat", {{"idnosu", Integer}}, Table},
      {"SanalposSiranoVer", {{"idnosu", Integer}}, Integer},
      {"SAnalPosPdfVer", {{"sirano", Integer}, Out("boy")}, Stream},
      {"BakiyelerVer2", {{"carino", Integer}}, Table},
      {"BakiyeDuzenle", BalanceParams(), Integer},
      {"BakiyeDegistir", BalanceParams(), Integer},
      {"BakiyeFiyatDegistir", WithMore(BalanceParams(), {{"fiyat", Double}, {"ind", Double}}), Integer},
      {"TumSiparislerVer", {{"carino", Integer}, {"stokno", Integer}}, Table},
      // An earlier order's lines into the basket again, at today's prices.
      {"TekrarSiparisVer", {{"bilgi", Record}, {"carino", Integer}, {"verenid", Integer}, {"idnosu", Integer}}, Table},
      // Account and sales-representative tools.
      {"CariEkstreVer", {{"carino", Integer}}, Table},
      {"CariAra", {{"bil", Record}, {"aranan", Text}}, Table},
      {"CariSepetVer", {{"bil", Record}, {"n", Integer}}, Table},
      {"SepetSayisi", {{"bil", Record}}, Integer},
      {"TusSonuclariVer", {{"bil", Record}}, Record, "baglantiu.TTusSonuclari"},
      {"RaporGetir",
       {{"raporno", Integer},
        {"bolum", Integer},
        {"idno", Integer},
        {"carino", Integer},
        {"saticiadi", Text},
        {"tarih1", Double},
        {"tarih2", Double},
        Out("size")},
       Stream},
      {"RaporAlinanSiparisler", {{"bilgi", Record}, {"tarih1", Double}, {"tarih2", Double}}, Table},
      {"RaporEnCokSatilanStoklar", {{"bilgi", Record}, {"tarih1", Double}, {"tarih2", Double}}, Table},
      {"CariDurumVer", {{"carino", Integer}}, Text},
      // Information.
      {"KayanYaziGetir", {}, Text},
      {"BalonGetir", {{"bil", Record}}, Table},
      {"AcilisEkranlarVer2", {}, Record, "mobilstokunit.TAcilisEkranlariki"},
      {"BannerResimVer", {Out("size")}, Stream},
      {"BannerResimVer2", {Out("size")}, Stream},
      {"BannerResimVer3", {Out("size")}, Stream},
      {"AcilisReklamAdet", {}, Integer},
      {"AcilisREklamVer", {{"sira", Integer}}, Record, "mobilstokunit.TAcilisEkran"},
  };
}

}  // namespace

// Counts the parameters that are not outputs. For example, ResimVer5 has stokno and the output
// boy, so the count is 1.
std::size_t MethodDecl::InputCount() const {
  return static_cast<std::size_t>(
      std::count_if(params.begin(), params.end(), [](const ParamDecl& p) { return !p.output; }));
}

// Adds the output parameters and one more for a result unless the result is None. ResimVer5 gives
// 2 - 1 + 1 = 2, and SepetSecimGuncelle gives 2 - 2 + 0 = 0.
std::size_t MethodDecl::OutputCount() const {
  return params.size() - InputCount() + (result == ValueKind::None ? 0 : 1);
}

// The function-local static is built on the first call, and C++ makes that first build happen once
// even if threads call at the same time. The span refers to that vector, so it stays valid for the
// rest of the program.
std::span<const MethodDecl> RemoteMethods() {
  static const std::vector<MethodDecl> catalogue = BuildCatalogue();
  return catalogue;
}

// Scans the catalogue in declaration order and compares names exactly, so case matters.
const MethodDecl* FindRemoteMethod(std::string_view name) {
  for (const MethodDecl& method : RemoteMethods()) {
    // The pointer refers to the static catalogue, so callers may keep it.
    if (method.name == name) return &method;
  }
  // An unknown name gives null, so the caller must check the result before using it.
  return nullptr;
}

}  // namespace zorvat
