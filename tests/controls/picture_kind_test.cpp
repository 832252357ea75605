// The picture kind of a web answer's content type, and the JPEG signature of the server's pictures.
#include "controls/picture_kind.h"

#include <gtest/gtest.h>

namespace zorvat {
namespace {

TEST(FindPictureKind, PicksTheKindByTheContentType) {
  struct Sample {
    const char* kind;
    PictureKind expected;
  } const samples[] = {
      {"image/jpeg", PictureKind::Jpeg},
      {"image/jpg", PictureKind::Jpeg},
      {"IMAGE/JPEG", PictureKind::Jpeg},
      {"image/png", PictureKind::Png},
      {"image/bmp", PictureKind::Bmp},
      {"image/png; charset=binary", PictureKind::Png},
      {" image/jpeg ", PictureKind::Jpeg},
      {"image/gif", PictureKind::None},
      {"image/webp", PictureKind::None},
      {"image/", PictureKind::None},
      {"", PictureKind::None},
      {"text/html; charset=utf-8", PictureKind::None},
      {"video/png", PictureKind::None},  // six characters that are not "image/"
      {"image/pngx", PictureKind::None},
  };
  for (const Sample& sample : samples) {
    EXPECT_EQ(FindPictureKind(sample.kind), sample.expected) << sample.kind;
  }
}

using Bytes = std::vector<std::uint8_t>;

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// The segments of a one-pixel greyscale JPEG, as the checker walks them.
const Bytes kStart = {0xFF, 0xD8};
const Bytes kApp0 = {0xFF, 0xE0, 0x00, 0x07, 'J', 'F', 'I', 'F', 0x00};
const Bytes kFrame = {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x01, 0x00, 0x01, 0x01, 0x01, 0x11, 0x00};
const Bytes kTable = {0xFF, 0xC4, 0x00, 0x04, 0x00, 0x00};
const Bytes kScan = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00};
// Coded data with a coded FF byte, a restart marker and a fill byte before the end.
const Bytes kCoded = {0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56, 0xFF};
const Bytes kEnd = {0xFF, 0xD9};

// Only a signature was checked before: cut-off and damaged pictures were stored and then
// silently not shown.
TEST(JpegMi, OnlyAWholeJpegIsJpeg) {
  const Bytes whole = Join({kStart, kApp0, kFrame, kTable, kScan, kCoded, kEnd});
  Bytes zeroWidth = Join({kStart, kFrame, kScan, kEnd});
  zeroWidth[10] = 0x00;
  Bytes frameTooLong = Join({kStart, kFrame, kScan, kEnd});
  frameTooLong[5] = 0x0E;
  struct Sample {
    const char* what;
    Bytes bytes;
    bool jpeg;
  } const samples[] = {
      {"whole", whole, true},
      {"bytes after the end marker", Join({whole, {0x00, 0x01}}), true},
      {"two scans with a table between", Join({kStart, kFrame, kScan, kCoded, kTable, kScan, kCoded, kEnd}), true},
      {"cut before the end marker", Bytes(whole.begin(), whole.end() - 2), false},
      {"cut inside the coded data", Bytes(whole.begin(), whole.end() - 5), false},
      {"cut inside a segment", Bytes(whole.begin(), whole.begin() + 14), false},
      {"a segment longer than the bytes", Join({kStart, {0xFF, 0xE0, 0x40, 0x00, 0x01}, kEnd}), false},
      {"a segment length below its own size", Join({kStart, {0xFF, 0xE0, 0x00, 0x01}, kFrame, kScan, kEnd}), false},
      {"a scan before any frame", Join({kStart, kScan, kCoded, kEnd}), false},
      {"no scan", Join({kStart, kFrame, kEnd}), false},
      {"a frame of width 0", zeroWidth, false},
      {"a frame longer than its components", frameTooLong, false},
      {"bytes between segments before a scan", Join({kStart, {0x00}, kFrame, kScan, kEnd}), false},
      {"a second start marker", Join({kStart, kStart, kFrame, kScan, kEnd}), false},
      {"the signature alone", {0xFF, 0xD8, 0xFF}, false},
      {"the signature and an application segment", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10}, false},
      {"empty", {}, false},
      {"GIF", {'G', 'I', 'F', '8', '9', 'a'}, false},
      {"PNG", {0x89, 'P', 'N', 'G'}, false},
      {"end marker first", {0xFF, 0xD9, 0xFF}, false},
      {"signature not at the start", Join({{0x00}, whole}), false},
  };
  for (const Sample& sample : samples) {
    EXPECT_EQ(JpegMi(sample.bytes), sample.jpeg) << sample.what;
  }
}

}  // namespace
}  // namespace zorvat
