// The picture kind of a web answer's content type.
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

}  // namespace
}  // namespace zorvat
