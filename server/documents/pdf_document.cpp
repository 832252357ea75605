/*
 * Renders a title, text lines and paged tables into an in-memory libharu PDF and returns its
 * bytes. The State behind d_ holds the document, the two embedded fonts, the current page and y,
 * the top of the next line in points counted up from the page bottom. Line and TableOf move y down
 * and open a new A4 page when a line would pass the bottom margin kEdge; tables repeat their
 * header there.
 */
#include "server/documents/pdf_document.h"

#include <array>
#include <filesystem>
#include <hpdf.h>
#include <stdexcept>

namespace zorvat::server {

namespace {

// Margin on every side, in points; it is also the lowest y a line may reach.
constexpr float kEdge = 40;
constexpr float kLineHeight = 14;
constexpr float kFontSize = 9;
constexpr float kTitleSize = 15;

constexpr std::array<const char*, 3> kFonts = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "C:\\Windows\\Fonts\\DejaVuSans.ttf",
};

// Returns the first font path that exists; a non-empty suffix goes before the four-character
// ".ttf", so "-Bold" turns DejaVuSans.ttf into DejaVuSans-Bold.ttf.
std::string FindFont(std::string_view boldSuffix) {
  for (const char* path : kFonts) {
    std::string candidate(path);
    if (!boldSuffix.empty()) candidate.insert(candidate.size() - 4, boldSuffix);
    if (std::filesystem::exists(candidate)) return candidate;
  }
  throw std::runtime_error("PDF için DejaVu Sans yazı tipi bulunamadı (paket fonts-dejavu-core)");
}

// Text up to the width, ending in "…" when cut; cuts only between UTF-8 characters.
std::string Fit(HPDF_Page page, std::string_view text, float widthPx) {
  std::string result(text);
  if (HPDF_Page_TextWidth(page, result.c_str()) <= widthPx) return result;
  // Each pass drops bytes so the cut lands on a UTF-8 character boundary (continuation bytes are
  // 10xxxxxx) and retries with the three-byte ellipsis appended; if nothing fits, the empty string
  // is returned.
  while (!result.empty()) {
    do {
      result.pop_back();
    } while (!result.empty() && (static_cast<unsigned char>(result.back()) & 0xC0) == 0x80);
    if (!result.empty()) result.pop_back();
    const std::string candidate = result + "…";
    if (HPDF_Page_TextWidth(page, candidate.c_str()) <= widthPx) return candidate;
  }
  return result;
}

}  // namespace

struct PdfDocument::State {
  HPDF_Doc document = nullptr;
  HPDF_Font textFont = nullptr;
  HPDF_Font boldFont = nullptr;
  HPDF_Page page = nullptr;
  float y = 0;
};

PdfDocument::PdfDocument(std::string_view baslik) : d_(std::make_unique<State>()) {
  d_->document = HPDF_New(nullptr, nullptr);
  if (d_->document == nullptr) throw std::runtime_error("PDF belgesi oluşturulamadı");
  HPDF_UseUTFEncodings(d_->document);
  HPDF_SetCurrentEncoder(d_->document, "UTF-8");
  HPDF_SetCompressionMode(d_->document, HPDF_COMP_ALL);
  const char* normal = HPDF_LoadTTFontFromFile(d_->document, FindFont("").c_str(), HPDF_TRUE);
  const char* bold = HPDF_LoadTTFontFromFile(d_->document, FindFont("-Bold").c_str(), HPDF_TRUE);
  if (normal == nullptr || bold == nullptr) throw std::runtime_error("PDF yazı tipi yüklenemedi");
  d_->textFont = HPDF_GetFont(d_->document, normal, "UTF-8");
  d_->boldFont = HPDF_GetFont(d_->document, bold, "UTF-8");
  // The first page exists before the title is drawn; the title's baseline sits one title size
  // below the top margin, and y then drops by the title size plus one line.
  NewPage();
  HPDF_Page_SetFontAndSize(d_->page, d_->boldFont, kTitleSize);
  HPDF_Page_BeginText(d_->page);
  HPDF_Page_TextOut(d_->page, kEdge, d_->y - kTitleSize, std::string(baslik).c_str());
  HPDF_Page_EndText(d_->page);
  d_->y -= kTitleSize + kLineHeight;
}

