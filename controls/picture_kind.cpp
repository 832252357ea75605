#include "controls/picture_kind.h"

#include <string>

#include "base/text.h"

namespace zorvat {

namespace {

std::string AsciiLowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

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

bool JpegMi(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

}  // namespace zorvat
