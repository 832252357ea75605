/*
 * Fills the password change request window from a copy of the session record and the server's
 * account card for this computer, checks the required fields in a fixed order, and sends
 * everything through one server mail call. Its server calls go over the clone of the given
 * connection that con_ owns. The constructor loads the card, and "Gönder" runs the check and then
 * the send inside RunHandler.
 */
#include "session/password_request.h"

#include "base/text.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "services/message.h"
#include "services/services.h"

namespace zorvat {

namespace {

// Pairs a pointer to one edit field of the window with the warning shown when that field is blank,
// so one loop can check every field.
struct RequiredField {
  EditState Tkullanicikayit::*alan;
  const char* mesaj;
};

// The fields a request cannot go without, in the order they are checked.
const RequiredField kRequiredFields[] = {
    {&Tkullanicikayit::firmaadi, "Firma Adı boş olamaz !"},
    {&Tkullanicikayit::adres1, "Adres boş olamaz !"},
    {&Tkullanicikayit::ilce, "İlçe Adı boş olamaz !"},
    {&Tkullanicikayit::sehir, "Şehir Adı boş olamaz !"},
    {&Tkullanicikayit::telefon, "Telefon  boş olamaz !"},
    {&Tkullanicikayit::yetkili, "Yetkili  boş olamaz !"},
    {&Tkullanicikayit::kullaniciadi, "Kullanıcı  boş olamaz !"},
    {&Tkullanicikayit::sifre, "Şifre  boş olamaz !"},
    {&Tkullanicikayit::mail, "Mail  boş olamaz !"},
};

}  // namespace

Tkullanicikayit::Tkullanicikayit(const TSonucBilgisi& bilgi, const Connection& connection, const Machine& machine)
    : con_(connection.Clone()) {
  record_.Kopyala(bilgi);
  _idsi = BilgisayarIdAl(machine);
  lblid.SetCaption("Bilgisayar ID: " + _idsi);
  kullaniciadi.SetText(record_.ADI());
  firmaadi.SetText(record_.CariAdi());
  Button2.SetCaption("Gönder");
  // Only "Gönder", the button that calls the server, is wrapped in RunHandler; "Kapat" calls its
  // handler directly.
  Button2.OnClick = [this] { RunHandler([this] { Button2Click(); }); };
  Button1.SetCaption("Kapat");
  Button1.OnClick = [this] { Button1Click(); };
  CariBilgisiDoldur();
  SetCaption("Şifre Değiştirme İsteği");
}

Tkullanicikayit::~Tkullanicikayit() = default;

// A server that cannot be reached leaves the card fields empty; the window opens anyway.
void Tkullanicikayit::CariBilgisiDoldur() {
  // A failed Open returns at once and leaves every card field empty.
  ServerCall call(*con_, 1);
  if (!call.Open()) return;
  // A null card also leaves the fields as they were. adres2, fax, vd and vn are filled here
  // although no check requires them.
  if (const TMobilCariBilgisi* card = call.Proxy().MobilCariBilgisiGetir(0, _idsi)) {
    adres1.SetText(card->ADRES1());
    adres2.SetText(card->ADRES2());
    ilce.SetText(card->ILCE());
    sehir.SetText(card->SEHIR());
    telefon.SetText(card->TEL1());
    fax.SetText(card->FAX1());
    vd.SetText(card->VERGIDAIRESI());
    vn.SetText(card->VERGINO());
  }
}

bool Tkullanicikayit::IstekKontrol() {
  for (const RequiredField& required : kRequiredFields) {
    // Binds the member pointer to this window; for the first entry this yields firmaadi.
    EditState& alan = this->*required.alan;
    // A field holding only blanks counts as empty. The loop stops at the first empty field in
    // kRequiredFields order, so with adres1 and mail both empty, only the address warning appears.
    if (!Trim(alan.Text()).empty()) continue;
    alan.SelectAll();
    alan.SetFocus();
    MesajGoster(required.mesaj, kWarning, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
    return false;
  }
  return true;
}

void Tkullanicikayit::SifreIstegiGonder() {
  {
    // The inner scope destroys the call before the confirmation dialog opens. A failed Open
    // returns with no message at all.
    ServerCall call(*con_, 1);
    if (!call.Open()) return;
    // The subject is fixed, and kargoambar goes last. No field is checked here beyond what
    // IstekKontrol already checked.
    call.Proxy().MailGonserCari(_idsi, "Şifre Değiştirme İsteği", firmaadi.Text(), adres1.Text(), adres2.Text(),
                                ilce.Text(), sehir.Text(), telefon.Text(), fax.Text(), vd.Text(), vn.Text(),
                                yetkili.Text(), kullaniciadi.Text(), sifre.Text(), mail.Text(), kargoambar.Text());
  }
  // Shown only when Open succeeded and the mail call returned without throwing.
  MesajGoster("İsteğiniz Gönderildi!", kInformation, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
}

void Tkullanicikayit::Button2Click() {
  // Sends only after every required field has passed the check.
  if (IstekKontrol()) SifreIstegiGonder();
}

// Closes the window with mrCancel; nothing is sent.
void Tkullanicikayit::Button1Click() { SetModalResult(mrCancel); }

}  // namespace zorvat
