// The password change request window "Şifre Değiştirme İsteği": the customer's account card
// as the server holds it for this computer, corrected by the user together with the wished
// user name, password, mail and freight depot, sent as one request through the server's
// mail method. Nothing in the session or on the computer changes.
#pragma once

#include <memory>
#include <string>

#include "controls/controls.h"
#include "platform/machine_identity.h"
#include "protocol/session_record.h"

namespace zorvat {

class Connection;

class Tkullanicikayit : public FormState {
 public:
  // Ac: a copy of the connection and of the session record, the computer ID, the card.
  Tkullanicikayit(const TSonucBilgisi& bilgi, const Connection& connection, const Machine& machine = ThisMachine());
  ~Tkullanicikayit() override;

  void CariBilgisiDoldur();
  // True when every required field holds more than blanks; otherwise the first empty one
  // is selected, focused and named in a warning.
  bool IstekKontrol();
  void SifreIstegiGonder();
  // "Gönder" and "Kapat".
  void Button2Click();
  void Button1Click();

  LabelState lblid{"lblid"};
  EditState firmaadi{"firmaadi"};
  EditState adres1{"adres1"};
  EditState adres2{"adres2"};
  EditState ilce{"ilce"};
  EditState sehir{"sehir"};
  EditState telefon{"telefon"};
  EditState fax{"fax"};
  EditState vd{"vd"};
  EditState vn{"vn"};
  EditState yetkili{"yetkili"};
  EditState kullaniciadi{"kullaniciadi"};
  EditState sifre{"sifre"};
  EditState mail{"mail"};
  EditState kargoambar{"kargoambar"};
  ButtonState Button2{"Button2"};
  ButtonState Button1{"Button1"};

 private:
  std::unique_ptr<Connection> con_;
  TSonucBilgisi record_;
  std::string _idsi;
};

}  // namespace zorvat
