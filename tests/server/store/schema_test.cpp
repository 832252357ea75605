// The changes the server's command line makes to the database.
#include "server/store/schema.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "server/store/database.h"
#include "tests/server/server_fixture.h"
#include "tests/support/temp_folder.h"

namespace zorvat::server {
namespace {

using test::TemporaryFolder;

TEST(RegisterComputer, MovesTheIdToTheNamedUser) {
  TemporaryFolder folder;
  const auto path = folder.path() / "kayit.db";
  std::filesystem::copy_file(test::DemoDatabase(300), path);
  Database db(path.string());
  RegisterComputer(db, "DEMO-AHMET", "mehmet");
  Statement& owners = db.Prepare("SELECT adi FROM kullanici WHERE bilgisayar_id = 'DEMO-AHMET'");
  ASSERT_TRUE(owners.Step());
  EXPECT_EQ(owners.Text(0), "MEHMET");
  EXPECT_FALSE(owners.Step());
  owners.Reset();
  EXPECT_THROW(RegisterComputer(db, "PC-1", "KİMSE"), DatabaseError);
  EXPECT_THROW(RegisterComputer(db, "", "AHMET"), DatabaseError);
}

}  // namespace
}  // namespace zorvat::server
