// Checks the tests of the order history, account and information methods share: a table
// result's columns by name, order and kind, the bytes of a stream result, and the text of a
// PDF document as an independent reader (poppler's pdftotext) sees it.
#pragma once

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "protocol/base64.h"
#include "tests/server/server_fixture.h"

namespace zorvat::test {

struct ExpectedColumn {
  const char* name;
  FieldType kind;
};

// The table of a call that must succeed.
inline std::unique_ptr<MemTable> SuccessfulTable(ServerFixture& server, std::string_view method,
                                                 const std::string& body) {
  const Result result = server.Call(method, body);
  EXPECT_EQ(result.State(), 200) << method << ": " << result.Body();
  if (result.State() != 200) return std::make_unique<MemTable>();
  return result.TableOf(0);
}

// The table starts with these columns, in this order and of these kinds.
inline void CheckColumns(const MemTable& table, const std::vector<ExpectedColumn>& columns) {
  ASSERT_GE(table.FieldCount(), columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(table.Fields(i).FieldName(), columns[i].name) << "sütun " << i;
    EXPECT_EQ(table.Fields(i).DataType(), columns[i].kind) << columns[i].name;
  }
}

// The first row of a query on the server's database, every column as text.
inline std::vector<std::string> TextsFromTheDatabase(const ServerFixture& server, const std::string& sql) {
  server::Database db(server.DatabasePath());
  server::Statement& query = db.Prepare(sql);
  std::vector<std::string> texts;
  if (query.Step()) {
    for (int i = 0; i < query.ColumnCount(); ++i) texts.emplace_back(query.Text(i));
  }
  query.Reset();
  return texts;
}

// The bytes of a stream answer (the length output, then the stream); the announced length
// must be the number of bytes sent.
inline std::string StreamBytes(const Result& result) {
  EXPECT_EQ(result.State(), 200) << result.Body();
  if (result.State() != 200) return {};
  EXPECT_EQ(result.Adet(), 2u);
  const std::vector<std::uint8_t> bytes = Base64Decode(result.TextOf(1)).value();
  EXPECT_EQ(result.IntegerOf(0), static_cast<std::int64_t>(bytes.size()));
  return {bytes.begin(), bytes.end()};
}

// The document's text laid out as on the page.
inline std::string PdfText(const std::string& pdf) {
  static std::atomic<int> counter = 0;
  const auto path = std::filesystem::temp_directory_path() /
                    ("zorvat-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".pdf");
  std::ofstream(path, std::ios::binary) << pdf;
  std::unique_ptr<FILE, int (*)(FILE*)> boru(
      popen(("pdftotext -layout '" + path.string() + "' - 2>/dev/null").c_str(), "r"), pclose);
  std::string text;
  char part[4096];
  std::size_t read = 0;
  while (boru && (read = std::fread(part, 1, sizeof part, boru.get())) > 0) text.append(part, read);
  boru.reset();
  std::filesystem::remove(path);
  return text;
}

}  // namespace zorvat::test
