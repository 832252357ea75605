// The picture kind of a web answer's content type.
#include "controls/picture_kind.h"

#include <gtest/gtest.h>

namespace zorvat {
namespace {

TEST(ResimTuruBul, PicksTheKindByTheContentType) {
  struct Ornek {
    const char* tur;
    ResimTuru beklenen;
  } const ornekler[] = {
      {"image/jpeg", ResimTuru::Jpeg},   {"image/jpg", ResimTuru::Jpeg}, {"IMAGE/JPEG", ResimTuru::Jpeg},
      {"image/png", ResimTuru::Png},     {"image/bmp", ResimTuru::Bmp},  {"image/png; charset=binary", ResimTuru::Png},
      {" image/jpeg ", ResimTuru::Jpeg}, {"image/gif", ResimTuru::Yok},  {"image/webp", ResimTuru::Yok},
      {"image/", ResimTuru::Yok},        {"", ResimTuru::Yok},           {"text/html; charset=utf-8", ResimTuru::Yok},
      {"video/png", ResimTuru::Yok},  // six characters that are not "image/"
      {"image/pngx", ResimTuru::Yok},
  };
  for (const Ornek& ornek : ornekler) {
    EXPECT_EQ(ResimTuruBul(ornek.tur), ornek.beklenen) << ornek.tur;
  }
}

}  // namespace
}  // namespace zorvat
