#include "session/login_form.h"

#include <memory>
#include <optional>

#include "account/customer_selection.h"
#include "base/text.h"
#include "info/request_form.h"
#include "net/addresses.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "platform/settings_file.h"
#include "protocol/errors.h"
#include "services/async.h"
#include "services/message.h"
#include "services/services.h"
#include "zorvat_version.h"

namespace zorvat {

namespace {

constexpr char32_t kEnter = U'\r';

constexpr const char* kAddressInfo =
    "ZORVAT OTO YEDEK PARÇA A.Ş.\r\n"
    "Organize Sanayi Bölgesi\r\n"
    "Yıldırım Cad. No: 14 Nilüfer / BURSA\r\n"
    "siparis@zorvatoto.com.tr\r\n"
    "Tel: 0 (224) 411 27 00\r\n"
    "Faks: 0 (224) 411 27 01";

bool Empty(const std::string& text) { return Trim(text).empty(); }

const LoginFailure kNoConnection{"Bağlantı Kurulamadı !", kError};

}  // namespace

void WriteMachineIdentity(TSonucBilgisi& bilgi, const Machine& machine) {
  bilgi.SetBilgiSayarAdi(BilgisayarAdiAl(machine));
  bilgi.SetBilgisayarKullanici(WindowsKullaniciAl(machine));
  bilgi.SetIcip(IcIpAl(machine));
  bilgi.SetBILGISAYARID(BilgisayarIdAl(machine));
}

Tgirisform::Tgirisform(Connection& bagim, TSonucBilgisi& Bilgim, ClientEnvironment environment)
    : connection_(bagim), record_(Bilgim), environment_(std::move(environment)) {
  SetCaption("Giriş");
  RxLabel1.SetCaption(kAddressInfo);
  benihatirla.SetCaption("Beni hatırla");
  benihatirla.SetChecked(true);
  Label1.SetCaption(" Kullanıcı Adı:");
  Label2.SetCaption(" Şifre:");
  adi.SetCasing(CharCase::Upper);
  adi.OnKeyPress = [this](char32_t& key) { adiKeyDown(key); };
  sifre.SetCasing(CharCase::Upper);
  sifre.OnKeyPress = [this](char32_t& key) { sifreKeyDown(key); };
  Button1.SetCaption("Giriş");
  Button1.OnClick = [this] { Button1Click(); };
  Button2.SetCaption("Vazgeç");
  Button2.OnClick = [this] { Button2Click(); };
  FormCreate();
  adi.SetFocus();
}

void Tgirisform::FormCreate() {
  WriteInternetProfile();
  computerId_ = BilgisayarIdAl(*environment_.machine);
  AyarlariOku();
}

void Tgirisform::AyarlariOku() {
  const std::optional<UserSetting> setting = ReadSettingsFile(environment_.settingsFile);
  if (!setting) return;
  benihatirla.SetChecked(setting->remember);
  if (!benihatirla.Checked()) return;
  adi.SetText(setting->name);
  sifre.SetText(setting->sifre);
}

// Written even with "Beni hatırla" off: the 0 only keeps the fields empty at the next start.
void Tgirisform::AyarlariKaydet() {
  WriteSettingsFile({adi.Text(), sifre.Text(), benihatirla.Checked()}, environment_.settingsFile);
}

void Tgirisform::adiKeyDown(char32_t& key) {
  if (key != kEnter) return;
  if (Empty(adi.Text())) {
    key = 0;
    TheShell().PlaySound(MessageSound::Error);
    TheDialogs().ShowWarning("Lütfen kullanıcı adını giriniz !");
    adi.SelectAll();
    adi.SetFocus();
    return;
  }
  sifre.SelectAll();
  sifre.SetFocus();
}

void Tgirisform::sifreKeyDown(char32_t& key) {
  if (key != kEnter) return;
  if (Empty(sifre.Text())) {
    key = 0;
    TheShell().PlaySound(MessageSound::Error);
    TheDialogs().ShowWarning("Lütfen kullanıcı şifresini giriniz !");
    sifre.SelectAll();
    sifre.SetFocus();
    return;
  }
  // As a click of the user: while an attempt runs the button is off, and a second attempt
  // must not write the session record at the same time.
  Button1.Click();
}

// The public address is looked up once, in the background, and decides the profile in the
// completion: a lookup on the user-interface thread would freeze the window for as long
// as the echo service takes to answer or to fail.
void Tgirisform::Button1Click() {
  Button1.SetCaption("Bağlanıyor...");
  Button1.SetEnabled(false);
  RxGIFAnimator1.SetVisible(true);
  auto i = std::make_shared<std::string>();
  Async([this, i] { *i = DisIpAl(environment_.publicAddressService, environment_.disIp); })->Await([this, i] {
    Button1.SetCaption("Giriş!");
    RxGIFAnimator1.SetVisible(false);
    ChooseAddressProfile(*i);
    Devamet(*i);
  });
}

void Tgirisform::Button2Click() { Terminate(); }

void Tgirisform::Devamet(const std::string& i) {
  if (Empty(i)) {
    MesajGoster("Bağlantı Kurulamıyor Lütfen Tekrar Deneyiniz !", kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
    Button1.SetEnabled(true);
    return;
  }
  record_.SetDisip(i);
  connection_.Params().HostName = SunucuAdresi();
  // The server checks the typed name and password itself and opens the session only for
  // the right ones; the record then carries the password back for the window's own check.
  connection_.Params().session->SetCredentials(adi.Text(), sifre.Text());
  RxGIFAnimator1.SetVisible(true);
  Async([this, i] { return GirisBilgisiAl(i); })->Await([this](const std::optional<LoginFailure>& failure) {
    RxGIFAnimator1.SetVisible(false);
    RecordArrived(failure);
  });
}

// The address of this attempt stays the session's public address: a second lookup that
// failed now would leave it empty and end the program right after a good login.
std::optional<LoginFailure> Tgirisform::GirisBilgisiAl(const std::string& disIp) {
  {
    ServerCall call = ServerCall::OnCopyOf(connection_, 0);
    if (!call.Open()) return kNoConnection;
    if (std::optional<LoginFailure> failure = FetchRecord(call.Proxy())) return failure;
  }
  WriteMachineIdentity(record_, *environment_.machine);
  record_.SetDisip(disIp);
  return std::nullopt;
}

std::optional<LoginFailure> Tgirisform::FetchRecord(TServerMethods1Client& proxy) {
  try {
    const TSonucBilgisi* record = proxy.BuyukGetir(computerId_);
    if (record == nullptr) return kNoConnection;
    record_.Kopyala(*record);
    return std::nullopt;
  } catch (const ServerError& refusal) {
    // The server's own words say why and when to try again.
    return LoginFailure{refusal.what(), kWarning};
  } catch (const std::exception&) {
    return kNoConnection;
  }
}

void Tgirisform::RecordArrived(const std::optional<LoginFailure>& failure) {
  if (failure) {
    MesajGoster(failure->text, failure->kind, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
    ReopenForRetry();
    return;
  }
  // A server error in a window opened from here is shown by the default error handling;
  // the user may then try again instead of facing a dead button.
  try {
    CheckRecord();
  } catch (...) {
    ReopenForRetry();
    throw;
  }
}

void Tgirisform::CheckRecord() {
  if (record_.Version() != config::kClientVersion) GuncellemeGoster();
  if (!record_.Varmi()) {
    IstekFormuGoster();
    Terminate();
    return;
  }
  if (adi.Text() != record_.ADI() || sifre.Text() != record_.SIFRE() || !SessionOpened()) {
    Refuse();
    return;
  }
  AyarlariKaydet();
  if (record_.AKTIF() != 1) {
    Refuse();
    return;
  }
  if (IsSalesRepresentative(record_.MusteriTipi()) &&
      CariSecimAc(connection_, record_, ReportsOf(environment_)) != mrOk) {
    Terminate();
    return;
  }
  SetModalResult(mrOk);
}

bool Tgirisform::SessionOpened() const { return !connection_.Params().session->Cookie().empty(); }

void Tgirisform::Refuse() {
  MesajGoster("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !", kWarning, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
  ReopenForRetry();
}

void Tgirisform::ReopenForRetry() {
  Button1.SetEnabled(true);
  adi.SelectAll();
  adi.SetFocus();
}

void Tgirisform::GuncellemeGoster() {
  Tdosyaindir window(record_.Version(), environment_.update);
  TheDialogs().ShowWindow(window);
}

void Tgirisform::IstekFormuGoster() {
  Tformistekyeni form;
  form.SetCaption("Zorvat Oto B2B İstek Formu");
  form.sitem.Navigate(RequestFormAddress(computerId_));
  TheDialogs().ShowWindow(form);
}

}  // namespace zorvat
