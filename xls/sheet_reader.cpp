/*
 * Reads a user's order list into rows of UTF-8 cell texts. ReadSheet decides by extension: ".xls"
 * goes to ReadWorkbook, which reads the first worksheet through FreeXL. Anything else is read
 * whole by ReadTextFile and split by ReadCommaText. Text is first brought to UTF-8 by AsUtf8, and
 * the separator is guessed from the first line. NextRow then consumes one row at a time through a
 * shared position cursor. Both paths stop after kMostRows rows; workbooks are also cut to
 * kMostColumns columns, and text files over kMostTextBytes are refused.
 */
#include "xls/sheet_reader.h"

#include <algorithm>
#include <array>
#include <freexl.h>
#include <fstream>
#include <memory>

#include "base/formats.h"
#include "base/text.h"
#include "base/unicode.h"

namespace zorvat {

namespace {

// A list to order from has at most a few thousand lines; more rows than this are no such list.
constexpr unsigned int kMostRows = 10000;
// Columns past this are dropped silently, like rows past kMostRows.
constexpr unsigned short kMostColumns = 64;
// A text file larger than 4 MiB is refused before any of it is read.
constexpr std::uintmax_t kMostTextBytes = 4 * 1024 * 1024;

// FreeXL already delivers dates and times as text, so they pass through unchanged; a null text or
// an unknown cell type gives an empty string.
std::string CellText(const FreeXL_CellValue& cell) {
  switch (cell.type) {
    case FREEXL_CELL_INT:
      return std::to_string(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
      return FloatToStr(cell.value.double_value, EnglishSeparators);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
      return cell.value.text_value != nullptr ? std::string(cell.value.text_value) : std::string();
    default:
      return {};
  }
}

// The deleter for FreeXL workbook handles; unique_ptr does not call it for a null handle.
struct WorkbookCloser {
  void operator()(const void* handle) const { freexl_close(handle); }
};

SheetRows ReadWorkbook(const std::filesystem::path& path) {
  const void* opened = nullptr;
  const int status = freexl_open(path.string().c_str(), &opened);
  // Ownership is taken before the status is checked, so a handle left by a partial open is closed
  // when the throw below leaves the function.
  std::unique_ptr<const void, WorkbookCloser> workbook(opened);
  unsigned int rows = 0;
  unsigned short columns = 0;
  // A failure to open the file, select sheet 0 or read its size gives one message for the user.
  if (status != FREEXL_OK || freexl_select_active_worksheet(opened, 0) != FREEXL_OK ||
      freexl_worksheet_dimensions(opened, &rows, &columns) != FREEXL_OK) {
    throw SheetError("Dosya bir Excel 97-2003 çalışma kitabı (.xls) olarak okunamadı.");
  }
  SheetRows sheet;
  // Each row gets exactly min(columns, kMostColumns) cells. A cell FreeXL cannot read becomes an
  // empty string, so later cells keep their column positions.
  for (unsigned int r = 0; r < std::min(rows, kMostRows); ++r) {
    std::vector<std::string>& row = sheet.emplace_back();
    for (unsigned short c = 0; c < std::min(columns, kMostColumns); ++c) {
      FreeXL_CellValue cell{};
      row.push_back(freexl_get_cell_value(opened, r, c, &cell) == FREEXL_OK ? CellText(cell) : std::string());
    }
  }
  return sheet;
}

// The Turkish Windows code page above ASCII: 0x80 to 0x9F as the western one has them, then
// Latin-1 but for its six Turkish letters.
char32_t Windows1254(unsigned char byte) {
  static constexpr std::array<char32_t, 32> kHigh{
      U'€', U'\uFFFD', U'‚',      U'ƒ',      U'„',      U'…',      U'†', U'‡',      U'ˆ',      U'‰', U'Š',
      U'‹', U'Œ',      U'\uFFFD', U'\uFFFD', U'\uFFFD', U'\uFFFD', U'‘', U'’',      U'“',      U'”', U'•',
      U'–', U'—',      U'˜',      U'™',      U'š',      U'›',      U'œ', U'\uFFFD', U'\uFFFD', U'Ÿ'};
  switch (byte) {
    case 0xD0:
      return U'Ğ';
    case 0xDD:
      return U'İ';
    case 0xDE:
      return U'Ş';
    case 0xF0:
      return U'ğ';
    case 0xFD:
      return U'ı';
    case 0xFE:
      return U'ş';
    default:
      // Bytes below 0x80 and from 0xA0 on, except the six Turkish letters above, keep their own
      // value as the code point.
      return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
  }
}

// A leading UTF-8 mark is dropped first. Text that comes back byte for byte after Utf32 and Utf8
// is taken as UTF-8. Anything else is converted byte by byte, so a 0xFE byte becomes 'ş'.
std::string AsUtf8(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (text.starts_with(kMark)) text.remove_prefix(kMark.size());
  if (Utf8(Utf32(text)) == text) return std::string(text);
  std::string converted;
  for (const char byte : text) AppendUtf8(converted, Windows1254(static_cast<unsigned char>(byte)));
  return converted;
}

// Each candidate is counted in the first line. A tie keeps the earlier candidate, and a line with
// none of them gives ';'. For example, "Kod;Adet,Not" has one of each, so ';' wins.
char SeparatorOf(std::string_view firstLine) {
  char best = ';';
  std::ptrdiff_t most = 0;
  for (const char candidate : {';', '\t', ','}) {
    const std::ptrdiff_t count = std::count(firstLine.begin(), firstLine.end(), candidate);
    if (count > most) {
      most = count;
      best = candidate;
    }
  }
  return best;
}

// One row from `pos` on, to the end of its line; a quoted cell may hold separators, line
// breaks and doubled quotes.
std::vector<std::string> NextRow(std::string_view text, std::size_t& pos, char separator) {
  // The row starts with one empty cell, so an empty line gives a single empty cell, and each
  // separator opens the next cell.
  std::vector<std::string> row(1);
  bool quoted = false;
  while (pos < text.size()) {
    const char c = text[pos++];
    if (quoted) {
      if (c != '"') {
        row.back() += c;
      } else if (pos < text.size() && text[pos] == '"') {
        row.back() += '"';
        ++pos;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      row.emplace_back();
    } else if (c == '\n') {
      break;
    } else if (c != '\r') {
      row.back() += c;
    }
  }
  return row;
}

std::string ReadTextFile(const std::filesystem::path& path) {
  std::error_code failed;
  // The error_code overload turns a missing or unreadable file into a SheetError rather than a
  // filesystem_error.
  const std::uintmax_t size = std::filesystem::file_size(path, failed);
  if (failed) throw SheetError("Dosya okunamadı.");
  if (size > kMostTextBytes) throw SheetError("Dosya bir sipariş listesi için fazla büyük.");
  std::ifstream file(path, std::ios::binary);
  // The whole file is read in one call into a buffer of its stated size; a short read counts as a
  // failure.
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!file.read(text.data(), static_cast<std::streamsize>(text.size()))) throw SheetError("Dosya okunamadı.");
  return text;
}

// The extension is compared case-insensitively, so "LISTE.XLS" is a workbook, while ".xlsx" takes
// the text path.
bool IsWorkbook(const std::filesystem::path& path) { return AsciiLowerCase(path.extension().string()) == ".xls"; }

}  // namespace

SheetRows ReadCommaText(std::string_view raw) {
  const std::string text = AsUtf8(raw);
  const std::vector<std::string_view> lines = TextLines(text);
  // Lines serve only to choose the separator. An empty text has no first line and falls back to
  // ';'.
  const char separator = SeparatorOf(lines.empty() ? std::string_view() : lines.front());
  SheetRows rows;
  // Rows are cut from the whole text, so a quoted line break stays inside its cell. A final line
  // feed adds no empty row, because pos then equals the size and the loop ends.
  for (std::size_t pos = 0; pos < text.size() && rows.size() < kMostRows;)
    rows.push_back(NextRow(text, pos, separator));
  return rows;
}

SheetRows ReadSheet(const std::filesystem::path& path) {
  return IsWorkbook(path) ? ReadWorkbook(path) : ReadCommaText(ReadTextFile(path));
}

}  // namespace zorvat
