// Report documents rendered to PDF: a title, lines of text and tables on A4 pages, in a
// TrueType font that has every Turkish letter.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvat::server {

struct PdfColumn {
  std::string baslik;
  float widthPx;  // points
  bool rightAligned = false;
};

class PdfDocument {
 public:
  // Throws std::runtime_error when the font cannot be found or the document not started.
  explicit PdfDocument(std::string_view baslik);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  void Line(std::string_view text, bool bold = false);
  void Blank();
  // A table with a header row; it continues on new pages, repeating the header. Cells too
  // wide for their column are shortened with "…".
  void TableOf(const std::vector<PdfColumn>& columns, const std::vector<std::vector<std::string>>& lines);

  // The finished document's bytes.
  std::string Bytes();

 private:
  struct State;
  void NewPage();
  void Write(float x, std::string_view text, bool bold, float widthPx, bool rightAligned);
  void HeaderRow(const std::vector<PdfColumn>& columns);
  void MakeRoom(float heightPx);

  std::unique_ptr<State> d_;
};

}  // namespace zorvat::server
