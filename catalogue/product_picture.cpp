#include "catalogue/product_picture.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/errors.h"
#include "protocol/memory_stream.h"
#include "services/services.h"

namespace zorvat {

namespace {

// Bytes that do not start like a JPEG file.
class JpegHatasi : public std::runtime_error {
 public:
  JpegHatasi() : std::runtime_error("Resim verisi geçerli bir JPEG değil") {}
};

bool JpegMi(const std::vector<std::uint8_t>& baytlar) {
  return baytlar.size() >= 3 && baytlar[0] == 0xFF && baytlar[1] == 0xD8 && baytlar[2] == 0xFF;
}

// The kind of the error as the message box names it.
const char* HataTuru(const std::exception& hata) {
  if (dynamic_cast<const JpegHatasi*>(&hata)) return "EJPEG";
  if (dynamic_cast<const ServerError*>(&hata)) return "ServerError";
  if (dynamic_cast<const ProtocolError*>(&hata)) return "ProtocolError";
  if (dynamic_cast<const TransportError*>(&hata)) return "TransportError";
  if (dynamic_cast<const RemoteError*>(&hata)) return "RemoteError";
  return "Exception";
}

}  // namespace

void ResimYukle(Connection& bagc, std::int32_t stokno, PictureState& resim) {
  ServerCall call(bagc, 1);
  if (!call.Open()) return;
  try {
    std::int64_t boy = 0;
    MemoryStream* akis = call.Proxy().ResimVer5(stokno, boy);
    const std::optional<std::vector<std::uint8_t>> baytlar = ReceiveStream(akis, boy);
    if (!baytlar) return;
    if (!JpegMi(*baytlar)) throw JpegHatasi();
    resim.SetBytes(std::string(baytlar->begin(), baytlar->end()));
  } catch (const std::exception& hata) {
    Diyaloglar().DuzMesajGoster(std::string(HataTuru(hata)) + ": " + hata.what());
  }
}

}  // namespace zorvat
