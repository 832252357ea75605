/*
 * Renders report pages with libharu. The constructor creates the document, loads regular and bold
 * DejaVu Sans from the first listed path that exists, opens an A4 page and prints the title. Durum
 * holds the document, both fonts, the current page and a vertical cursor y. Line, Blank and Tablo
 * draw at y and move it down, and a new page opens when the next line would cross the bottom
 * margin. Text is cut to its width by Sigdir before drawing, and Bytes saves the document to
 * libharu's memory stream and copies it out.
 */
#include "server/pdf_document.h"

#include <array>
#include <filesystem>
#include <hpdf.h>
#include <stdexcept>

namespace zorvat::server {

namespace {

// Margin in points, used at the left edge, the top of each page's cursor, the bottom limit that
// opens a new page, and both sides of a full-width line.
constexpr float kKenar = 40;
// Vertical step in points between lines and table rows; Blank moves half of it.
constexpr float kSatirYuksekligi = 14;
constexpr float kYaziBoyu = 9;
constexpr float kBaslikBoyu = 15;

// Tried in order by YaziTipiBul, and the first file that exists is used.
constexpr std::array<const char*, 3> kYaziTipleri = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "C:\\Windows\\Fonts\\DejaVuSans.ttf",
};

std::string YaziTipiBul(std::string_view kalinEki) {
  for (const char* yol : kYaziTipleri) {
    std::string aday(yol);
    // The suffix goes before the last four characters, the extension, so "DejaVuSans.ttf" becomes
    // "DejaVuSans-Bold.ttf".
    if (!kalinEki.empty()) aday.insert(aday.size() - 4, kalinEki);
    if (std::filesystem::exists(aday)) return aday;
  }
  throw std::runtime_error("PDF için DejaVu Sans yazı tipi bulunamadı (paket fonts-dejavu-core)");
}

// Text up to the width, ending in "…" when cut; cuts only between UTF-8 characters.
std::string Sigdir(HPDF_Page sayfa, std::string_view metin, float genislik) {
  std::string sonuc(metin);
  // Text that already fits is returned whole, with no ellipsis.
  if (HPDF_Page_TextWidth(sayfa, sonuc.c_str()) <= genislik) return sonuc;
  while (!sonuc.empty()) {
    do {
      sonuc.pop_back();
    } while (!sonuc.empty() && (static_cast<unsigned char>(sonuc.back()) & 0xC0) == 0x80);
    if (!sonuc.empty()) sonuc.pop_back();
    // Each candidate is measured with the ellipsis attached, since the ellipsis takes width of its
    // own.
    const std::string aday = sonuc + "…";
    if (HPDF_Page_TextWidth(sayfa, aday.c_str()) <= genislik) return aday;
  }
  // Reached only when even the ellipsis alone is too wide, so the result is empty.
  return sonuc;
}

}  // namespace

// The libharu handles and the cursor. y is the top of the next line in page coordinates, which
// grow upward from the bottom edge.
struct PdfDocument::Durum {
  HPDF_Doc belge = nullptr;
  HPDF_Font yazi = nullptr;
  HPDF_Font kalinYazi = nullptr;
  HPDF_Page sayfa = nullptr;
  float y = 0;
};

PdfDocument::PdfDocument(std::string_view baslik) : d_(std::make_unique<Durum>()) {
  d_->belge = HPDF_New(nullptr, nullptr);
  if (d_->belge == nullptr) throw std::runtime_error("PDF belgesi oluşturulamadı");
  // The fonts below are fetched with the "UTF-8" encoder, which exists only after UTF encodings
  // are enabled here.
  HPDF_UseUTFEncodings(d_->belge);
  HPDF_SetCurrentEncoder(d_->belge, "UTF-8");
  HPDF_SetCompressionMode(d_->belge, HPDF_COMP_ALL);
  // HPDF_TRUE embeds the font file in the PDF. Each call returns a font name, or null on failure.
  const char* normal = HPDF_LoadTTFontFromFile(d_->belge, YaziTipiBul("").c_str(), HPDF_TRUE);
  const char* kalin = HPDF_LoadTTFontFromFile(d_->belge, YaziTipiBul("-Bold").c_str(), HPDF_TRUE);
  if (normal == nullptr || kalin == nullptr) throw std::runtime_error("PDF yazı tipi yüklenemedi");
  d_->yazi = HPDF_GetFont(d_->belge, normal, "UTF-8");
  d_->kalinYazi = HPDF_GetFont(d_->belge, kalin, "UTF-8");
  NewPage();
  HPDF_Page_SetFontAndSize(d_->sayfa, d_->kalinYazi, kBaslikBoyu);
  HPDF_Page_BeginText(d_->sayfa);
  // The title's baseline is one title size below the cursor, so its top sits at the top margin.
  HPDF_Page_TextOut(d_->sayfa, kKenar, d_->y - kBaslikBoyu, std::string(baslik).c_str());
  HPDF_Page_EndText(d_->sayfa);
  // On A4 the cursor starts near 801.9 and drops by 15 + 14 to about 772.9 for the first line.
  d_->y -= kBaslikBoyu + kSatirYuksekligi;
}

