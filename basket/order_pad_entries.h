// The lines of an order pad as a workshop gives them: pasted from a spreadsheet, a mail or a
// supplier's list, or read from a file; each a part code and a quantity.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xls/sheet_reader.h"

namespace zorvat {

// A quantity is above 0 and at most this; the basket takes no more.
inline constexpr double kMostPadQuantity = 100000;

struct PadEntry {
  std::string typed;         // the line as given, for the user
  std::string code;          // what is looked up
  std::string quantityText;  // as given; empty when none was given, which means 1
  // A line of words whose last one may be its quantity ("BRK 40 2"): the code without that
  // word and the word. Which reading holds is known once the codes are looked up.
  std::optional<std::pair<std::string, std::string>> split;
};

// Each non-empty line of a pasted text. Cells are split at tabs or semicolons, else at two or
// more blanks: the first cell is the code and the first later cell with a digit its
// quantity. A line of single blanks is one code, but for a quantity with its unit ("2 adet")
// at its end; a last word that reads as a quantity may still be one (see split).
std::vector<PadEntry> EntriesOfText(std::string_view pasted);

// Each row of a sheet with a code: the first non-empty cell, and the first later cell with a
// digit as its quantity.
std::vector<PadEntry> EntriesOfSheet(const SheetRows& rows);

// The quantity a text gives, in the Turkish form ("2,5", "1.000") or the plain one ("2.5"),
// with or without "x" or "adet" ("x2", "2 adet"); none when it is no number above 0 and at
// most kMostPadQuantity. An empty text is 1.
std::optional<double> PadQuantity(std::string_view text);

}  // namespace zorvat
