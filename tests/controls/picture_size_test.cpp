// The sizes that GIF and bitmap headers announce, which the banner strips take as theirs.
#include "controls/picture_size.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zorvat {
namespace {

// Each char of the text becomes one byte, so headers built as strings, zero bytes and all, can be
// handed to the size readers.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Writes the lowest count bytes of value, lowest first: 1366 is 0x0556, so with count 2 it gives
// 0x56 then 0x05.
std::string LittleEndian(std::uint32_t value, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// A six-character signature, the little-endian width and height, then three zero bytes for the
// packed fields, background index and aspect ratio: thirteen bytes, so the twelve of "cut short"
// lack one.
std::string GifHeader(const std::string& signature, int width, int height) {
  return signature + LittleEndian(width, 2) + LittleEndian(height, 2) + std::string(3, '\0');
}

// A bitmap's file header and an info header of the given size, pixels left out.
std::string BitmapHeader(std::uint32_t headerSize, std::int32_t width, std::int32_t height) {
  // The fourteen-byte file header: signature, file size and reserved word left at 0, pixels at
  // offset 54.
  std::string header = "BM" + LittleEndian(0, 4) + LittleEndian(0, 4) + LittleEndian(54, 4);
  header += LittleEndian(headerSize, 4);
  // A core header of size 12 holds a 2-byte width and height plus planes and bit count, here zero.
  if (headerSize == 12) return header + LittleEndian(width, 2) + LittleEndian(height, 2) + std::string(4, '\0');
  // Other headers hold 4-byte sizes; a negative height such as -45 goes in as its two's
  // complement, which the reader must take back as 45.
  header += LittleEndian(static_cast<std::uint32_t>(width), 4) + LittleEndian(static_cast<std::uint32_t>(height), 4);
  // Zero fill brings the info header to headerSize bytes, so a 40-byte header makes 54 bytes in
  // all and cutting at 40 leaves it short.
  return header + std::string(headerSize - 12, '\0');
}

TEST(GifSize, ReadsTheLogicalScreen) {
  struct Sample {
    const char* what;
    std::string bytes;
    std::optional<PictureSize> expected;
  } const samples[] = {
      {"GIF89a", GifHeader("GIF89a", 1366, 60), PictureSize{1366, 60}},
      {"GIF87a", GifHeader("GIF87a", 409, 100), PictureSize{409, 100}},
      {"two-byte sizes", GifHeader("GIF89a", 0x1234, 0x0102), PictureSize{0x1234, 0x0102}},
      {"no height", GifHeader("GIF89a", 300, 0), std::nullopt},
      {"another signature", GifHeader("GIF90a", 300, 60), std::nullopt},
      {"a bitmap", BitmapHeader(40, 300, 60), std::nullopt},
      {"cut short", GifHeader("GIF89a", 300, 60).substr(0, 12), std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const Sample& sample : samples) EXPECT_EQ(GifSize(Bytes(sample.bytes)), sample.expected) << sample.what;
}

TEST(BitmapSize, ReadsTheInfoOrCoreHeader) {
  struct Sample {
    const char* what;
    std::string bytes;
    std::optional<PictureSize> expected;
  } const samples[] = {
      {"info header", BitmapHeader(40, 1366, 50), PictureSize{1366, 50}},
      {"top-down", BitmapHeader(40, 800, -45), PictureSize{800, 45}},
      {"version 5 header", BitmapHeader(124, 640, 32), PictureSize{640, 32}},
      {"core header", BitmapHeader(12, 200, 30), PictureSize{200, 30}},
      {"no width", BitmapHeader(40, 0, 30), std::nullopt},
      {"header longer than the bytes", BitmapHeader(40, 800, 45).substr(0, 40), std::nullopt},
      {"unknown small header", BitmapHeader(40, 800, 45).replace(14, 4, LittleEndian(8, 4)), std::nullopt},
      {"a GIF", GifHeader("GIF89a", 300, 60), std::nullopt},
      {"ten bytes", "BM" + std::string(8, '\0'), std::nullopt},
  };
  for (const Sample& sample : samples) EXPECT_EQ(BitmapSize(Bytes(sample.bytes)), sample.expected) << sample.what;
}

}  // namespace
}  // namespace zorvat
