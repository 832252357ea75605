/*
 * Reads a picture's width and height straight from the header bytes of a GIF or a Windows bitmap,
 * without decoding the picture. Before reading any field, it checks the signature and that the
 * header fits within the bytes. A shared helper reads each field little-endian, and NotEmpty gates
 * every result, refusing a zero, negative or over-65535 size.
 */
#include "controls/picture_size.h"

#include <cstdlib>
#include <string_view>

namespace zorvat {

namespace {

constexpr std::size_t kGifHeader = 13;         // signature, version, logical screen descriptor
constexpr std::size_t kBitmapFileHeader = 14;  // "BM", file size, reserved, pixel offset
constexpr std::uint32_t kCoreHeader = 12;

// Builds the value from the highest byte down, so bytes 0x40 0x01 at `at` give 0x0140 = 320. The
// caller must already have checked that at + count lies within the bytes.
std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = count; i-- > 0;) value = (value << 8) | bytes[at + i];
  return value;
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view signature) {
  if (bytes.size() < signature.size()) return false;
  for (std::size_t i = 0; i < signature.size(); ++i) {
    if (bytes[i] != static_cast<std::uint8_t>(signature[i])) return false;
  }
  return true;
}

std::optional<PictureSize> NotEmpty(std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return std::nullopt;
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

std::optional<PictureSize> GifSize(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kGifHeader || !(StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a"))) {
    return std::nullopt;
  }
  return NotEmpty(LittleEndian(bytes, 6, 2), LittleEndian(bytes, 8, 2));
}

std::optional<PictureSize> BitmapSize(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kBitmapFileHeader + 4 || !StartsWith(bytes, "BM")) return std::nullopt;
  const std::uint32_t header = LittleEndian(bytes, kBitmapFileHeader, 4);
  if (header < kCoreHeader || bytes.size() < kBitmapFileHeader + header) return std::nullopt;
  if (header == kCoreHeader) {
    return NotEmpty(LittleEndian(bytes, 18, 2), LittleEndian(bytes, 20, 2));
  }
  // A header of 13 to 15 bytes matches neither layout and is refused. From 16 on, the bytes reach
  // at least offset 30, past the 32-bit width at 18 and height at 22.
  if (header < 16) return std::nullopt;
  const auto width = static_cast<std::int32_t>(LittleEndian(bytes, 18, 4));
  const auto height = static_cast<std::int32_t>(LittleEndian(bytes, 22, 4));
  // llabs works on a 64-bit value, so a top-down height of -480 gives 480, and even INT32_MIN
  // turns positive and is then refused by NotEmpty as over 0xFFFF.
  return NotEmpty(width, std::llabs(height));
}

}  // namespace zorvat
