// Login and registration: the session record of a computer, the account card, and the
// mail the client sends through the server (kept in the table posta).
#include <array>
#include <cstdint>
#include <string_view>

#include "protocol/records.h"
#include "server/core/passwords.h"
#include "server/methods/login_guard.h"
#include "server/methods/mail_quota.h"
#include "server/methods/methods.h"
#include "server/methods/password_gate.h"
#include "server/methods/sessions.h"
#include "server/store/accounts.h"
#include "server/store/schema.h"

namespace zorvat::server {

namespace {

// The user registered for a computer, with his account and representative. A customer's
// representative is his account's; a representative is his own.
constexpr const char* kUserQuery =
    "SELECT k.sirano, k.adi, k.sifre, k.mail, k.tur, k.aktif, coalesce(c.carino, 0), coalesce(c.carikod, ''), "
    "coalesce(c.cariadi, ''), coalesce(s.satici_no, 0), coalesce(s.adi, ''), coalesce(s.telefon, ''), "
    "coalesce(s.mail, '') "
    "FROM kullanici k LEFT JOIN cari c ON c.carino = k.carino "
    "LEFT JOIN satici s ON s.satici_no = coalesce(k.satici_no, c.satici_no) "
    "WHERE k.bilgisayar_id = ?1";

std::string TextOf(const Statement& line, int column) { return std::string(line.Text(column)); }
std::int32_t Number(const Statement& line, int column) { return static_cast<std::int32_t>(line.Int(column)); }

// How the login with the name and password the call sent ends for the user registered for
// the computer (the record just read). Only an active user with his own name and password
// gets a session. Every attempt counts against the caller's address and that user from the
// moment it is let through (LoginAttempt); one held off or refused for want of a free check
// is answered with a message and no check. A computer nobody is registered for has no
// password to guess: its login is refused unchecked and not counted.
LoginOutcome CheckLogin(Caller& caller, const TSonucBilgisi& user, const std::string& passwordHash) {
  if (!user.Varmi()) return LoginOutcome::Refused;
  LoginAttempt attempt(caller, user.ADI());
  if (user.AKTIF() != 1 || caller.credentials->first != user.ADI() || !attempt.PasswordMatches(passwordHash)) {
    return LoginOutcome::Refused;
  }
  attempt.Succeeded();
  return LoginOutcome::Opened;
}

// What a caller learns before his password is found right: only what the login window
// decides on before it compares name and password (the computer is known, the version
// offered, the user active) and the computer ID; nothing of the user, his account or his
// representative, and not his kind of user, which the window reads only after the check.
TSonucBilgisi BeforeLogin(const TSonucBilgisi& user) {
  TSonucBilgisi shown;
  shown.SetBILGISAYARID(user.BILGISAYARID());
  shown.SetVersion(user.Version());
  shown.SetVarmi(user.Varmi());
  shown.SetAKTIF(user.AKTIF());
  shown.SetMusteriTipi(0);
  return shown;
}

// A call without a name and password is no login; one with them opens a session when they
// are right, and ends as the request log tells.
bool LogIn(MethodContext& call, const TSonucBilgisi& user, const std::string& passwordHash) {
  Caller& caller = call.TheCaller();
  if (!caller.credentials) return false;
  caller.login = CheckLogin(caller, user, passwordHash);
  if (caller.login != LoginOutcome::Opened) return false;
  caller.openedSession = OpenSession(call.Db(), user.Sirano(), caller.address);
  return true;
}

// An unknown computer gets a record too, with Varmi false, so the client offers the
// request form; the offered version comes first, so an outdated client updates first. After
// a right name and password the record is the user's whole one, its password field holding
// the password the login sent; otherwise it holds only what BeforeLogin shows, so the login
// window refuses a wrong one with its own message.
void BuyukGetir(MethodContext& call) {
  const std::string& idsi = call.Text("idsi");
  Database& db = call.Db();
  TSonucBilgisi bilgi;
  bilgi.SetBILGISAYARID(idsi);
  bilgi.SetVersion(ClientVersion(db));
  bilgi.SetMusteriTipi(0);
  Statement& line = db.Prepare(kUserQuery);
  line.BindAll(idsi);
  std::string passwordHash;
  if (!idsi.empty() && line.Step()) {
    bilgi.SetVarmi(true);
    bilgi.SetSirano(Number(line, 0));
    bilgi.SetADI(TextOf(line, 1));
    passwordHash = TextOf(line, 2);
    bilgi.SetKullanicimail(TextOf(line, 3));
    bilgi.SetMusteriTipi(Number(line, 4));
    bilgi.SetAKTIF(Number(line, 5));
    bilgi.SetCARINO(Number(line, 6));
    bilgi.Setcarikod(TextOf(line, 7));
    bilgi.SetCariAdi(TextOf(line, 8));
    bilgi.SetSaticiNo(Number(line, 9));
    bilgi.SetSaticiAdi(TextOf(line, 10));
    bilgi.SetSaticiTelefon(TextOf(line, 11));
    bilgi.SetSaticiMail(TextOf(line, 12));
  }
  line.Reset();
  if (!LogIn(call, bilgi, passwordHash)) {
    call.ReturnRecord(BeforeLogin(bilgi));
    return;
  }
  bilgi.SetSIFRE(call.TheCaller().credentials->second);
  call.ReturnRecord(bilgi);
}

// The card of the account registered for the computer (a representative has no account
// of his own: his card carries only his user and his own data). None for an unknown
// computer. The password is kept hashed: the card's password field stays empty.
void MobilCariBilgisiGetir(MethodContext& call) {
  const std::string& idsi = call.Text("_idsi");
  Database& db = call.Db();
  Statement& query = db.Prepare(
      "SELECT k.adi, '', k.mail, coalesce(c.carino, 0), coalesce(c.carikod, ''), coalesce(c.cariadi, ''), "
      "coalesce(c.ozelkod, ''), coalesce(c.anagrup, ''), coalesce(c.altgrup, ''), coalesce(c.adres1, ''), "
      "coalesce(c.adres2, ''), coalesce(c.ilce, ''), coalesce(c.il, ''), coalesce(c.ulke, ''), "
      "coalesce(c.tel1, ''), coalesce(c.tel2, ''), coalesce(c.fax1, ''), coalesce(c.fax2, ''), "
      "coalesce(c.gsm, ''), coalesce(c.email, ''), coalesce(c.yetkili, ''), coalesce(c.vergidairesi, ''), "
      "coalesce(c.vergino, ''), coalesce(s.adi, ''), coalesce(s.telefon, ''), coalesce(s.mail, '') "
      "FROM kullanici k LEFT JOIN cari c ON c.carino = k.carino "
      "LEFT JOIN satici s ON s.satici_no = coalesce(k.satici_no, c.satici_no) "
      "WHERE k.bilgisayar_id = ?1");
  query.BindAll(idsi);
  if (idsi.empty() || !query.Step()) {
    query.Reset();
    call.ReturnNull();
    return;
  }
  TMobilCariBilgisi card;
  card.SetBILGISAYARID(idsi);
  card.SetKULLANICIADI(TextOf(query, 0));
  card.SetSIFRE(TextOf(query, 1));
  card.SetMAIL(TextOf(query, 2));
  card.SetCARINO(Number(query, 3));
  card.SetCARIKOD(TextOf(query, 4));
  card.SetCARIADI(TextOf(query, 5));
  card.SetOzelKod(TextOf(query, 6));
  card.SetAnaGrup(TextOf(query, 7));
  card.SetAltGrup(TextOf(query, 8));
  card.SetADRES1(TextOf(query, 9));
  card.SetADRES2(TextOf(query, 10));
  card.SetILCE(TextOf(query, 11));
  card.SetSEHIR(TextOf(query, 12));
  card.SetULKE(TextOf(query, 13));
  card.SetTEL1(TextOf(query, 14));
  card.SetTEL2(TextOf(query, 15));
  card.SetFAX1(TextOf(query, 16));
  card.SetFAX2(TextOf(query, 17));
  card.SetGSM(TextOf(query, 18));
  card.SetEMAIL(TextOf(query, 19));
  card.SetYETKILI(TextOf(query, 20));
  card.SetVERGIDAIRESI(TextOf(query, 21));
  card.SetVERGINO(TextOf(query, 22));
  card.SetSATICIADI(TextOf(query, 23));
  card.SetSATICITELEFON(TextOf(query, 24));
  card.SetSATICIMAIL(TextOf(query, 25));
  query.Reset();
  const AccountBalance bakiye = FindBalance(db, card.CARINO());
  card.SetTLBORC(bakiye.debit);
  card.SetTLALACAK(bakiye.credit);
  card.SetTLBAKIYE(bakiye.bakiye);
  call.ReturnRecord(card);
}

// The sixteen texts both mail methods carry, in the order of the table's columns.
constexpr std::array<std::string_view, 16> kMailFields{
    "idsi", "baslik", "firmaadi", "adres1",  "adres2",       "ilce",  "sehir", "telefon",
    "fax",  "vd",     "vn",       "yetkili", "kullaniciadi", "sifre", "mail",  "kargoambar"};

// What a kept mail holds of the password the client sends: a password change request keeps
// the scrypt hash of the wished one, which the dealer applies with --apply-password-request
// without ever reading it; a mail of the mail form keeps none. No password lies readable in
// the table.
enum class MailPassword : std::uint8_t { Hashed, Dropped };

// Hashing is a password check's work (32 MiB of scrypt): it waits for a place among the
// running checks like a login's.
std::string KeptPassword(MethodContext& call, MailPassword password) {
  const std::string& wished = call.Text("sifre");
  if (password == MailPassword::Dropped || wished.empty()) return {};
  const PasswordGate::Place place = PasswordGate::Enter(call.TheCaller().passwordGate);
  if (!place) {
    throw MethodError(
        "Sunucu şu anda çok sayıda şifre işliyor; isteğiniz kaydedilmedi. Lütfen biraz sonra tekrar deneyiniz.");
  }
  return HashPassword(wished);
}

// Both mail methods keep the mail, within the user's day's quota: the sixteen texts, and
// the message (konu) when there is one. The answer 1 says it was kept.
void KeepMail(MethodContext& call, MailPassword password) {
  constexpr int kFieldCount = static_cast<int>(kMailFields.size());
  Database& db = call.Db();
  // Before the hash, so a user over his quota costs no scrypt; again in the transaction,
  // where mails sent together are counted one after another.
  CheckMailQuota(db, call.Text("idsi"));
  // Hashed before the transaction: scrypt takes a tenth of a second no other writer need wait.
  const std::string keptPassword = KeptPassword(call, password);
  Transaction transaction(db);
  CheckMailQuota(db, call.Text("idsi"));
  Statement& add = db.Prepare(
      "INSERT INTO posta(zaman, bilgisayar_id, baslik, firmaadi, adres1, adres2, ilce, sehir, telefon, fax, vd, vn, "
      "yetkili, kullaniciadi, sifre, mail, kargoambar, konu) "
      "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)");
  add.Bind(1, Now());
  for (int i = 0; i < kFieldCount; ++i) {
    const std::string_view alan = kMailFields[static_cast<std::size_t>(i)];
    add.Bind(i + 2, alan == "sifre" ? keptPassword : call.Text(alan));
  }
  add.Bind(kFieldCount + 2, call.Method().InputCount() > kFieldCount ? call.Text("konu") : std::string());
  add.Run();
  transaction.Commit();
  call.ReturnInteger(1);
}

}  // namespace

void RegisterLoginMethods(MethodRegistry& registry) {
  registry.Add("BuyukGetir", BuyukGetir);
  registry.Add("MobilCariBilgisiGetir", MobilCariBilgisiGetir);
  registry.Add("MailGonserCari", [](MethodContext& call) { KeepMail(call, MailPassword::Hashed); });
  registry.Add("MailGonserCariNormal", [](MethodContext& call) { KeepMail(call, MailPassword::Dropped); });
}

}  // namespace zorvat::server
