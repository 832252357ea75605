/*
 * Runs SetupRefusal over a table of cases. Each case pairs a required signer and a code signature
 * with the exact refusal text expected, and an empty text means the launch is not refused.
 */
#include "platform/setup_launch.h"

#include <gtest/gtest.h>

namespace zorvat {
namespace {

TEST(SetupRefusalTest, OnlyARequiredSignerIsCheckedAndMustMatchATrustedSignature) {
  struct Case {
    std::string required;
    CodeSignature signature;
    std::string refusal;
  };
  // An empty required signer accepts even an unsigned file. Otherwise a signature that is not
  // valid returns its own text, or a fixed text when that is empty. A valid signature by any other
  // name, even one differing only by a trailing space, is refused with both names quoted.
  const Case cases[] = {
      {"", {false, "", "Dosya imzalı değil"}, ""},
      {"Zorvat Otomotiv A.Ş.", {true, "Zorvat Otomotiv A.Ş.", ""}, ""},
      {"Zorvat Otomotiv A.Ş.", {false, "", "Dosya imzalı değil"}, "Dosya imzalı değil"},
      {"Zorvat Otomotiv A.Ş.", {false, "Zorvat Otomotiv A.Ş.", "Dosya imzalandıktan sonra değiştirilmiş"},
       "Dosya imzalandıktan sonra değiştirilmiş"},
      {"Zorvat Otomotiv A.Ş.", {false, "", ""}, "İmza doğrulanamadı"},
      {"Zorvat Otomotiv A.Ş.", {true, "Başka Yazılım Ltd.", ""},
       "İmzalayan: \"Başka Yazılım Ltd.\", beklenen: \"Zorvat Otomotiv A.Ş.\""},
      {"Zorvat Otomotiv A.Ş.", {true, "Zorvat Otomotiv A.Ş. ", ""},
       "İmzalayan: \"Zorvat Otomotiv A.Ş. \", beklenen: \"Zorvat Otomotiv A.Ş.\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetupRefusal(c.required, c.signature), c.refusal) << c.required << " / " << c.signature.signer;
  }
}

}  // namespace
}  // namespace zorvat