// The document owns its pages and fonts, so freeing it releases them all.
PdfDocument::~PdfDocument() { HPDF_Free(d_->belge); }

void PdfDocument::NewPage() {
  d_->sayfa = HPDF_AddPage(d_->belge);
  HPDF_Page_SetSize(d_->sayfa, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
  d_->y = HPDF_Page_GetHeight(d_->sayfa) - kKenar;
}

void PdfDocument::MakeRoom(float yukseklik) {
  // Only opens a page; a table header is redrawn by Tablo, not here.
  if (d_->y - yukseklik < kKenar) NewPage();
}

void PdfDocument::Write(float x, std::string_view metin, bool kalin, float genislik, bool sagaYasli) {
  // The font is set before measuring, because text widths are taken with the page's current font
  // and size.
  HPDF_Page_SetFontAndSize(d_->sayfa, kalin ? d_->kalinYazi : d_->yazi, kYaziBoyu);
  const std::string sigan = Sigdir(d_->sayfa, metin, genislik);
  // Right alignment puts the text's right end at x + genislik. For example, x 40, width 116 and
  // text 30 wide gives a start of 126.
  const float solx = sagaYasli ? x + genislik - HPDF_Page_TextWidth(d_->sayfa, sigan.c_str()) : x;
  HPDF_Page_BeginText(d_->sayfa);
  HPDF_Page_TextOut(d_->sayfa, solx, d_->y - kYaziBoyu, sigan.c_str());
  HPDF_Page_EndText(d_->sayfa);
}

void PdfDocument::Line(std::string_view metin, bool kalin) {
  MakeRoom(kSatirYuksekligi);
  Write(kKenar, metin, kalin, HPDF_Page_GetWidth(d_->sayfa) - 2 * kKenar, false);
  d_->y -= kSatirYuksekligi;
}

// No room check here; the next Line or Tablo call opens a page if needed.
void PdfDocument::Blank() { d_->y -= kSatirYuksekligi / 2; }

void PdfDocument::HeaderRow(const std::vector<PdfColumn>& sutunlar) {
  float x = kKenar;
  for (const PdfColumn& sutun : sutunlar) {
    // Four points are kept back from each column so its text stops short of the next one.
    Write(x, sutun.baslik, true, sutun.genislik - 4, sutun.sagaYasli);
    x += sutun.genislik;
  }
  d_->y -= kSatirYuksekligi;
  HPDF_Page_SetLineWidth(d_->sayfa, 0.5);
  // The rule is drawn 3 points above the new cursor, just under the header text, from the left
  // margin to the end of the last column.
  HPDF_Page_MoveTo(d_->sayfa, kKenar, d_->y + 3);
  HPDF_Page_LineTo(d_->sayfa, x, d_->y + 3);
  HPDF_Page_Stroke(d_->sayfa);
}

void PdfDocument::Tablo(const std::vector<PdfColumn>& sutunlar, const std::vector<std::vector<std::string>>& satirlar) {
  // Keeps room for the header and one row, so a header never ends a page alone.
  MakeRoom(2 * kSatirYuksekligi);
  HeaderRow(sutunlar);
  for (const auto& satir : satirlar) {
    // A row that would cross the bottom margin goes to a new page, under a repeated header.
    if (d_->y - kSatirYuksekligi < kKenar) {
      NewPage();
      HeaderRow(sutunlar);
    }
    float x = kKenar;
    // Cells beyond the columns are ignored, and a short row leaves its last columns blank.
    for (std::size_t i = 0; i < sutunlar.size() && i < satir.size(); ++i) {
      Write(x, satir[i], false, sutunlar[i].genislik - 4, sutunlar[i].sagaYasli);
      x += sutunlar[i].genislik;
    }
    d_->y -= kSatirYuksekligi;
  }
}

std::string PdfDocument::Bytes() {
  // Both the return code and the document's error state are checked before anything is read.
  if (HPDF_SaveToStream(d_->belge) != HPDF_OK || HPDF_GetError(d_->belge) != HPDF_OK) {
    throw std::runtime_error("PDF belgesi yazılamadı (hata " + std::to_string(HPDF_GetError(d_->belge)) + ")");
  }
  // Rewinds the memory stream so reading starts at its first byte.
  HPDF_ResetStream(d_->belge);
  std::string bayt;
  for (;;) {
    HPDF_BYTE parca[4096];
    HPDF_UINT32 boy = sizeof parca;
    // boy goes in as the buffer size and comes back as the count of bytes read; zero ends the
    // copy.
    HPDF_ReadFromStream(d_->belge, parca, &boy);
    if (boy == 0) break;
    bayt.append(reinterpret_cast<const char*>(parca), boy);
  }
  return bayt;
}

}  // namespace zorvat::server
