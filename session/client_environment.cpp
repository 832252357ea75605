#include "session/client_environment.h"

#include "platform/folders.h"
#include "platform/settings_file.h"
#include "zorvat_config.h"

namespace zorvat {

IstemciOrtami ProgramOrtami() {
  IstemciOrtami ortam;
  ortam.sunucuPortu = std::to_string(yapi::kUygulamaPortu);
  ortam.disIpServisi = yapi::kDisIpServisi;
  ortam.ayarDosyasi = AyarDosyasiYolu();
  ortam.guncelleme.dosya = YerelVeriKlasoru() / "ZorvatOtoSetup.exe";
  return ortam;
}

}  // namespace zorvat
