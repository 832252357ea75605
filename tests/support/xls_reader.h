// Reads a legacy Excel workbook back with an independent reader (libfreexl), so that the
// tests see the file as another program would.
#pragma once

#include <algorithm>
#include <filesystem>
#include <freexl.h>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace zorvat::test {

// A cell as the reader gives it: empty, a number, or a text (dates come as text).
using ReadCell = std::variant<std::monostate, double, std::string>;

struct ReadBackFile {
  unsigned int lines = 0;
  unsigned short columns = 0;
  std::vector<std::vector<ReadCell>> cells;
  std::vector<std::vector<int>> kinds;
};

inline ReadBackFile Read(const std::filesystem::path& path, unsigned int most = 100000) {
  const void* file = nullptr;
  ReadBackFile read;
  if (freexl_open(path.string().c_str(), &file) != FREEXL_OK) {
    ADD_FAILURE() << "libfreexl could not open " << path;
    return read;
  }
  EXPECT_EQ(freexl_select_active_worksheet(file, 0), FREEXL_OK);
  EXPECT_EQ(freexl_worksheet_dimensions(file, &read.lines, &read.columns), FREEXL_OK);
  for (unsigned int r = 0; r < std::min(read.lines, most); ++r) {
    read.cells.emplace_back();
    read.kinds.emplace_back();
    for (unsigned short c = 0; c < read.columns; ++c) {
      FreeXL_CellValue value;
      EXPECT_EQ(freexl_get_cell_value(file, r, c, &value), FREEXL_OK);
      read.kinds.back().push_back(value.type);
      switch (value.type) {
        case FREEXL_CELL_INT:
          read.cells.back().emplace_back(static_cast<double>(value.value.int_value));
          break;
        case FREEXL_CELL_DOUBLE:
          read.cells.back().emplace_back(value.value.double_value);
          break;
        case FREEXL_CELL_NULL:
          read.cells.back().emplace_back();
          break;
        default:
          read.cells.back().emplace_back(std::string(value.value.text_value));
          break;
      }
    }
  }
  freexl_close(file);
  return read;
}

}  // namespace zorvat::test
