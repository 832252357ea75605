// The database files: private to the server's user when the server makes them, whatever
// the umask; left as they are when they exist; commits that wait for the disk.
#include "server/store/database.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "tests/server/file_modes.h"
#include "tests/support/temp_folder.h"

namespace zorvat::server {
namespace {

using test::ModeOf;
using test::TemporaryFolder;
using test::Umask;

// A write leaves the -wal and -shm files beside the main one while the connection is open.
void WriteSomething(Database& db) { db.Execute("CREATE TABLE deneme(x INTEGER); INSERT INTO deneme VALUES(1);"); }

TEST(DatabaseFiles, ANewDatabaseIsPrivateWhateverTheUmask) {
  for (const mode_t mask : test::kUmasks) {
    TemporaryFolder folder;
    const auto path = folder.path() / "sunucu.db";
    const Umask umask(mask);
    Database db(path.string(), /*create=*/true);
    WriteSomething(db);
    for (const char* suffix : {"", "-wal", "-shm"}) {
      EXPECT_EQ(ModeOf(path.string() + suffix), 0600u) << "umask " << std::oct << mask << ", file" << suffix;
    }
  }
}

// The process's working folder for one scope.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~WorkingFolder() { std::filesystem::current_path(previous_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

TEST(DatabaseFiles, ADatabaseInMemoryLeavesNoFileBehind) {
  TemporaryFolder folder;
  WorkingFolder inside(folder.path());
  {
    Database db(":memory:", /*create=*/true);
    WriteSomething(db);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(DatabaseFiles, AnExistingDatabaseKeepsItsMode) {
  TemporaryFolder folder;
  const auto path = folder.path() / "sunucu.db";
  { Database(path.string(), /*create=*/true); }
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  Database db(path.string(), /*create=*/true);
  WriteSomething(db);
  EXPECT_EQ(ModeOf(path), 0640u);
}

// Without FULL a commit in WAL mode returns before the log reaches the disk, and a power cut
// takes back orders the caller was told of; nothing short of pulling the plug shows that.
TEST(DatabaseFiles, ACommitWaitsForTheDisk) {
  TemporaryFolder folder;
  Database db((folder.path() / "sunucu.db").string(), /*create=*/true);
  Statement& synchronous = db.Prepare("PRAGMA synchronous");
  ASSERT_TRUE(synchronous.Step());
  EXPECT_EQ(synchronous.Int(0), 2) << "2 is FULL";
  synchronous.Reset();
}

}  // namespace
}  // namespace zorvat::server
