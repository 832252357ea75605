/*
 * Decides, before a remote method runs, whether the session's user may touch each identifier the
 * call carries. AccessOf finds the method's row in a fixed table. CheckIdentifiers then walks the
 * row's named parameters, each tagged with the kind of thing it identifies, and checks it against
 * the session's user. That thing may be a session record, an account, a giver, a computer, a user
 * kind, or a numbered record whose owning account is read from the database. Refusals here throw
 * MethodError; a method missing from the table, or a kind with no owner query, is a logic_error.
 */
#include "server/methods/access.h"

#include <map>
#include <stdexcept>
#include <string>

namespace zorvat::server {

namespace {

using enum Identifies;

const std::map<std::string_view, MethodAccess>& AccessTable() {
  static const MethodAccess kBalanceChange{false, true, {{"k", SessionRecord}, {"siparissirano", OrderLine}}};
  static const MethodAccess kMail{false, true, {{"idsi", Computer}}};
  static const MethodAccess kRecordOnly{false, false, {{"bilgi", SessionRecord}}};
  static const MethodAccess kCustomerList{false, false, {{"bil", SessionRecord}}};
  static const MethodAccess kAccountOnly{false, false, {{"carino", Account}}};
  // This row lists no parameter, so CheckIdentifiers checks none for the methods that use it.
  static const MethodAccess kNothingToCheck{};
  // The table is built once, on the first call. A row whose first field is true is open and skips
  // every check. The other rows list each parameter by name with the kind of thing it identifies,
  // and the parameters are checked in that order.
  static const std::map<std::string_view, MethodAccess> table{
      {"EchoString", {true, false, {}}},
      {"ReverseString", {true, false, {}}},
      // Opens a session when the name and password match.
      {"BuyukGetir", {true, true, {}}},
      {"MobilCariBilgisiGetir", {false, false, {{"_idsi", Computer}}}},
      {"MailGonserCari", kMail},
      {"MailGonserCariNormal", kMail},
      {"StokAraGetir", kRecordOnly},
      {"AracListesiVer", kNothingToCheck},
      {"AracStokAraGetir", kRecordOnly},
      {"YenilerVer2", kAccountOnly},
      {"KampanyaliVer2", {false, false, {{"cario", Account}, {"satici", UserKind}}}},
      {"SepetEkle2", {false, true, {{"bilgim", SessionRecord}, {"carino", Account}, {"verenid", Giver}}}},
      {"ResimVer5", kNothingToCheck},
      {"StokHareketVer", kAccountOnly},
      {"SepetVer2", kAccountOnly},
      {"CariVadeGunGecmismiBul", kAccountOnly},
      {"SepetSecimGuncelle", {false, true, {{"sirano", BasketLine}}}},
      {"SepetGuncelle2",
       {false,
        true,
        {{"bilgim", SessionRecord}, {"carino", Account}, {"verenid", Giver}, {"_sepetsirano", BasketLine}}}},
      {"SepetSatirSil", {false, true, {{"bilgi", SessionRecord}, {"satirno", BasketLine}}}},
      {"SepetHepsiniSil", {false, true, {{"bilgi", SessionRecord}}}},
      {"TeslimVer", kNothingToCheck},
      {"KargoVer", kNothingToCheck},
      {"KargolarVer", kNothingToCheck},
      {"SiparisKaydet", {false, true, {{"BB", SessionRecord}, {"_carino", Account}, {"_verenid", Giver}}}},
      {"OncekiSiparisler", kAccountOnly},
      {"SiparisAyrintisi2", {false, false, {{"carino", Account}, {"idnosu", Order}}}},
      // The client sends account 0: the order names its account.
      {"SiparisAytintisiDip", {false, false, {{"carino", AccountOrAll}, {"siranosu", Order}}}},
      {"FaturaGetir", {false, false, {{"carino", Account}, {"idnosu", Invoice}}}},
      {"FaturaAltGetir", {false, false, {{"idnosu", Invoice}}}},
      {"Tahsilat", {false, false, {{"idnosu", Collection}}}},
      {"SanalposSiranoVer", {false, false, {{"idnosu", Collection}}}},
      {"SAnalPosPdfVer", {false, false, {{"sirano", CardPayment}}}},
      {"BakiyelerVer2", kAccountOnly},
      {"BakiyeDuzenle", kBalanceChange},
      {"BakiyeDegistir", kBalanceChange},
      {"BakiyeFiyatDegistir", kBalanceChange},
      {"TumSiparislerVer", kAccountOnly},
      {"HizliSiparisCoz", kRecordOnly},
      {"HizliSiparisEkle", {false, true, {{"bilgi", SessionRecord}, {"carino", Account}, {"verenid", Giver}}}},
      {"TekrarSiparisVer",
       {false, true, {{"bilgi", SessionRecord}, {"carino", Account}, {"verenid", Giver}, {"idnosu", Order}}}},
      {"MuadilVer", kRecordOnly},
      {"CariEkstreVer", kAccountOnly},
      {"CariAra", kCustomerList},
      {"CariSepetVer", kCustomerList},
      {"SepetSayisi", kCustomerList},
      {"TusSonuclariVer", kCustomerList},
      {"RaporGetir", {false, false, {{"idno", Giver}, {"carino", AccountOrAll}}}},
      {"RaporAlinanSiparisler", kRecordOnly},
      {"RaporEnCokSatilanStoklar", kRecordOnly},
      {"CariDurumVer", kAccountOnly},
      {"KayanYaziGetir", kNothingToCheck},
      {"BalonGetir", kCustomerList},
      {"AcilisEkranlarVer2", kNothingToCheck},
      {"BannerResimVer", kNothingToCheck},
      {"BannerResimVer2", kNothingToCheck},
      {"BannerResimVer3", kNothingToCheck},
      {"AcilisReklamAdet", kNothingToCheck},
      {"AcilisREklamVer", kNothingToCheck},
  };
  return table;
}

// Every refusal is a MethodError carrying the message given.
[[noreturn]] void Refuse(const char* message) { throw MethodError(message); }

// An account the caller may act for: an unknown one is refused like another's, so a caller
// learns nothing of accounts that are not his.
void CheckAccount(Database& db, const User& user, std::int64_t carino) {
  // Existence is checked first, so an unknown account gets the same kNotHisAccount as another
  // user's account, and CheckMayActFor only ever sees existing accounts.
  if (!AccountExists(db, carino)) Refuse(kNotHisAccount);
  CheckMayActFor(db, user, carino);
}

// Invoices and collections are numbered in one run for every account: were an unknown number
// answered otherwise than another account's, a customer could count the dealer's documents by
// the difference. So both are refused alike.
bool RefusedWhenUnknown(Identifies kind) { return kind == Invoice || kind == Collection; }

// The account that owns the numbered thing; none when there is no such thing, which the
// method then answers as it answers for an unknown number (unless it is refused above).
std::optional<std::int64_t> OwnerOf(Database& db, Identifies kind, std::int64_t number) {
  const char* sql = nullptr;
  // Only numbered kinds have an owner query. CheckIdentifier sends here just the kinds it has no
  // case of its own for, and any kind without a query below is a logic_error.
  switch (kind) {
    case BasketLine:
      sql = "SELECT carino FROM sepet WHERE sirano = ?1";
      break;
    case Order:
      sql = "SELECT carino FROM siparis WHERE idno = ?1";
      break;
    case OrderLine:
      // A line belongs to the account of the order it is on.
      sql = "SELECT o.carino FROM siparis_satir ss JOIN siparis o ON o.idno = ss.idno WHERE ss.sirano = ?1";
      break;
    case Invoice:
      sql = "SELECT carino FROM fatura WHERE idno = ?1";
      break;
    case Collection:
      sql = "SELECT carino FROM tahsilat WHERE idno = ?1";
      break;
    case CardPayment:
      sql = "SELECT carino FROM sanal_pos WHERE sirano = ?1";
      break;
    default:
      throw std::logic_error("sahibi aranacak bir numara değil");
  }
  Statement& query = db.Prepare(sql);
  query.BindAll(number);
  std::optional<std::int64_t> owner;
  // With no row, owner stays empty; the statement is reset in either case before the result is
  // returned.
  if (query.Step()) owner = query.Int(0);
  query.Reset();
  return owner;
}

bool IsComputerOf(Database& db, const User& user, const std::string& computerId) {
  // True only when the session user's own row carries that computer id.
  Statement& query = db.Prepare("SELECT 1 FROM kullanici WHERE sirano = ?1 AND bilgisayar_id = ?2");
  query.BindAll(user.sirano, computerId);
  const bool his = query.Step();
  query.Reset();
  return his;
}

void CheckRecord(MethodContext& call, std::string_view name, const User& user) {
  const TSonucBilgisi& record = call.Record(name);
  // The record must name the session's own user; its account is then checked like any other,
  // unless it is 0.
  if (record.Sirano() != user.sirano) Refuse("Oturum bilgisi bu oturumun kullanıcısına ait değil !");
  if (record.CARINO() != 0) CheckAccount(call.Db(), user, record.CARINO());
}

void CheckIdentifier(MethodContext& call, std::string_view name, Identifies kind, const User& user) {
  Database& db = call.Db();
  switch (kind) {
    case SessionRecord:
      return CheckRecord(call, name, user);
    case Account:
      return CheckAccount(db, user, call.Integer(name));
    case AccountOrAll:
      // Account 0 is let through unchecked, and the call's other identifiers still name an account
      // to check. For SiparisAytintisiDip with carino 0 and siranosu 57, the 0 passes; the Order
      // rule then reads the carino of siparis 57, say 12, and checks account 12.
      if (call.Integer(name) != 0) CheckAccount(db, user, call.Integer(name));
      return;
    case Giver:
      // The acting user's number must be the session user's own, so no call acts in another user's
      // name.
      if (call.Integer(name) != user.sirano) Refuse("Bu işlem başka bir kullanıcı adına yapılamaz !");
      return;
    case Computer:
      if (!IsComputerOf(db, user, call.Text(name))) Refuse("Bu bilgisayar kimliği size ait değil !");
      return;
    case UserKind:
      if (call.Integer(name) != user.kind) Refuse("Kullanıcı türü bu oturumun kullanıcısına ait değil !");
      return;
    default:
      // A numbered thing that exists is checked through its owner's account. One that does not
      // exist passes, and the method answers as it does for an unknown number, except invoices and
      // collections, which are refused.
      if (const auto owner = OwnerOf(db, kind, call.Integer(name))) {
        CheckAccount(db, user, *owner);
      } else if (RefusedWhenUnknown(kind)) {
        Refuse(kNotHisAccount);
      }
      return;
  }
}

}  // namespace

const MethodAccess& AccessOf(std::string_view method) {
  const auto& table = AccessTable();
  const auto found = table.find(method);
  // A method with no row fails as a logic_error rather than passing unchecked.
  if (found == table.end()) throw std::logic_error(std::string(method) + " için erişim kuralı yok");
  return found->second;
}

void CheckIdentifiers(MethodContext& call, const MethodAccess& access) {
  // An open method returns before SessionUser is called, so no session is needed here.
  if (access.open) return;
  const User& user = call.SessionUser();
  // Identifiers are checked in the table's order, and the first refusal throws, which ends the
  // checks.
  for (const auto& [name, kind] : access.identifiers) CheckIdentifier(call, name, kind, user);
}

}  // namespace zorvat::server
