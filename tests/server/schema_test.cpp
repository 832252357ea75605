// The changes the server's command line makes to the database.
#include "server/schema.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "server/database.h"
#include "tests/server/server_fixture.h"
#include "tests/support/temp_folder.h"

namespace zorvat::server {
namespace {

using test::GeciciKlasor;

// The demonstration database gives the ID DEMO-AHMET to AHMET's computer, the one the fixture logs
// in from.
TEST(RegisterComputer, MovesTheIdToTheNamedUser) {
  GeciciKlasor klasor;
  const auto yol = klasor.yol() / "kayit.db";
  std::filesystem::copy_file(test::DemoVeritabani(300), yol);
  Database db(yol.string());
  // The lowercase name still reaches the user stored as MEHMET, and afterwards he must be the ID's
  // only holder.
  RegisterComputer(db, "DEMO-AHMET", "mehmet");
  Statement& sahipler = db.Prepare("SELECT adi FROM kullanici WHERE bilgisayar_id = 'DEMO-AHMET'");
  ASSERT_TRUE(sahipler.Step());
  EXPECT_EQ(sahipler.Text(0), "MEHMET");
  EXPECT_FALSE(sahipler.Step());
  sahipler.Reset();
  // An unknown user and an empty ID are both refused with DatabaseError.
  EXPECT_THROW(RegisterComputer(db, "PC-1", "KİMSE"), DatabaseError);
  EXPECT_THROW(RegisterComputer(db, "", "AHMET"), DatabaseError);
}

}  // namespace
}  // namespace zorvat::server