PdfDocument::~PdfDocument() { HPDF_Free(d_->document); }

void PdfDocument::NewPage() {
  d_->page = HPDF_AddPage(d_->document);
  HPDF_Page_SetSize(d_->page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
  d_->y = HPDF_Page_GetHeight(d_->page) - kEdge;
}

void PdfDocument::MakeRoom(float heightPx) {
  if (d_->y - heightPx < kEdge) NewPage();
}

void PdfDocument::Write(float x, std::string_view text, bool bold, float widthPx, bool rightAligned) {
  // The font is set before Fit because text widths are measured in the page's current font and
  // size.
  HPDF_Page_SetFontAndSize(d_->page, bold ? d_->boldFont : d_->textFont, kFontSize);
  const std::string fitting = Fit(d_->page, text, widthPx);
  // Right alignment ends the text at x + widthPx: with x 40, width 116 and a 30-point text, it
  // starts at 126.
  const float leftX = rightAligned ? x + widthPx - HPDF_Page_TextWidth(d_->page, fitting.c_str()) : x;
  HPDF_Page_BeginText(d_->page);
  HPDF_Page_TextOut(d_->page, leftX, d_->y - kFontSize, fitting.c_str());
  HPDF_Page_EndText(d_->page);
}

void PdfDocument::Line(std::string_view text, bool bold) {
  MakeRoom(kLineHeight);
  Write(kEdge, text, bold, HPDF_Page_GetWidth(d_->page) - 2 * kEdge, false);
  d_->y -= kLineHeight;
}

// Moves half a line down without a page check; the next Line or table breaks the page if needed.
void PdfDocument::Blank() { d_->y -= kLineHeight / 2; }

void PdfDocument::HeaderRow(const std::vector<PdfColumn>& columns) {
  float x = kEdge;
  for (const PdfColumn& column : columns) {
    Write(x, column.baslik, true, column.widthPx - 4, column.rightAligned);
    x += column.widthPx;
  }
  d_->y -= kLineHeight;
  HPDF_Page_SetLineWidth(d_->page, 0.5);
  HPDF_Page_MoveTo(d_->page, kEdge, d_->y + 3);
  HPDF_Page_LineTo(d_->page, x, d_->y + 3);
  HPDF_Page_Stroke(d_->page);
}

void PdfDocument::TableOf(const std::vector<PdfColumn>& columns, const std::vector<std::vector<std::string>>& lines) {
  // Room for two lines keeps a header from standing alone at the foot of a page.
  MakeRoom(2 * kLineHeight);
  HeaderRow(columns);
  for (const auto& line : lines) {
    if (d_->y - kLineHeight < kEdge) {
      NewPage();
      HeaderRow(columns);
    }
    float x = kEdge;
    // Cells beyond the column count are dropped, and short rows leave their remaining columns
    // empty.
    for (std::size_t i = 0; i < columns.size() && i < line.size(); ++i) {
      Write(x, line[i], false, columns[i].widthPx - 4, columns[i].rightAligned);
      x += columns[i].widthPx;
    }
    d_->y -= kLineHeight;
  }
}

std::string PdfDocument::Bytes() {
  if (HPDF_SaveToStream(d_->document) != HPDF_OK || HPDF_GetError(d_->document) != HPDF_OK) {
    throw std::runtime_error("PDF belgesi yazılamadı (hata " + std::to_string(HPDF_GetError(d_->document)) + ")");
  }
  // Rewinds the memory stream so reading starts at its first byte, then reads 4096-byte chunks
  // until a read returns none.
  HPDF_ResetStream(d_->document);
  std::string byteValue;
  for (;;) {
    HPDF_BYTE part[4096];
    HPDF_UINT32 boy = sizeof part;
    HPDF_ReadFromStream(d_->document, part, &boy);
    if (boy == 0) break;
    byteValue.append(reinterpret_cast<const char*>(part), boy);
  }
  return byteValue;
}

}  // namespace zorvat::server
