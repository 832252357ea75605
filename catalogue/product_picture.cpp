/*
 * Fetches a stock item's picture bytes over a one-off server call and checks that they start like
 * a JPEG before giving them to a picture control. Any std::exception becomes a plain message
 * naming its kind.
 */
#include "catalogue/product_picture.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/picture_kind.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/errors.h"
#include "protocol/memory_stream.h"
#include "services/services.h"

namespace zorvat {

namespace {

// Bytes that do not start like a JPEG file.
class JpegError : public std::runtime_error {
 public:
  JpegError() : std::runtime_error("Resim verisi geçerli bir JPEG değil") {}
};

// The kind of the error as the message box names it.
const char* ErrorKind(const std::exception& hata) {
  // The casts are tried in this order, and the first match names the kind; any other exception is
  // named "Exception".
  if (dynamic_cast<const JpegError*>(&hata)) return "EJPEG";
  if (dynamic_cast<const ServerError*>(&hata)) return "ServerError";
  if (dynamic_cast<const ProtocolError*>(&hata)) return "ProtocolError";
  if (dynamic_cast<const TransportError*>(&hata)) return "TransportError";
  if (dynamic_cast<const RemoteError*>(&hata)) return "RemoteError";
  return "Exception";
}

}  // namespace

void ResimYukle(Connection& bagc, std::int32_t stokno, PictureState& picture) {
  ServerCall call(bagc, 1);
  // When Open fails the function returns at once, and nothing in the try block runs.
  if (!call.Open()) return;
  try {
    std::int64_t boy = 0;
    MemoryStream* stream = call.Proxy().ResimVer5(stokno, boy);
    const std::optional<std::vector<std::uint8_t>> bytes = ReceiveStream(stream, boy);
    // A missing or incomplete stream returns quietly, before the JPEG check.
    if (!bytes) return;
    if (!JpegMi(*bytes)) throw JpegError();
    // The bytes are copied into a std::string, one char per byte, for SetBytes.
    picture.SetBytes(std::string(bytes->begin(), bytes->end()));
  } catch (const std::exception& hata) {
    TheDialogs().ShowPlainMessage(std::string(ErrorKind(hata)) + ": " + hata.what());
  }
}

}  // namespace zorvat
