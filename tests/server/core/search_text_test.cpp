// The folded form texts are searched in.
#include "server/core/search_text.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace zorvat::server {
namespace {

TEST(SearchText, FoldsTurkishLettersAndCase) {
  const std::pair<const char*, const char*> samples[] = {
      {"ŞANZIMAN", "sanziman"},         {"şanzıman", "sanziman"},       {"SANZIMAN", "sanziman"},
      {"İSTANBUL ısı", "istanbul isi"}, {"ĞÜŞÖÇ ğüşöç", "gusoc gusoc"}, {"Âlâ Îmâ Ûmran", "ala ima umran"},
      {"1K0 698-151", "1k0 698-151"},   {"Zürich 5€", "zurich 5€"},
  };
  for (const auto& [text, expected] : samples) EXPECT_EQ(SearchText(text), expected) << text;
}

TEST(SearchText, SplitsWordsWithoutRepeats) {
  EXPECT_EQ(SearchWords("  ön\tFREN ÖN  fren\n"), (std::vector<std::string>{"on", "fren"}));
  EXPECT_TRUE(SearchWords(" \t ").empty());
  EXPECT_EQ(LetterCount("ğü"), 2u);
  EXPECT_EQ(LetterCount("5€x"), 3u);
}

// Whatever a user pastes into the search box: a control character is no part of a word.
TEST(SearchText, ControlCharactersSeparateWordsLikeBlanks) {
  using namespace std::string_literals;
  for (const std::string& text : {"FREN\0BALATA"s, "\0FREN\0\0BALATA\0"s, "FREN\tBALATA"s, "FREN\r\nBALATA"s,
                                  "FREN\x01\x1f"
                                  "BALATA\x7f"s,
                                  "FREN\vBALATA\f"s}) {
    EXPECT_EQ(SearchWords(text), (std::vector<std::string>{"fren", "balata"})) << testing::PrintToString(text);
  }
  EXPECT_TRUE(SearchWords("\0\x01\x7f"s).empty());
}

// However a workshop wrote a code, it compares as the catalogue's: blanks, dots and dashes
// go, letters are capitals and the Turkish i's are I; nothing else changes.
TEST(FoldedCode, DropsSeparatorsAndCase) {
  const std::pair<const char*, const char*> samples[] = {
      {"0 986 494 524", "0986494524"},
      {"0986.494-524", "0986494524"},
      {"oc 47", "OC47"},
      {"1k0-698-151", "1K0698151"},
      {"kılıf İç", "KILIFIç"},
      {"A/B_C", "A/B_C"},
      {" - . ", ""},
      {"Ş-1", "Ş1"},
  };
  for (const auto& [code, folded] : samples) EXPECT_EQ(FoldedCode(code), folded) << code;
}

}  // namespace
}  // namespace zorvat::server
