// The folded form texts are searched in: Turkish letters and their plain forms, capitals
// and small letters all compare equal, so "şanzıman", "SANZIMAN" and "ŞANZIMAN" find the
// same part.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvat::server {

// Lower-case ASCII for A-Z; ç, ğ, ı, i, İ, ö, ş, ü, â, î, û in either case become c, g, i,
// i, i, o, s, u, a, i, u. Every other byte stays as it is.
std::string SearchText(std::string_view text);

// The words of a search text, folded, without repeats, in their first order. Blanks and
// control characters separate them.
std::vector<std::string> SearchWords(std::string_view text);

// Letters, not bytes: what the trigram index counts.
std::size_t LetterCount(std::string_view text);

// The form a part code is compared in, wherever a user copied it from: without blanks, dots
// and dashes, ASCII letters in capitals, and ı, i and İ all as I, so "0 986.494-524" and
// "0986494524" are one code, and "oc 47" is "OC47". Every other byte stays as it is. The
// database folds the codes it keeps with the same rule in plain SQL (schema.cpp).
std::string FoldedCode(std::string_view code);

// The words of a search text that a user typed. A text of more than 100 letters is no
// search: it is refused with a message for the user (MethodError).
std::vector<std::string> WordsToSearch(std::string_view text);

}  // namespace zorvat::server
