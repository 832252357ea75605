/*
 * Builds PDF documents with PdfDocument and reads their bytes back as page text, checking that
 * Turkish letters survive, that a long table runs onto a second page, and that a cell too wide for
 * its column is cut short with an ellipsis.
 */
#include "server/pdf_document.h"

#include <gtest/gtest.h>

#include "tests/server/result_checks.h"

namespace zorvat::server {
namespace {

TEST(PdfBelgesiTest, TurkishLettersAndTablesAcrossPages) {
  PdfDocument belge("Cari Özeti — ÖZ GÜNEŞ OTO");
  belge.Line("Tarih: 09.12.2025   Satıcı: Gökhan Çelik", true);
  belge.Blank();
  std::vector<std::vector<std::string>> satirlar;
  for (int i = 1; i <= 120; ++i) {
    satirlar.push_back({"FT-" + std::to_string(i), "Satış Faturası ığüşöçİĞÜŞÖÇ", std::to_string(i) + ",50"});
  }
  // Each column is a header and a width; only the Tutar column carries the third value, true.
  belge.Tablo({{"Evrak No", 80}, {"Açıklama", 300}, {"Tutar", 90, true}}, satirlar);
  const std::string pdf = belge.Bytes();

  ASSERT_TRUE(pdf.starts_with("%PDF-"));
  const std::string text = test::PdfMetni(pdf);
  EXPECT_NE(text.find("Cari Özeti — ÖZ GÜNEŞ OTO"), std::string::npos) << text.substr(0, 300);
  EXPECT_NE(text.find("Satış Faturası ığüşöçİĞÜŞÖÇ"), std::string::npos);
  EXPECT_NE(text.find("FT-120"), std::string::npos);
  // pdftotext writes a form feed between pages, so finding one proves the 120 rows did not fit on
  // one page.
  EXPECT_NE(text.find('\f'), std::string::npos) << "120 rows need a second page";
}

TEST(PdfBelgesiTest, CellsWiderThanTheirColumnAreShortened) {
  PdfDocument belge("Kısaltma");
  belge.Tablo({{"Açıklama", 60}}, {{"ÇOK UZUN BİR PARÇA AÇIKLAMASI ŞİŞLİ"}});
  const std::string text = test::PdfMetni(belge.Bytes());
  // At width 60 the text cannot fit whole, so its tail is dropped and replaced by the ellipsis.
  EXPECT_EQ(text.find("ŞİŞLİ"), std::string::npos);
  EXPECT_NE(text.find("…"), std::string::npos) << text;
}

}  // namespace
}  // namespace zorvat::server
