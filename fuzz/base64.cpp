// Any text as a stream or a binary cell carries it: what decodes encodes back to the same
// text, since every byte sequence has exactly one accepted text.
#include "protocol/base64.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto bytes = zorvat::Base64Decode(text);
  if (bytes && zorvat::Base64Encode(*bytes) != text) __builtin_trap();
  return 0;
}
