#include "basket/order_pad_entries.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <span>

#include "base/text.h"

namespace zorvat {

namespace {

// The number without "x" before or after it, and without "adet" or "ad." after it.
std::string_view WithoutMarks(std::string_view text) {
  const std::string lower = AsciiLowerCase(text);
  for (const std::string_view unit : {"adet", "ad.", "ad"}) {
    if (lower.size() > unit.size() && lower.ends_with(unit)) {
      text.remove_suffix(unit.size());
      break;
    }
  }
  text = Trim(text);
  if (!text.empty() && (text.front() == 'x' || text.front() == 'X')) text.remove_prefix(1);
  if (!text.empty() && (text.back() == 'x' || text.back() == 'X')) text.remove_suffix(1);
  return Trim(text);
}

std::vector<std::string_view> SplitAt(std::string_view line, std::string_view separators) {
  std::vector<std::string_view> cells;
  for (std::size_t end; (end = line.find_first_of(separators)) != std::string_view::npos;) {
    cells.push_back(line.substr(0, end));
    line.remove_prefix(end + 1);
  }
  cells.push_back(line);
  return cells;
}

// Whether the digits before the decimal mark are grouped by threes at the grouping mark.
bool WellGrouped(std::string_view whole, char grouping) {
  const std::vector<std::string_view> groups = SplitAt(whole, std::string_view(&grouping, 1));
  if (groups.size() == 1) return true;
  if (groups.front().empty() || groups.front().size() > 3) return false;
  return std::all_of(groups.begin() + 1, groups.end(), [](std::string_view g) { return g.size() == 3; });
}

// The digits with '.' as the decimal point, or empty when the text is no number. Of a comma
// and a full stop the later is the decimal mark; a lone comma is one; a lone full stop
// followed by exactly three digits groups thousands, as Turkish writes "1.000"; groups are of
// three digits.
std::string PlainNumber(std::string_view text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',';
      })) {
    return {};
  }
  const std::size_t comma = text.rfind(',');
  const std::size_t stop = text.rfind('.');
  const auto count = [&](char c) { return std::count(text.begin(), text.end(), c); };
  char decimal = 0;
  if (comma != std::string_view::npos && stop != std::string_view::npos) {
    decimal = comma > stop ? ',' : '.';
  } else if (comma != std::string_view::npos) {
    decimal = count(',') == 1 ? ',' : 0;
  } else if (stop != std::string_view::npos) {
    decimal = count('.') == 1 && text.size() - stop - 1 != 3 ? '.' : 0;
  }
  const char grouping = decimal == ',' ? '.' : decimal == '.' ? ',' : comma != std::string_view::npos ? ',' : '.';
  if (decimal == 0 && count(',') > 1) return {};
  if (!WellGrouped(text.substr(0, decimal != 0 ? text.rfind(decimal) : text.size()), grouping)) return {};
  std::string plain;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      plain += c;
    } else if (c == decimal) {
      plain += '.';
    }
  }
  return plain;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const std::size_t end = line.find(' ');
    if (end != 0) words.push_back(line.substr(0, end));
    line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
  }
  return words;
}

std::string Joined(std::span<const std::string_view> words) {
  std::string joined;
  for (const std::string_view word : words) joined.append(joined.empty() ? "" : " ").append(word);
  return joined;
}

bool HasDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The code from the first cell with text, the quantity from the first later one with a digit
// (a wrong number too: the line then shows it as wrong).
std::optional<PadEntry> EntryOfCells(std::string typed, std::span<const std::string_view> cells) {
  PadEntry entry;
  entry.typed = std::move(typed);
  for (const std::string_view raw : cells) {
    const std::string_view cell = Trim(raw);
    if (cell.empty()) continue;
    if (entry.code.empty()) {
      entry.code = cell;
    } else if (HasDigit(cell)) {
      entry.quantityText = cell;
      break;
    }
  }
  if (entry.code.empty()) return std::nullopt;
  return entry;
}

std::vector<std::string_view> SplitAtDoubleBlanks(std::string_view line) {
  std::vector<std::string_view> cells;
  for (std::size_t end; (end = line.find("  ")) != std::string_view::npos;) {
    cells.push_back(line.substr(0, end));
    line.remove_prefix(line.find_first_not_of(' ', end));
  }
  cells.push_back(line);
  return cells;
}

// "BRK 40 2 adet" ends with its quantity; "BRK 40 2" and "BRK 40 x2" may, or the last word
// may be part of the code ("A 000 180 26 09").
PadEntry EntryOfWords(std::string_view line) {
  PadEntry entry;
  entry.typed = line;
  entry.code = line;
  const std::vector<std::string_view> words = Words(line);
  const std::size_t n = words.size();
  const std::span<const std::string_view> all(words);
  if (n >= 3 && WithoutMarks(Joined(all.last(2))) != Joined(all.last(2)) && PadQuantity(Joined(all.last(2)))) {
    entry.code = Joined(all.first(n - 2));
    entry.quantityText = Joined(all.last(2));
  } else if (n >= 2 && PadQuantity(words.back())) {
    entry.split.emplace(Joined(all.first(n - 1)), std::string(words.back()));
  }
  return entry;
}

std::optional<PadEntry> EntryOfLine(std::string_view raw) {
  const std::string_view line = Trim(raw);
  if (line.empty()) return std::nullopt;
  if (line.find_first_of("\t;") != std::string_view::npos) return EntryOfCells(std::string(line), SplitAt(line, "\t;"));
  if (line.find("  ") != std::string_view::npos) return EntryOfCells(std::string(line), SplitAtDoubleBlanks(line));
  return EntryOfWords(line);
}

}  // namespace

std::optional<double> PadQuantity(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return 1.0;
  const std::string plain = PlainNumber(WithoutMarks(text));
  double value = 0;
  const auto [end, failed] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (plain.empty() || failed != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  if (!(value > 0 && value <= kMostPadQuantity)) return std::nullopt;
  return value;
}

std::vector<PadEntry> EntriesOfText(std::string_view pasted) {
  std::vector<PadEntry> entries;
  for (const std::string_view line : TextLines(pasted)) {
    if (std::optional<PadEntry> entry = EntryOfLine(line)) entries.push_back(std::move(*entry));
  }
  return entries;
}

std::vector<PadEntry> EntriesOfSheet(const SheetRows& rows) {
  std::vector<PadEntry> entries;
  for (const std::vector<std::string>& row : rows) {
    std::vector<std::string_view> cells(row.begin(), row.end());
    std::string typed;
    for (const std::string_view cell : cells) {
      if (!Trim(cell).empty()) typed.append(typed.empty() ? "" : " ").append(Trim(cell));
    }
    if (std::optional<PadEntry> entry = EntryOfCells(std::move(typed), cells)) entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace zorvat
