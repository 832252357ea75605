#include "info/mail_form.h"

#include <string_view>
#include <vector>

#include "base/formats.h"
#include "base/text.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "services/async.h"
#include "services/message.h"
#include "services/services.h"

namespace zorvat {

namespace {

// What one send carries, taken from the window when it starts.
struct Mail {
  std::string idsi;
  std::string baslik;
  std::string konu;  // the text's lines in comma form
};

// The background step: the company card the dealer holds for this computer goes with the
// mail. Any failure, a missing card too, is a failed send.
bool MailGonder(const std::shared_ptr<Connection>& con, const Mail& mail) {
  try {
    ServerCall call(con, 1);
    if (!call.Open()) return false;
    const TMobilCariBilgisi* received = call.Proxy().MobilCariBilgisiGetir(0, mail.idsi);
    if (received == nullptr) return false;
    TMobilCariBilgisi card;
    card.Kopyala(*received);
    call.Proxy().MailGonserCariNormal(mail.idsi, mail.baslik, card.CARIADI(), card.ADRES1(), card.ADRES2(), card.ILCE(),
                                      card.SEHIR(), card.TEL1(), card.FAX1(), card.VERGIDAIRESI(), card.VERGINO(),
                                      card.YETKILI(), card.KULLANICIADI(), card.SIFRE(), card.MAIL(), "", mail.konu);
    return true;
  } catch (...) {
    return false;
  }
}

// The box the input check stopped at: its text selected, the focus in it, the warning.
template <class Box>
bool Refused(Box& box, const char* mesaj) {
  box.SelectAll();
  box.SetFocus();
  MesajGoster(mesaj, kWarning, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
  return false;
}

}  // namespace

Tmailform::Tmailform(const Connection& _c, const TSonucBilgisi& _b, const Machine& machine)
    : con(_c.Clone()), idsi_(BilgisayarIdAl(machine)) {
  Bilgim.Kopyala(_b);
  SetCaption("Mail Gönder");
  Label1.SetCaption("Konu:");
  Label2.SetCaption("Mail:");
  Button2.SetCaption("Gönder");
  Button2.OnClick = [this] { RunHandler([this] { Button2Click(); }); };
  Button1.SetCaption("Kapat");
  Button1.OnClick = [this] { Button1Click(); };
  baslik.SetFocus();
}

Tmailform::~Tmailform() = default;

bool Tmailform::GirisKontrol() {
  if (Trim(baslik.Text()).empty()) return Refused(baslik, "Lütfen Başlık Giriniz !");
  if (Trim(konu.Text()).empty()) return Refused(konu, "Lütfen Konu Giriniz !");
  return true;
}

void Tmailform::Button2Click() {
  if (GirisKontrol()) Gonder();
}

// The subject goes as typed, not trimmed.
void Tmailform::Gonder() {
  Button2.SetEnabled(false);
  const std::vector<std::string_view> lines = TextLines(konu.Text());
  Mail mail{idsi_, baslik.Text(), CommaText(std::vector<std::string>(lines.begin(), lines.end()))};
  Async([con = con, mail = std::move(mail)] {
    return MailGonder(con, mail);
  })->Await([this, alive = std::weak_ptr<bool>(alive_)](bool sent) {
    if (!alive.expired()) SendEnded(sent);
  });
}

// The window stays open with its text, for another send or the close.
void Tmailform::SendEnded(bool sent) {
  Button2.SetEnabled(true);
  if (sent) {
    MesajGoster("Mail Gönderildi !", kInformation, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
  } else {
    MesajGoster("Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !", kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
  }
}

void Tmailform::Button1Click() {
  if (CanClose()) SetModalResult(mrCancel);
}

bool Tmailform::CanClose() const { return Button2.Enabled(); }

}  // namespace zorvat
