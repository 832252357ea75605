/*
 * Checks that PdfDocument keeps Turkish letters through a title, a bold line and a long table, and
 * that it shortens cells too wide for their column. Each test builds a document, takes its Bytes()
 * and reads the text back through test::PdfText, so each check is on what the PDF shows.
 */
#include "server/documents/pdf_document.h"

#include <gtest/gtest.h>

#include "tests/server/result_checks.h"

namespace zorvat::server {
namespace {

TEST(PdfDocumentTest, TurkishLettersAndTablesAcrossPages) {
  PdfDocument document("Cari Özeti — ÖZ GÜNEŞ OTO");
  document.Line("Tarih: 09.12.2025   Satıcı: Gökhan Çelik", true);
  document.Blank();
  std::vector<std::vector<std::string>> lines;
  for (int i = 1; i <= 120; ++i) {
    lines.push_back({"FT-" + std::to_string(i), "Satış Faturası ığüşöçİĞÜŞÖÇ", std::to_string(i) + ",50"});
  }
  document.TableOf({{"Evrak No", 80}, {"Açıklama", 300}, {"Tutar", 90, true}}, lines);
  const std::string pdf = document.Bytes();

  ASSERT_TRUE(pdf.starts_with("%PDF-"));
  const std::string text = test::PdfText(pdf);
  EXPECT_NE(text.find("Cari Özeti — ÖZ GÜNEŞ OTO"), std::string::npos) << text.substr(0, 300);
  EXPECT_NE(text.find("Satış Faturası ığüşöçİĞÜŞÖÇ"), std::string::npos);
  EXPECT_NE(text.find("FT-120"), std::string::npos);
  // 120 rows do not fit on one page, so the extracted text must hold the form feed that marks
  // where a second page starts.
  EXPECT_NE(text.find('\f'), std::string::npos) << "120 rows need a second page";
}

TEST(PdfDocumentTest, CellsWiderThanTheirColumnAreShortened) {
  PdfDocument document("Kısaltma");
  document.TableOf({{"Açıklama", 60}}, {{"ÇOK UZUN BİR PARÇA AÇIKLAMASI ŞİŞLİ"}});
  const std::string text = test::PdfText(document.Bytes());
  // A 60-point column cannot hold the whole description, so its tail must be gone and an ellipsis
  // must mark the cut.
  EXPECT_EQ(text.find("ŞİŞLİ"), std::string::npos);
  EXPECT_NE(text.find("…"), std::string::npos) << text;
}

}  // namespace
}  // namespace zorvat::server
