#include "controls/picture_kind.h"

#include <string>

#include "base/text.h"

namespace zorvat {

PictureKind FindPictureKind(std::string_view contentType) {
  const std::string kind = AsciiLowerCase(Trim(contentType));
  constexpr std::string_view kPrefix = "image/";
  if (kind.compare(0, kPrefix.size(), kPrefix) != 0) return PictureKind::None;
  std::string_view subtype = std::string_view(kind).substr(kPrefix.size());
  subtype = Trim(subtype.substr(0, subtype.find(';')));
  if (subtype == "jpeg" || subtype == "jpg") return PictureKind::Jpeg;
  if (subtype == "bmp") return PictureKind::Bmp;
  if (subtype == "png") return PictureKind::Png;
  return PictureKind::None;
}

namespace {

constexpr std::uint8_t kStart = 0xD8;
constexpr std::uint8_t kEnd = 0xD9;
constexpr std::uint8_t kScan = 0xDA;

// SOF0 to SOF15; C4, C8 and CC in that range are tables and a reserved marker.
bool IsFrameHeader(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The restart markers and TEM carry no length.
bool StandsAlone(std::uint8_t marker) { return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01; }

// A frame header names a width and at least one component, three bytes each.
bool FrameHeaderHolds(const std::uint8_t* segment, std::size_t length) {
  if (length < 8) return false;
  const unsigned width = segment[5] << 8 | segment[6];
  const unsigned components = segment[7];
  return width > 0 && components > 0 && length == 8 + 3 * components;
}

}  // namespace

bool JpegMi(const std::vector<std::uint8_t>& bytes) {
  const std::size_t size = bytes.size();
  if (size < 4 || bytes[0] != 0xFF || bytes[1] != kStart) return false;
  bool framed = false;
  bool scanned = false;
  std::size_t at = 2;
  while (at < size) {
    if (bytes[at] != 0xFF) {
      // Between segments only a scan's coded data may stand.
      if (!scanned) return false;
      ++at;
      continue;
    }
    std::size_t markerAt = at + 1;
    while (markerAt < size && bytes[markerAt] == 0xFF) ++markerAt;  // fill bytes
    if (markerAt >= size) return false;
    const std::uint8_t marker = bytes[markerAt];
    at = markerAt + 1;
    if (marker == 0x00) {  // a coded FF byte inside a scan
      if (!scanned) return false;
      continue;
    }
    if (marker == kEnd) return framed && scanned;
    if (StandsAlone(marker)) continue;
    if (marker == kStart || at + 2 > size) return false;
    const std::size_t length = static_cast<std::size_t>(bytes[at] << 8 | bytes[at + 1]);
    if (length < 2 || length > size - at) return false;
    if (IsFrameHeader(marker)) {
      if (!FrameHeaderHolds(&bytes[at], length)) return false;
      framed = true;
    }
    if (marker == kScan) {
      if (!framed) return false;
      scanned = true;
    }
    at += length;
  }
  return false;  // cut off before the end marker
}

}  // namespace zorvat
