// The picture kinds an answer of the dealer's web server may carry, for the URL picture, and
// the signature that tells the server's JPEG pictures from other bytes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zorvat {

enum class PictureKind : std::uint8_t { None, Jpeg, Bmp, Png };

// The picture kind of a "Content-Type": "image/jpeg" and "image/jpg" are JPEG,
// "image/bmp" a Windows bitmap, "image/png" PNG, in any letter case and with or without
// parameters such as "; charset=binary". Anything else is no picture.
PictureKind FindPictureKind(std::string_view contentType);

// Whether the bytes are a whole JPEG file: from the start marker through a frame header and
// a scan to the end marker, every segment within the bytes. The server's product pictures and
// opening advertisements are JPEG; other bytes, and a JPEG cut off or damaged in its
// structure, are refused before they are shown.
bool JpegMi(const std::vector<std::uint8_t>& bytes);

}  // namespace zorvat
