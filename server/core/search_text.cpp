#include "server/core/search_text.h"

#include <algorithm>

#include "server/core/method_error.h"

namespace zorvat::server {

namespace {

// The two-byte UTF-8 letters of Turkish and their plain forms.
struct TurkishLetter {
  unsigned char first, second;
  char plain;
};

constexpr TurkishLetter kTurkishLetters[] = {
    {0xC3, 0x87, 'c'}, {0xC3, 0xA7, 'c'},  // Ç ç
    {0xC4, 0x9E, 'g'}, {0xC4, 0x9F, 'g'},  // Ğ ğ
    {0xC4, 0xB0, 'i'}, {0xC4, 0xB1, 'i'},  // İ ı
    {0xC3, 0x96, 'o'}, {0xC3, 0xB6, 'o'},  // Ö ö
    {0xC5, 0x9E, 's'}, {0xC5, 0x9F, 's'},  // Ş ş
    {0xC3, 0x9C, 'u'}, {0xC3, 0xBC, 'u'},  // Ü ü
    {0xC3, 0x82, 'a'}, {0xC3, 0xA2, 'a'},  // Â â
    {0xC3, 0x8E, 'i'}, {0xC3, 0xAE, 'i'},  // Î î
    {0xC3, 0x9B, 'u'}, {0xC3, 0xBB, 'u'},  // Û û
};

// The plain letter of a two-byte letter of Turkish, or 0.
char PlainLetter(unsigned char first, unsigned char second) {
  for (const TurkishLetter& letter : kTurkishLetters) {
    if (letter.first == first && letter.second == second) return letter.plain;
  }
  return 0;
}

// A blank, or a control character (a tab, a line break, a NUL pasted along): none is part of a
// word, and a NUL inside one would end the full-text query's phrase early.
bool Blank(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= ' ' || byte == 0x7f;
}

}  // namespace

std::string SearchText(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'A' && c <= 'Z') {
      folded.push_back(static_cast<char>(c - 'A' + 'a'));
      continue;
    }
    if (c >= 0xC3 && c <= 0xC5 && i + 1 < text.size()) {
      if (const char plain = PlainLetter(c, static_cast<unsigned char>(text[i + 1]))) {
        folded.push_back(plain);
        ++i;
        continue;
      }
    }
    folded.push_back(static_cast<char>(c));
  }
  return folded;
}

std::vector<std::string> SearchWords(std::string_view text) {
  const std::string folded = SearchText(text);
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < folded.size()) {
    while (i < folded.size() && Blank(folded[i])) ++i;
    const std::size_t start = i;
    while (i < folded.size() && !Blank(folded[i])) ++i;
    if (i > start) {
      std::string word = folded.substr(start, i - start);
      if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(std::move(word));
    }
  }
  return words;
}

std::string FoldedCode(std::string_view code) {
  constexpr std::string_view kDotlessI = "\xC4\xB1";  // ı
  constexpr std::string_view kDottedI = "\xC4\xB0";   // İ
  std::string folded;
  folded.reserve(code.size());
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == ' ' || c == '.' || c == '-') continue;
    const std::string_view rest = code.substr(i);
    if (rest.starts_with(kDotlessI) || rest.starts_with(kDottedI)) {
      folded.push_back('I');
      ++i;
    } else {
      folded.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
  }
  return folded;
}

std::size_t LetterCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<std::string> WordsToSearch(std::string_view text) {
  constexpr std::size_t kMostLetters = 100;
  if (LetterCount(text) > kMostLetters) throw MethodError("Arama metni en fazla 100 harf olabilir !");
  return SearchWords(text);
}

}  // namespace zorvat::server
