// The picture kinds an answer of the dealer's web server may carry, for the URL picture.
#pragma once

#include <cstdint>
#include <string_view>

namespace zorvat {

enum class PictureKind : std::uint8_t { None, Jpeg, Bmp, Png };

// The picture kind of a "Content-Type": "image/jpeg" and "image/jpg" are JPEG,
// "image/bmp" a Windows bitmap, "image/png" PNG, in any letter case and with or without
// parameters such as "; charset=binary". Anything else is no picture.
PictureKind FindPictureKind(std::string_view contentType);

}  // namespace zorvat
