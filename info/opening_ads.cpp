#include "info/opening_ads.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "base/formats.h"
#include "base/text.h"
#include "controls/picture_kind.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "services/async.h"
#include "services/dialogs.h"
#include "services/services.h"

namespace zorvat {

namespace {

constexpr int kLeft = 37;
constexpr int kRight = 39;

}  // namespace

Tacilisreklam::Tacilisreklam() : alive_(std::make_shared<Tacilisreklam*>(this)) {
  SetCaption("Açılış Reklamları");
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button1xxx.SetCaption("Kapat");
  Button1xxx.OnClick = [this] { Button1xxxClick(); };
}

Tacilisreklam::~Tacilisreklam() = default;

void Tacilisreklam::Ac(const Connection& _c, const TSonucBilgisi& _b) {
  con = _c.Clone();
  Bilgim.Kopyala(_b);
  sirasi = 1;
  REsimGoster(1);
}

// The load owns what it works with (the connection, the position), and its completion
// reaches the window only while the window lives: closing the window during a load is safe.
void Tacilisreklam::REsimGoster(std::int32_t i) {
  if (std::exchange(loading_, true)) return;
  Button1.SetEnabled(false);
  Button2.SetEnabled(false);
  gifstokara.SetVisible(true);
  Async([con = con, i] { return LoadAdvertisement(con, i); })
      ->Await([alive = std::weak_ptr<Tacilisreklam*>(alive_)](std::optional<Advertisement> loaded) {
        if (const std::shared_ptr<Tacilisreklam*> window = alive.lock()) (*window)->LoadEnded(loaded);
      });
}

// The count comes first: a position beyond a count that shrank meanwhile becomes the last
// advertisement. Any error, a picture that is no JPEG among them, means nothing arrived.
std::optional<Tacilisreklam::Advertisement> Tacilisreklam::LoadAdvertisement(const std::shared_ptr<Connection>& con,
                                                                              std::int32_t i) {
  try {
    ServerCall call(con, 1);
    if (!call.Open()) return std::nullopt;
    Advertisement loaded;
    loaded.adet = call.Proxy().AcilisReklamAdet();
    if (loaded.adet < 1) return std::nullopt;
    loaded.sira = std::clamp(i, 1, loaded.adet);
    const TAcilisEkran* record = call.Proxy().AcilisREklamVer(loaded.sira - 1);
    if (record == nullptr) return std::nullopt;
    const std::vector<std::uint8_t> picture = HexCoz(record->Resim());
    if (!JpegMi(picture)) return std::nullopt;
    loaded.resim.assign(picture.begin(), picture.end());
    loaded.baslik = record->Baslik();
    loaded.arama = record->Arama();
    return loaded;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void Tacilisreklam::LoadEnded(const std::optional<Advertisement>& loaded) {
  if (loaded) Show(*loaded);
  Button1.SetEnabled(true);
  Button2.SetEnabled(true);
  gifstokara.SetVisible(false);
  loading_ = false;
}

// The position, the count and the target change together with the picture and the title.
void Tacilisreklam::Show(const Advertisement& loaded) {
  sirasi = loaded.sira;
  adet = loaded.adet;
  arama = loaded.arama;
  Label1.SetCaption(loaded.baslik);
  cxImage1.SetBytes(loaded.resim);
  Label2.SetCaption(std::to_string(sirasi) + " / " + std::to_string(adet));
}

void Tacilisreklam::Button1Click() {
  if (sirasi > 1) REsimGoster(sirasi - 1);
}

void Tacilisreklam::Button2Click() {
  if (sirasi < adet) REsimGoster(sirasi + 1);
}

void Tacilisreklam::Button1xxxClick() { SetModalResult(mrCancel); }

void Tacilisreklam::cxImage1Click() { SetModalResult(Trim(arama).empty() ? mrCancel : mrOk); }

// The arrows act as their buttons, so they do nothing while the buttons are disabled.
void Tacilisreklam::FormKeyDown(int& key) {
  const int pressed = std::exchange(key, 0);
  if (pressed == kLeft) {
    Button1.Click();
  } else if (pressed == kRight) {
    Button2.Click();
  } else {
    SetModalResult(mrCancel);
  }
}

}  // namespace zorvat
