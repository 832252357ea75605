// The opening advertisements window: the dealer's advertisements one at a time, each loaded
// from the server in the background, with previous and next, a counter, and a picture that
// leads to the campaign page, the new items or a stock search when it is clicked.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "controls/controls.h"
#include "protocol/session_record.h"

namespace zorvat {

class Connection;

class Tacilisreklam : public FormState {
 public:
  Tacilisreklam();
  ~Tacilisreklam() override;

  // con := a clone of the connection, Bilgim := a copy of the record, then the first
  // advertisement is loaded.
  void Ac(const Connection& _c, const TSonucBilgisi& _b);
  // Loads advertisement number i (from 1) in the background and shows it when it arrived;
  // ignored while a load runs.
  void REsimGoster(std::int32_t i);

  // Previous and next; they stop at the ends.
  void Button1Click();
  void Button2Click();
  // "Kapat".
  void Button1xxxClick();
  // OK when the advertisement shown leads somewhere, Cancel otherwise.
  void cxImage1Click();
  // Windows virtual key codes: Left and Right act as previous and next, any other key closes
  // with Cancel. Every key is consumed (set to 0).
  void FormKeyDown(int& key);

  // The target of the advertisement shown ("#KAMPANYA#", "#YENİ#" or a search text), read by
  // the main window once the window closed with OK.
  const std::string& Arama() const { return arama; }
  // The position shown (from 1) and the server's count as the last load reported it.
  std::int32_t Sirasi() const { return sirasi; }
  std::int32_t Adet() const { return adet; }
  bool Loading() const { return loading_; }

  LabelState Label1{"Label1"};
  PictureState cxImage1{"cxImage1"};
  ButtonState Button1{"Button1"};
  ButtonState Button2{"Button2"};
  BusyAnimationState gifstokara{"gifstokara"};
  LabelState Label2{"Label2"};
  ButtonState Button1xxx{"Button1xxx"};

 private:
  // What one load brought: the position it loaded, which may be lower than the one asked
  // for when the server's count shrank, and the count.
  struct Advertisement {
    std::int32_t sira = 0;
    std::int32_t adet = 0;
    std::string baslik;
    std::string resim;  // JPEG bytes
    std::string arama;
  };

  // On a worker, with nothing of the window: the connection belongs to the load as well.
  static std::optional<Advertisement> LoadAdvertisement(const std::shared_ptr<Connection>& con, std::int32_t i);
  void LoadEnded(const std::optional<Advertisement>& loaded);
  void Show(const Advertisement& loaded);

  std::shared_ptr<Connection> con;
  TSonucBilgisi Bilgim;
  std::int32_t sirasi = 1;
  std::int32_t adet = 0;
  std::string arama;
  bool loading_ = false;
  // Expires with the window: a load that ends after the window went away touches nothing.
  std::shared_ptr<Tacilisreklam*> alive_;
};

}  // namespace zorvat
