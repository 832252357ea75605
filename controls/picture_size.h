// The size a picture file announces in its header, read without decoding it: the main
// window gives its banner strips the height of their pictures before the toolkit draws them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace zorvat {

struct PictureSize {
  int width = 0;
  int height = 0;

  bool operator==(const PictureSize&) const = default;
};

// The logical screen of a GIF ("GIF87a" or "GIF89a"); nullopt when the bytes are not one or
// announce an empty picture.
std::optional<PictureSize> GifSize(std::span<const std::uint8_t> bytes);

// The size of a Windows bitmap ("BM", with a core or an info header; a top-down bitmap's
// negative height counts as its height); nullopt when the bytes are not one or announce an
// empty picture.
std::optional<PictureSize> BitmapSize(std::span<const std::uint8_t> bytes);

}  // namespace zorvat
