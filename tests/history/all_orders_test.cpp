// The all-orders window against the reference server: the account's order lines of every
// part or of one part, the columns by the user's kind, and the export.
#include "history/all_orders.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "net/connection.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"
#include "tests/support/xls_reader.h"

namespace zorvat {
namespace {

class AllOrdersTest : public testing::Test {
 protected:
  // f is declared before bagc, so it exists when its connection parameters build the connection.
  AllOrdersTest() : bagc(f.ConnectionParameters()) {}

  // Counts the account's order lines straight from the reference database; condition is appended
  // to the WHERE clause, so it must begin with a space and AND, as " AND ss.stokno = 12".
  std::size_t LinesOf(const std::string& condition) {
    return std::stoul(f.Lines("SELECT count(*) FROM siparis_satir ss JOIN siparis o USING (idno) WHERE o.carino = 1" +
                              condition)[0][0]);
  }

  test::SessionFixture f;
  Connection bagc;
};

TEST_F(AllOrdersTest, EveryPartOrTheOneAsked) {
  const TSonucBilgisi sbilgi = f.RecordOf("DEMO-AHMET");
  // A part number of 0 asks for every part, which the unfiltered count checks.
  Ttumsiparisler all(bagc, sbilgi, 0);
  all.Getir();
  EXPECT_EQ(all.bakiyesepet.RecordCount(), LinesOf(""));
  const std::string stokno = f.Lines(
      "SELECT ss.stokno FROM siparis_satir ss JOIN siparis o USING (idno) WHERE o.carino = 1 LIMIT 1")[0][0];
  Ttumsiparisler one(bagc, sbilgi, std::stoi(stokno));
  one.Getir();
  EXPECT_EQ(one.bakiyesepet.RecordCount(), LinesOf(" AND ss.stokno = " + stokno));
  // Holds only while the reference data have order lines of more than one part.
  EXPECT_LT(one.bakiyesepet.RecordCount(), all.bakiyesepet.RecordCount());
  EXPECT_EQ(all.Caption(), "Sipariş Hareketleri");
}

// Representatives see the stock on hand; customers of kind 3 no status, not even on offer.
TEST_F(AllOrdersTest, ColumnsByTheUsersKind) {
  struct Sample {
    const char* computer;
    bool eldeki, durum;
  };
  // Each user is one kind: ELDEKI shows only for DEMO-MURAT, and DURUM is shown and offered for
  // all but DEMO-MEHMET.
  for (const Sample& sample : {Sample{"DEMO-AHMET", false, true}, Sample{"DEMO-MURAT", true, true},
                               Sample{"DEMO-MEHMET", false, false}}) {
    SCOPED_TRACE(sample.computer);
    const TSonucBilgisi sbilgi = f.RecordOf(sample.computer);
    Ttumsiparisler window(bagc, sbilgi, 0);
    const GridColumn& eldeki = window.cxGridDBTableView1.Column("cxGridDBTableView1ELDEKI");
    const GridColumn& durum = window.cxGridDBTableView1.Column("cxGridDBTableView1DURUM");
    EXPECT_EQ(eldeki.visible, sample.eldeki);
    EXPECT_EQ(durum.visible, sample.durum);
    EXPECT_EQ(durum.offered, sample.durum);
  }
}

TEST_F(AllOrdersTest, ExcelKaydetWritesTheVisibleColumns) {
  const TSonucBilgisi sbilgi = f.RecordOf("DEMO-AHMET");
  Ttumsiparisler window(bagc, sbilgi, 0);
  window.Getir();
  const std::filesystem::path file = f.folder.path() / "hareketler.xls";
  // The save dialog takes this queued answer when Button2Click asks for a file name.
  f.services.dialogs.saveAnswers.push_back(file.string());
  window.Button2Click();
  const test::ReadBackFile read = test::Read(file);
  // One line per record plus the header line of captions.
  EXPECT_EQ(read.lines, window.bakiyesepet.RecordCount() + 1);
  EXPECT_EQ(read.columns, window.cxGridDBTableView1.VisibleColumns().size());
}

// A failure of the load escapes, and no window shows.
TEST_F(AllOrdersTest, AFailedLoadShowsNoWindow) {
  const TSonucBilgisi sbilgi = f.RecordOf("DEMO-AHMET");
  // A port nothing listens on makes the load fail, which must throw out of TumSiparislerGoster
  // before any window is shown.
  bagc.Params().Port = std::to_string(test::FreePort());
  EXPECT_ANY_THROW(TumSiparislerGoster(bagc, sbilgi, 0));
  EXPECT_EQ(f.services.dialogs.windowsShown, 0);
}

}  // namespace
}  // namespace zorvat
