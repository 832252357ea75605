// The changes the server's command line makes to the database.
#include "server/store/schema.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "server/core/search_text.h"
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

// The items' code index as the database holds it: (code, kind, item).
using Codes = std::set<std::tuple<std::string, int, std::int64_t>>;

Codes CodeIndexOf(Database& db) {
  Codes codes;
  Statement& rows = db.Prepare("SELECT kod, tur, stokno FROM stok_kod");
  while (rows.Step()) codes.emplace(rows.Text(0), static_cast<int>(rows.Int(1)), rows.Int(2));
  rows.Reset();
  return codes;
}

// What the index must hold for every item: each code folded as a pasted code is folded.
Codes ExpectedCodes(Database& db) {
  const std::pair<const char*, CodeKind> columns[] = {
      {"barkod", CodeKind::DealerCode},    {"barkodno", CodeKind::Barcode}, {"ureticikodu", CodeKind::MakerCode},
      {"finishkod", CodeKind::FinishCode}, {"oem1", CodeKind::OemNumber},   {"oem2", CodeKind::OemNumber},
      {"oem3", CodeKind::OemNumber},       {"oem4", CodeKind::OemNumber},   {"oemno", CodeKind::OemNumber}};
  Codes codes;
  for (const auto& [column, kind] : columns) {
    Statement& rows = db.Prepare(std::string("SELECT ") + column + ", stokno FROM stok");
    while (rows.Step()) {
      const std::string code = FoldedCode(rows.Text(0));
      if (!code.empty()) codes.emplace(code, static_cast<int>(kind), rows.Int(1));
    }
    rows.Reset();
  }
  return codes;
}

class CodeIndex : public testing::Test {
 protected:
  CodeIndex() : path_((folder_.path() / "kodlar.db").string()) {
    Database db(path_, true);
    CreateSchema(db);
    // Written as another program writes the items: plain SQL, none of the server's code.
    db.Execute(
        "INSERT INTO stok(stokno, barkod, barkodno, ureticikodu, finishkod, oem1, oem2, oemno, adi, listefiyat, arama) "
        "VALUES(1, 'frn-100 001', '869 000', 'atp.12-34', '', '0 986 494 524', '1K0-698-151', '0986494524', "
        "'ÖN FREN BALATASI', 100, ''), "
        "(2, 'kılıf-İç', '', '', 'fn 7', '', '', '', 'KILIF', 50, '')");
  }

  test::TemporaryFolder folder_;
  std::string path_;
};

// Every code column, folded as the server folds a pasted code (Turkish i's and ASCII case
// included), once per item and kind; an empty code not at all.
TEST_F(CodeIndex, HoldsEveryCodeFoldedAsPastedCodesAre) {
  Database db(path_);
  EXPECT_EQ(CodeIndexOf(db), ExpectedCodes(db));
  EXPECT_TRUE(CodeIndexOf(db).contains({"KILIFIç", static_cast<int>(CodeKind::DealerCode), 2}));
  EXPECT_EQ(CodeIndexOf(db).size(), 7u) << "the OEM number in oem1 and oemno once";
}

TEST_F(CodeIndex, FollowsEveryChangeToTheItems) {
  Database db(path_);
  std::vector<std::string> changes;
  for (const char* column :
       {"barkod", "barkodno", "ureticikodu", "finishkod", "oem1", "oem2", "oem3", "oem4", "oemno"}) {
    changes.push_back(std::string("UPDATE stok SET ") + column + " = 'y.' || stokno || '-" + column + "'");
  }
  changes.insert(changes.end(), {
                                    "UPDATE stok SET oem1 = '' WHERE stokno = 1",
                                    "UPDATE stok SET kalan = 5, adi = 'YENİ AD' WHERE stokno = 1",
                                    "UPDATE stok SET stokno = 7 WHERE stokno = 2",
                                    "INSERT OR REPLACE INTO stok(stokno, barkod, oem4, adi, listefiyat, arama) "
                                    "VALUES(7, 'yeni-7', '55 66', 'YENİ', 10, '')",
                                    "DELETE FROM stok WHERE stokno = 1",
                                });
  for (const std::string& change : changes) {
    db.Execute(change);
    EXPECT_EQ(CodeIndexOf(db), ExpectedCodes(db)) << change;
  }
  EXPECT_EQ(CodeIndexOf(db).size(), 2u);
}

// A database written before the index existed gets it whole at the server's next start.
TEST_F(CodeIndex, AnOlderDatabaseGetsItFilled) {
  {
    Database db(path_);
    db.Execute(
        "DROP TRIGGER stok_kod_ekle; DROP TRIGGER stok_kod_degistir; DROP TRIGGER stok_kod_sil; DROP TABLE stok_kod;"
        "UPDATE stok SET oem4 = 'SONRA 1' WHERE stokno = 2");
  }
  Database db(path_);
  CreateSchema(db);
  EXPECT_EQ(CodeIndexOf(db), ExpectedCodes(db));
  EXPECT_TRUE(CodeIndexOf(db).contains({"SONRA1", static_cast<int>(CodeKind::OemNumber), 2}));
  db.Execute("UPDATE stok SET oem4 = '' WHERE stokno = 2");
  EXPECT_EQ(CodeIndexOf(db), ExpectedCodes(db)) << "and keeps it from then on";
}

}  // namespace
}  // namespace zorvat::server
