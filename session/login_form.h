// The login window "Giriş". The server keeps one account per computer: the client sends
// this computer's ID with the typed name and password, receives the account's session
// record (the whole one only when the server found them right), compares the typed name and
// password with it and accepts the login only when the server opened a session. On the way
// the window picks the server address profile, remembers name and password in ayar.ini,
// sends an outdated client to the update window and an unknown computer to the request form,
// shows the server's own refusal of a login it did not check, and lets a sales
// representative pick a customer.
#pragma once

#include <optional>
#include <string>

#include "controls/controls.h"
#include "protocol/session_record.h"
#include "session/client_environment.h"

namespace zorvat {

class Connection;
class TServerMethods1Client;

// Computer name, user, LAN address and computer ID of the machine into the session record,
// so that these always describe this computer, whatever the server sent.
void WriteMachineIdentity(TSonucBilgisi& bilgi, const Machine& machine);

// Why an attempt brought no record: the message to show, and its kind.
struct LoginFailure {
  std::string text;
  int kind = 0;
};

class Tgirisform : public FormState {
 public:
  // The opener's main connection and session record, which a login fills. Prepares the
  // window as FormCreate does: internet profile, computer ID, remembered name and password.
  Tgirisform(Connection& bagim, TSonucBilgisi& Bilgim, ClientEnvironment environment);

  void adiKeyDown(char32_t& key);
  void sifreKeyDown(char32_t& key);
  // "Giriş": the public address in the background, then Devamet.
  void Button1Click();
  // "Vazgeç": the program ends.
  void Button2Click();
  // The second half of an attempt with the public address found: the server's record in
  // the background, then the checks.
  void Devamet(const std::string& i);

  const std::string& idsi() const { return computerId_; }

  LabelState RxLabel1{"RxLabel1"};
  CheckBoxState benihatirla{"benihatirla"};
  LabelState Label1{"Label1"};
  LabelState Label2{"Label2"};
  EditState adi{"adi"};
  EditState sifre{"sifre"};
  ButtonState Button1{"Button1"};
  ButtonState Button2{"Button2"};
  BusyAnimationState RxGIFAnimator1{"RxGIFAnimator1"};

 private:
  void FormCreate();
  // Worker: the account's record for this computer copied over Bilgim; none when it came,
  // otherwise why not: the server cannot be reached or sends none, or it refused the login
  // with a message of its own (too many logins checked at once, too many failed ones).
  std::optional<LoginFailure> GirisBilgisiAl(const std::string& disIp);
  std::optional<LoginFailure> FetchRecord(TServerMethods1Client& proxy);
  void RecordArrived(const std::optional<LoginFailure>& failure);
  void CheckRecord();
  // Whether the server opened a session with this attempt's name and password: only then
  // did it check them, whatever the record says.
  bool SessionOpened() const;
  void Refuse();
  void ReopenForRetry();
  void AyarlariOku();
  void AyarlariKaydet();
  void GuncellemeGoster();
  void IstekFormuGoster();

  Connection& connection_;
  TSonucBilgisi& record_;
  ClientEnvironment environment_;
  std::string computerId_;
};

}  // namespace zorvat
