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

TEST(JpegMi, OnlyBytesThatStartWithTheSignatureAreJpeg) {
  struct Sample {
    std::vector<std::uint8_t> bytes;
    bool jpeg;
  } const samples[] = {
      {{0xFF, 0xD8, 0xFF}, true},
      {{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10}, true},
      {{0xFF, 0xD8}, false},  // too short for the signature
      {{}, false},
      {{'G', 'I', 'F', '8', '9', 'a'}, false},
      {{0x89, 'P', 'N', 'G'}, false},
      {{'B', 'M', 0x36, 0x00}, false},
      {{0xFF, 0xD9, 0xFF}, false},
      {{0x00, 0xFF, 0xD8, 0xFF}, false},  // the signature must open the bytes
  };
  for (const Sample& sample : samples) {
    EXPECT_EQ(JpegMi(sample.bytes), sample.jpeg) << testing::PrintToString(sample.bytes);
  }
}

}  // namespace
}  // namespace zorvat
