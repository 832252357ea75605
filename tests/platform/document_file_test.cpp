// Writing a fetched document: whole or not at all, and a free name beside an earlier one.
#include "platform/document_file.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace zorvat {
namespace {

namespace fs = std::filesystem;
using test::FilesIn;
using testing::ElementsAre;

const std::vector<std::uint8_t> kPdf = {'%', 'P', 'D', 'F', '-', '1', '.', '4'};

TEST(WriteInPlaceOf, ReplacesAnEarlierFileWhole) {
  test::TemporaryFolder folder;
  const fs::path target = folder.Write("rapor1240.pdf", "eski rapor, daha uzun");
  EXPECT_TRUE(WriteInPlaceOf(target, kPdf));
  EXPECT_EQ(test::TemporaryFolder::Read(target), "%PDF-1.4");
  EXPECT_THAT(FilesIn(folder.path()), ElementsAre("rapor1240.pdf")) << "no temporary file stays";
}

// A folder of the target's name stands for a file that a viewer holds open.
TEST(WriteInPlaceOf, ATargetThatCannotBeReplacedKeepsItsPlaceAndLeavesNoTemporaryFile) {
  test::TemporaryFolder folder;
  folder.Write("rapor1240.pdf/icinde", "tutuluyor");
  EXPECT_FALSE(WriteInPlaceOf(folder.path() / "rapor1240.pdf", kPdf));
  EXPECT_THAT(FilesIn(folder.path()), ElementsAre("rapor1240.pdf"));
  EXPECT_TRUE(fs::is_directory(folder.path() / "rapor1240.pdf"));

  EXPECT_FALSE(WriteInPlaceOf(folder.path() / "yok" / "rapor6.pdf", kPdf)) << "a folder that is not there";
  EXPECT_THAT(FilesIn(folder.path()), ElementsAre("rapor1240.pdf"));
}

TEST(FreeNameFor, TheWantedNameWhenFreeElseTheFirstFreeNumberBesideIt) {
  test::TemporaryFolder folder;
  const fs::path wanted = folder.path() / "rapor1240.pdf";
  EXPECT_EQ(FreeNameFor(wanted), wanted);
  folder.Write("rapor1240.pdf", "eski");
  EXPECT_EQ(FreeNameFor(wanted), folder.path() / "rapor1240 (2).pdf");
  folder.Write("rapor1240 (2).pdf", "eski");
  folder.Folder("rapor1240 (3).pdf");
  EXPECT_EQ(FreeNameFor(wanted), folder.path() / "rapor1240 (4).pdf");
}

}  // namespace
}  // namespace zorvat
