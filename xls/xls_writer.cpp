/*
 * Writes an Excel 97-2003 workbook: BIFF8 records inside a compound file holding one stream.
 * XlsWorkbook builds the worksheet substream first. It pulls each row through the XlsRowSource
 * callback and collects the texts in a SharedStrings table, because the globals substream that
 * comes first in the stream must carry that finished table. Globals reports where its BOUNDSHEET
 * offset field sits; that field is patched once the globals' length is known, and the sheet is
 * appended. CompoundFile then wraps the bytes in a sector container with its allocation tables.
 */
#include "xls/xls_writer.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

#include "base/unicode.h"
#include "platform/folders.h"

namespace zorvat {

XlsCell XlsCell::Number(double value, XlsFormat format) {
  XlsCell cell;
  cell.kind = Kind::Number;
  cell.number = value;
  cell.format = format;
  return cell;
}

XlsCell XlsCell::Text(std::string value, XlsFormat format) {
  XlsCell cell;
  cell.kind = Kind::Text;
  cell.text = std::move(value);
  cell.format = format;
  return cell;
}

// A Boolean carries no format; WriteCell gives it the default cell format.
XlsCell XlsCell::Boolean(bool value) {
  XlsCell cell;
  cell.kind = Kind::Boolean;
  cell.boolean = value;
  return cell;
}

namespace {

using Bytes = std::vector<std::uint8_t>;

// Only the low 16 bits are written, low byte first.
void Put16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// The double's bit pattern is copied and written low word first, each word low byte first.
void PutDouble(Bytes& out, double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  Put32(out, static_cast<std::uint32_t>(bits));
  Put32(out, static_cast<std::uint32_t>(bits >> 32));
}

// Overwrites four bytes that already exist at `at`, in little-endian order. It is used for the
// sheet offset, which is unknown until the globals are complete.
void Patch32(Bytes& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Converts to UTF-16 and builds surrogate pairs above U+FFFF: U+1F600 gives c = 0xF600, then
// 0xD83D and 0xDE00.
std::u16string Utf16(std::string_view utf8, std::size_t limit) {
  std::u16string out;
  for (char32_t c : Utf32(utf8)) {
    if (c == U'\r') continue;  // a cell breaks its lines with LF alone
    if (c >= 0x10000) {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  // The text is cut to `limit` code units, and a high surrogate left alone at the end is dropped.
  // With limit 3, "ab😀" keeps only "ab".
  if (out.size() > limit) {
    out.resize(limit);
    if (!out.empty() && out.back() >= 0xD800 && out.back() < 0xDC00) out.pop_back();
  }
  return out;
}

// ---------------------------------------------------------------- BIFF8 records

constexpr std::size_t kMaxRecordData = 8224;

namespace rec {
constexpr std::uint16_t kBof = 0x0809;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kCodepage = 0x0042;
constexpr std::uint16_t kWindow1 = 0x003D;
constexpr std::uint16_t kFont = 0x0031;
constexpr std::uint16_t kXf = 0x00E0;
constexpr std::uint16_t kStyle = 0x0293;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kSst = 0x00FC;
constexpr std::uint16_t kContinue = 0x003C;
constexpr std::uint16_t kExtSst = 0x00FF;
constexpr std::uint16_t kColInfo = 0x007D;
constexpr std::uint16_t kDimensions = 0x0200;
constexpr std::uint16_t kWindow2 = 0x023E;
constexpr std::uint16_t kLabelSst = 0x00FD;
constexpr std::uint16_t kNumber = 0x0203;
constexpr std::uint16_t kBoolErr = 0x0205;
}  // namespace rec

// The length field is 16 bits. SharedStrings::Write splits its data so that no record exceeds
// kMaxRecordData.
void Record(Bytes& out, std::uint16_t id, const Bytes& data) {
  Put16(out, id);
  Put16(out, static_cast<std::uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
}

// The cell formats: fifteen style formats, the default cell format, then this writer's own.
enum CellXf : std::uint16_t {
  // The value 15 follows from WriteFormats writing fifteen style XFs (0 to 14) first. The later
  // values, 16 to 21, match only if WriteFormats writes its cell formats in this same order.
  kXfDefault = 15,
  kXfHeader,
  kXfMoney,
  kXfDate,
  kXfDateTime,
  kXfTime,
  kXfWrapped,
};

std::uint16_t XfOf(XlsFormat format) {
  switch (format) {
    case XlsFormat::Money:
      return kXfMoney;
    case XlsFormat::Date:
      return kXfDate;
    case XlsFormat::DateTime:
      return kXfDateTime;
    case XlsFormat::Time:
      return kXfTime;
    case XlsFormat::Wrapped:
      return kXfWrapped;
    case XlsFormat::General:
      break;
  }
  // General, like any other value, falls back to the default cell format.
  return kXfDefault;
}

// The substream type tells the globals (0x0005, from Globals) from the worksheet (0x0010, from
// Worksheet).
Bytes Bof(std::uint16_t substreamType) {
  Bytes data;
  Put16(data, 0x0600);  // BIFF8
  Put16(data, substreamType);
  Put16(data, 0x0DBB);  // build and year of the writing application's format
  Put16(data, 0x07CC);
  Put32(data, 0);
  Put32(data, 0x06);  // lowest version that can read it
  return data;
}

Bytes Font(bool bold) {
  Bytes data;
  Put16(data, 200);  // 10 points in twips
  Put16(data, 0);
  Put16(data, 0x7FFF);  // automatic colour
  Put16(data, bold ? 700 : 400);
  Put16(data, 0);
  data.push_back(0);
  data.push_back(0);
  data.push_back(0);
  data.push_back(0);
  const std::u16string name = u"Arial";
  data.push_back(static_cast<std::uint8_t>(name.size()));
  data.push_back(1);  // UTF-16
  for (char16_t c : name) Put16(data, c);
  return data;
}

Bytes Xf(std::uint16_t font, std::uint16_t numberFormat, bool style, bool wrap) {
  Bytes data;
  Put16(data, font);
  Put16(data, numberFormat);
  Put16(data, style ? 0xFFF5 : 0x0001);                                 // locked; a style has no parent
  data.push_back(static_cast<std::uint8_t>(0x20 | (wrap ? 0x08 : 0)));  // bottom aligned
  data.push_back(0);
  data.push_back(0);
  data.push_back(style ? 0 : 0xFC);  // a cell format sets all its attributes itself
  Put32(data, 0);
  Put32(data, 0);
  Put16(data, 0x20C0);  // automatic pattern colours
  return data;
}

// Built-in number formats every reader knows.
constexpr std::uint16_t kFmtGeneral = 0;
constexpr std::uint16_t kFmtMoney = 4;      // #,##0.00
constexpr std::uint16_t kFmtDate = 14;      // short date
constexpr std::uint16_t kFmtTime = 21;      // h:mm:ss
constexpr std::uint16_t kFmtDateTime = 22;  // short date h:mm

void WriteFormats(Bytes& out) {
  // Four FONT records, with the second one bold; that is why kXfHeader's format refers to font 1.
  for (int i = 0; i < 4; ++i) Record(out, rec::kFont, Font(i == 1));
  // Indices 0 to 14 are style XFs; the next seven cell XFs must follow the order of the CellXf
  // enum.
  for (int i = 0; i < kXfDefault; ++i) Record(out, rec::kXf, Xf(0, kFmtGeneral, true, false));
  Record(out, rec::kXf, Xf(0, kFmtGeneral, false, false));
  Record(out, rec::kXf, Xf(1, kFmtGeneral, false, false));
  Record(out, rec::kXf, Xf(0, kFmtMoney, false, false));
  Record(out, rec::kXf, Xf(0, kFmtDate, false, false));
  Record(out, rec::kXf, Xf(0, kFmtDateTime, false, false));
  Record(out, rec::kXf, Xf(0, kFmtTime, false, false));
  Record(out, rec::kXf, Xf(0, kFmtGeneral, false, true));
  Bytes normalStyle;
  Put16(normalStyle, 0x8000);  // built-in style on format 0
  normalStyle.push_back(0);    // "Normal"
  normalStyle.push_back(0xFF);
  Record(out, rec::kStyle, normalStyle);
}

// The distinct texts of the sheet in order of first use.
class SharedStrings {
 public:
  // Every call counts toward total_, but each distinct text is stored once and the index of its
  // first use is returned. "A", "B", "A" give 0, 1, 0, with a total of 3 and 2 unique strings.
  std::uint32_t Add(std::u16string text) {
    ++total_;
    auto [it, added] = index_.try_emplace(text, static_cast<std::uint32_t>(strings_.size()));
    if (added) strings_.push_back(std::move(text));
    return it->second;
  }

  // SST with CONTINUE records where it outgrows one record, then EXTSST. Positions are
  // offsets in the stream, which starts with `out`.
  void Write(Bytes& out) const {
    // Strings per EXTSST bucket: at least 8, and more once there are over 1024 strings, so there
    // are never more than 128 buckets. 2000 strings give (2000 + 127) / 128 = 16.
    const std::size_t perBucket = std::max<std::size_t>(8, (strings_.size() + 127) / 128);
    Bytes extSst;
    Put16(extSst, static_cast<std::uint32_t>(perBucket));

    std::uint16_t id = rec::kSst;
    Bytes data;
    Put32(data, total_);
    Put32(data, static_cast<std::uint32_t>(strings_.size()));
    const auto flush = [&] {
      Record(out, id, data);
      id = rec::kContinue;
      data.clear();
    };
    for (std::size_t i = 0; i < strings_.size(); ++i) {
      const std::u16string& text = strings_[i];
      // A new CONTINUE starts when fewer than 5 bytes remain: 2 for the length, 1 for the flags
      // and 2 for one character.
      if (kMaxRecordData - data.size() < 5) flush();  // the header and one character stay together
      if (i % perBucket == 0) {
        // The absolute position in the stream is the bytes already in out, plus the 4-byte record
        // header, plus this record's data so far. The second value is the position within the
        // current record.
        Put32(extSst, static_cast<std::uint32_t>(out.size() + 4 + data.size()));
        Put16(extSst, static_cast<std::uint32_t>(4 + data.size()));
        Put16(extSst, 0);
      }
      Put16(data, static_cast<std::uint32_t>(text.size()));
      data.push_back(1);  // UTF-16
      std::size_t next = 0;
      while (next < text.size()) {
        // Room is counted in characters. A string carried into a CONTINUE record starts again with
        // its flags byte, which leaves (8224 - 1) / 2 = 4111 characters of room.
        std::size_t room = (kMaxRecordData - data.size()) / 2;
        if (room == 0) {
          flush();
          data.push_back(1);  // a string continued in a new record repeats its flags
          room = (kMaxRecordData - 1) / 2;
        }
        const std::size_t count = std::min(room, text.size() - next);
        for (std::size_t c = 0; c < count; ++c) Put16(data, text[next + c]);
        next += count;
      }
    }
    // Writes the last pending record; with no strings this is an SST holding only its two counts.
    flush();
    Record(out, rec::kExtSst, extSst);
  }

 private:
  std::uint32_t total_ = 0;
  std::vector<std::u16string> strings_;
  std::unordered_map<std::u16string, std::uint32_t> index_;
};

void CellHeader(Bytes& data, std::size_t row, std::size_t column, std::uint16_t xf) {
  Put16(data, static_cast<std::uint32_t>(row));
  Put16(data, static_cast<std::uint32_t>(column));
  Put16(data, xf);
}

// textXf applies only to General texts, which lets the caption row use the bold header format;
// texts with any other format keep it.
void WriteCell(Bytes& out, SharedStrings& strings, std::size_t row, std::size_t column, const XlsCell& cell,
               std::uint16_t textXf) {
  Bytes data;
  switch (cell.kind) {
    case XlsCell::Kind::Empty:
      return;
    case XlsCell::Kind::Number:
      CellHeader(data, row, column, XfOf(cell.format));
      PutDouble(data, cell.number);
      Record(out, rec::kNumber, data);
      return;
    case XlsCell::Kind::Text:
      // An empty text is an empty cell: readers refuse a workbook whose string table holds an
      // empty string.
      if (cell.text.empty()) return;
      CellHeader(data, row, column, cell.format == XlsFormat::General ? textXf : XfOf(cell.format));
      Put32(data, strings.Add(Utf16(cell.text, kXlsMaxTextLength)));
      Record(out, rec::kLabelSst, data);
      return;
    case XlsCell::Kind::Boolean:
      // The zero after the value marks a Boolean rather than an error code.
      CellHeader(data, row, column, kXfDefault);
      data.push_back(cell.boolean ? 1 : 0);
      data.push_back(0);
      Record(out, rec::kBoolErr, data);
      return;
  }
}

// Writes BOF, one COLINFO per column, DIMENSIONS, the caption row, the data rows, WINDOW2 and EOF,
// in that order.
Bytes Worksheet(const std::vector<XlsColumn>& columns, std::size_t rowCount, const XlsRowSource& rowAt,
                SharedStrings& strings) {
  Bytes out;
  Record(out, rec::kBof, Bof(0x0010));
  for (std::size_t c = 0; c < columns.size(); ++c) {
    Bytes info;
    Put16(info, static_cast<std::uint32_t>(c));
    Put16(info, static_cast<std::uint32_t>(c));
    // Width in 1/256 of a character of the default font, about 7 pixels wide.
    Put16(info, static_cast<std::uint32_t>(std::clamp(columns[c].widthPixels * 256 / 7, 256, 255 * 256)));
    Put16(info, kXfDefault);
    Put16(info, 0);
    Put16(info, 0);
    Record(out, rec::kColInfo, info);
  }
  Bytes dimensions;
  Put32(dimensions, 0);
  // The row range is exclusive: row 0 holds the captions and rows 1 to rowCount hold the data, so
  // the end is rowCount + 1.
  Put32(dimensions, static_cast<std::uint32_t>(rowCount + 1));
  Put16(dimensions, 0);
  Put16(dimensions, static_cast<std::uint32_t>(columns.size()));
  Put16(dimensions, 0);
  Record(out, rec::kDimensions, dimensions);

  for (std::size_t c = 0; c < columns.size(); ++c) {
    WriteCell(out, strings, 0, c, XlsCell::Text(columns[c].caption), kXfHeader);
  }
  std::vector<XlsCell> cells;
  for (std::size_t row = 0; row < rowCount; ++row) {
    // Each row starts from fresh cells, so a cell the callback leaves alone carries nothing over
    // from the previous row.
    cells.assign(columns.size(), XlsCell{});
    rowAt(row, cells);
    // Data rows are written one below their index, under the caption row.
    for (std::size_t c = 0; c < columns.size(); ++c) WriteCell(out, strings, row + 1, c, cells[c], kXfDefault);
  }

  // The sheet's window, 18 bytes: options, first row and column shown, grid colour, then a
  // reserved word, the two cached zooms (0: the default) and four reserved bytes.
  Bytes window2;
  Put16(window2, 0x06B6);  // grid, headers, zeros, outline symbols, selected tab
  Put16(window2, 0);
  Put16(window2, 0);
  Put16(window2, 64);  // automatic grid colour
  for (int i = 0; i < 3; ++i) Put16(window2, 0);
  Put32(window2, 0);
  Record(out, rec::kWindow2, window2);
  Record(out, rec::kEof, {});
  return out;
}

// Writes BOF, CODEPAGE, WINDOW1, the formats, BOUNDSHEET, SST with EXTSST, and EOF. The string
// table must be filled before this is called.
Bytes Globals(std::string_view sheetName, const SharedStrings& strings, std::size_t& sheetOffsetAt) {
  Bytes out;
  Record(out, rec::kBof, Bof(0x0005));
  Bytes codepage;
  Put16(codepage, 1200);  // UTF-16
  Record(out, rec::kCodepage, codepage);
  Bytes window1;
  for (std::uint32_t value : {0x0000u, 0x0000u, 0x4000u, 0x2000u, 0x0038u, 0u, 0u, 1u, 0x0258u}) Put16(window1, value);
  Record(out, rec::kWindow1, window1);
  WriteFormats(out);

  // A sheet name is cut to 31 UTF-16 units.
  const std::u16string name = Utf16(sheetName, 31);
  Bytes sheet;
  Put32(sheet, 0);  // the sheet's offset, known once the globals end
  sheet.push_back(0);
  sheet.push_back(0);
  sheet.push_back(static_cast<std::uint8_t>(name.size()));
  sheet.push_back(1);
  for (char16_t c : name) Put16(sheet, c);
  // The offset field is the first field of the BOUNDSHEET data, just after the record's 4-byte
  // header.
  sheetOffsetAt = out.size() + 4;
  Record(out, rec::kBoundSheet, sheet);

  strings.Write(out);
  Record(out, rec::kEof, {});
  return out;
}

// ---------------------------------------------------------------- compound file

constexpr std::size_t kSector = 512;
constexpr std::uint32_t kFree = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kDifatSector = 0xFFFFFFFC;
// The header lists the first 109 FAT sectors. Any further ones go into DIFAT sectors, each holding
// 127 sector numbers and a link to the next.
constexpr std::size_t kHeaderDifat = 109;
constexpr std::size_t kEntriesPerSector = kSector / 4;
// Streams shorter than this would belong in the mini stream; padding avoids needing one.
constexpr std::size_t kMiniStreamCutoff = 4096;

// Rounds up: 4097 bytes need 9 sectors.
std::size_t SectorsFor(std::size_t bytes) { return (bytes + kSector - 1) / kSector; }

// Each entry is 128 bytes. The name is padded to 64 bytes, and its length in bytes includes the
// terminator ("Root Entry" gives 22); an unnamed entry records a length of 0.
void DirectoryEntry(Bytes& out, std::u16string_view name, std::uint8_t type, std::uint32_t child, std::uint32_t start,
                    std::uint32_t size) {
  const std::size_t begin = out.size();
  for (char16_t c : name) Put16(out, c);
  out.resize(begin + 64, 0);
  Put16(out, name.empty() ? 0 : static_cast<std::uint32_t>((name.size() + 1) * 2));
  out.push_back(type);
  out.push_back(1);   // black in the red-black tree
  Put32(out, kFree);  // left sibling
  Put32(out, kFree);  // right sibling
  Put32(out, child);
  out.resize(out.size() + 16 + 4 + 8 + 8, 0);  // class, state bits, times
  Put32(out, start);
  Put32(out, size);
  Put32(out, 0);
}

}  // namespace

std::vector<std::uint8_t> CompoundFile(std::string_view streamName, std::vector<std::uint8_t> stream) {
  // Padding a short stream to the cutoff makes it a regular stream, so no mini FAT or mini stream
  // is needed.
  if (stream.size() < kMiniStreamCutoff) stream.resize(kMiniStreamCutoff, 0);
  if (stream.size() > 0x7FFFFFFF) throw std::length_error("Dosya bu biçim için çok büyük");
  const std::size_t dataSectors = SectorsFor(stream.size());
  const std::size_t directorySectors = 1;
  std::size_t fatSectors = 1;
  std::size_t difatSectors = 0;
  // The FAT must also cover its own sectors and the DIFAT, so the count is grown until it stops
  // changing. A 10000-byte stream has 20 data sectors, and (1 + 0 + 1 + 20 + 127) / 128 = 1 stops
  // at once.
  for (;;) {
    difatSectors =
        fatSectors > kHeaderDifat ? (fatSectors - kHeaderDifat + kEntriesPerSector - 2) / (kEntriesPerSector - 1) : 0;
    const std::size_t needed =
        (fatSectors + difatSectors + directorySectors + dataSectors + kEntriesPerSector - 1) / kEntriesPerSector;
    if (needed <= fatSectors) break;
    fatSectors = needed;
  }
  // Sector order: FAT, DIFAT, directory, then the stream.
  const std::size_t firstDifat = fatSectors;
  const std::size_t directory = firstDifat + difatSectors;
  const std::size_t firstData = directory + directorySectors;

  // FAT and DIFAT sectors get their marker values, the single directory sector ends its own chain,
  // and the data sectors link one to the next.
  std::vector<std::uint32_t> fat(fatSectors * kEntriesPerSector, kFree);
  for (std::size_t i = 0; i < fatSectors; ++i) fat[i] = kFatSector;
  for (std::size_t i = 0; i < difatSectors; ++i) fat[firstDifat + i] = kDifatSector;
  fat[directory] = kEndOfChain;
  for (std::size_t i = 0; i < dataSectors; ++i) {
    fat[firstData + i] = i + 1 < dataSectors ? static_cast<std::uint32_t>(firstData + i + 1) : kEndOfChain;
  }

  Bytes out;
  // The 512-byte header comes before sector 0, so the file is one sector longer than the sectors
  // counted.
  out.reserve((1 + firstData + dataSectors) * kSector);
  for (std::uint8_t b : {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1}) out.push_back(b);
  out.resize(out.size() + 16, 0);
  Put16(out, 0x003E);
  Put16(out, 0x0003);  // version 3: 512-byte sectors
  Put16(out, 0xFFFE);  // little-endian
  Put16(out, 9);       // sector size 2^9
  Put16(out, 6);       // mini sector size 2^6
  out.resize(out.size() + 6, 0);
  Put32(out, 0);  // directory sectors (always 0 in version 3)
  Put32(out, static_cast<std::uint32_t>(fatSectors));
  Put32(out, static_cast<std::uint32_t>(directory));
  Put32(out, 0);
  Put32(out, static_cast<std::uint32_t>(kMiniStreamCutoff));
  Put32(out, kEndOfChain);  // no mini FAT
  Put32(out, 0);
  // Points to the first DIFAT sector only when the header's 109 slots are not enough.
  Put32(out, difatSectors > 0 ? static_cast<std::uint32_t>(firstDifat) : kEndOfChain);
  Put32(out, static_cast<std::uint32_t>(difatSectors));
  for (std::size_t i = 0; i < kHeaderDifat; ++i) Put32(out, i < fatSectors ? static_cast<std::uint32_t>(i) : kFree);

  for (std::uint32_t entry : fat) Put32(out, entry);
  // Each DIFAT sector continues the FAT sector list where the header left off, then ends with a
  // link to the next DIFAT sector or the end-of-chain marker.
  for (std::size_t d = 0; d < difatSectors; ++d) {
    for (std::size_t i = 0; i < kEntriesPerSector - 1; ++i) {
      const std::size_t fatIndex = kHeaderDifat + d * (kEntriesPerSector - 1) + i;
      Put32(out, fatIndex < fatSectors ? static_cast<std::uint32_t>(fatIndex) : kFree);
    }
    Put32(out, d + 1 < difatSectors ? static_cast<std::uint32_t>(firstDifat + d + 1) : kEndOfChain);
  }

  std::u16string name;
  for (char32_t c : Utf32(streamName)) name.push_back(static_cast<char16_t>(c));
  // The root storage's child is entry 1, the stream. With no mini stream, the root has no start
  // sector.
  DirectoryEntry(out, u"Root Entry", 5, 1, kEndOfChain, 0);
  DirectoryEntry(out, name, 2, kFree, static_cast<std::uint32_t>(firstData), static_cast<std::uint32_t>(stream.size()));
  // Two empty entries fill the directory sector: 4 × 128 = 512 bytes.
  DirectoryEntry(out, u"", 0, kFree, 0, 0);
  DirectoryEntry(out, u"", 0, kFree, 0, 0);

  out.insert(out.end(), stream.begin(), stream.end());
  // Pads the stream out to the end of its last sector.
  out.resize((1 + firstData + dataSectors) * kSector, 0);
  return out;
}

std::vector<std::uint8_t> XlsWorkbook(std::string_view sheetName, const std::vector<XlsColumn>& columns,
                                      std::size_t rowCount, const XlsRowSource& rowAt) {
  // The caption row counts toward the row limit.
  if (rowCount + 1 > kXlsMaxRows) {
    throw std::length_error("Excel 97-2003 dosyası en çok 65.535 satır alır; bu listede " + std::to_string(rowCount) +
                            " satır var");
  }
  if (columns.size() > kXlsMaxColumns) throw std::length_error("Excel 97-2003 dosyası en çok 256 sütun alır");
  SharedStrings strings;
  const Bytes sheet = Worksheet(columns, rowCount, rowAt, strings);
  std::size_t sheetOffsetAt = 0;
  Bytes workbook = Globals(sheetName, strings, sheetOffsetAt);
  // The globals' length is the position where the worksheet's BOF will begin.
  Patch32(workbook, sheetOffsetAt, static_cast<std::uint32_t>(workbook.size()));
  workbook.insert(workbook.end(), sheet.begin(), sheet.end());
  return CompoundFile("Workbook", std::move(workbook));
}

void WriteXlsFile(const std::filesystem::path& path, std::string_view sheetName, const std::vector<XlsColumn>& columns,
                  std::size_t rowCount, const XlsRowSource& rowAt) {
  const Bytes bytes = XlsWorkbook(sheetName, columns, rowCount, rowAt);
  // Opening truncates an existing file. A failed open, write or close leaves the stream failed,
  // and each of these ends in the one error that names the path.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (file) file.close();
  if (!file) throw std::runtime_error("Dosya yazılamadı: " + Utf8Text(path));
}

}  // namespace zorvat
