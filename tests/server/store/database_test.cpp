// The database files: private to the server's user when the server makes them, whatever
// the umask; left as they are when they exist; commits that wait for the disk. Its errors
// say of what kind they are; its statements number their parameters without a gap.
#include "server/store/database.h"

#include <filesystem>
#include <functional>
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

// Whether trying again may help is read from the error's kind: a conflict with another
// connection's work, a broken rule of the schema, or anything else.
TEST(DatabaseErrors, SayOfWhatKindTheyAre) {
  using enum DatabaseError::Kind;
  TemporaryFolder folder;
  const std::string path = (folder.path() / "sunucu.db").string();
  Database db(path, /*create=*/true);
  db.Execute(
      "CREATE TABLE deneme(x INTEGER PRIMARY KEY, y INTEGER NOT NULL CHECK (y > 0)); INSERT INTO deneme VALUES(1, 1);");
  Database other(path);
  struct Case {
    const char* what;
    std::function<void()> fails;
    DatabaseError::Kind kind;
  };
  const Case cases[] = {
      {"a key taken", [&] { db.Prepare("INSERT INTO deneme VALUES(1, 2)").Run(); }, Constraint},
      {"a check broken, in a script", [&] { db.Execute("INSERT INTO deneme VALUES(2, 0)"); }, Constraint},
      {"a write from a snapshot another connection has written past",
       [&] {
         ReadSnapshot snapshot(db);
         db.Prepare("SELECT count(*) FROM deneme").Run();
         other.Execute("INSERT INTO deneme VALUES(3, 3)");
         db.Prepare("INSERT INTO deneme VALUES(4, 4)").Run();
       },
       Conflict},
      {"an unknown table", [&] { db.Prepare("SELECT * FROM yok"); }, Other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.fails();
      ADD_FAILURE() << "no error";
    } catch (const DatabaseError& error) {
      EXPECT_EQ(error.kind(), c.kind) << error.what();
    }
  }
}

// ?1 to ?N, each of them used: an engine that learns a parameter's type from where the
// statement uses it must find every one.
TEST(DatabaseStatements, NumberTheirParametersWithoutAGap) {
  Database db(":memory:", /*create=*/true);
  EXPECT_NO_THROW(db.Prepare("SELECT ?1, ?2, ?1"));
  EXPECT_THROW(db.Prepare("SELECT ?1, ?3"), DatabaseError);
  EXPECT_THROW(db.Prepare("SELECT ?2"), DatabaseError);
  EXPECT_THROW(db.Prepare("SELECT ?"), DatabaseError);
}

}  // namespace
}  // namespace zorvat::server
