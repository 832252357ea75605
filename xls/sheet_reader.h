// Reading a list a user keeps as a spreadsheet: the first worksheet of a legacy Excel
// workbook (.xls), or a comma-separated text file (.csv, .txt), as rows of cell texts.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorvat {

using SheetRows = std::vector<std::vector<std::string>>;

// A file that cannot be read as a sheet; the message says why, for the user.
class SheetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The sheet by the file's extension: ".xls" as a workbook, anything else as text. Numbers
// of a workbook come in their plain shortest form ("2", "2.5"), texts as UTF-8.
SheetRows ReadSheet(const std::filesystem::path& path);

// The rows of a comma-separated text: cells split at the separator its first line uses most
// (a semicolon, as a Turkish spreadsheet saves, a tab or a comma), double-quoted cells as
// such files quote them. UTF-8 with or without its mark; a text that is not UTF-8 is read
// as the Turkish Windows code page.
SheetRows ReadCommaText(std::string_view text);

}  // namespace zorvat
