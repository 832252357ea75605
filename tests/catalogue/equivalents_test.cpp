// Equivalent parts against the reference server: the window lists the items sharing an OEM
// number, hands one to the basket, and the add dialog offers the ones in stock for a part
// out of stock.
#include "catalogue/equivalents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "catalogue/add_to_basket.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/table_codec.h"
#include "tests/support/session_fixture.h"

namespace zorvat {
namespace {

using testing::UnorderedElementsAre;

// Each test works on four ordinary (non-campaign) items, linked through their OEM columns.
// items[0], items[1] and items[2] are equivalents of one another, and items[3] matches nothing.
class EquivalentsTest : public testing::Test {
 protected:
  EquivalentsTest() : bagc(f.ConnectionParameters()), sbilgi(f.RecordOf("DEMO-AHMET")) {
    for (const auto& row : f.Lines("SELECT stokno FROM stok WHERE kampanya = 0 ORDER BY stokno DESC LIMIT 4")) {
      items.push_back(row[0]);
    }
    // Three items share one OEM number in three spellings; the fourth shares none.
    for (const char* column : {"oem1", "oem2", "oem3", "oem4", "oemno"}) {
      // Every OEM column of all four items is emptied first, so values left in the demonstration
      // data cannot link them in other ways.
      f.Sql(std::string("UPDATE stok SET ") + column + " = '' WHERE stokno IN (" + items[0] + ", " + items[1] + ", " +
            items[2] + ", " + items[3] + ")");
    }
    // items[0] and items[1] have stock left (5 and 7).
    f.Sql("UPDATE stok SET oem1 = '9 900 123 45', durum = 1, kalan = 5 WHERE stokno = " + items[0]);
    f.Sql("UPDATE stok SET oem3 = '9900-12345', durum = 1, kalan = 7 WHERE stokno = " + items[1]);
    // items[2] has durum 0 and nothing left, so it is the one an in-stock filter drops.
    f.Sql("UPDATE stok SET oemno = '9.900.123.45', durum = 0, kalan = 0 WHERE stokno = " + items[2]);
  }

  // The part's equivalents as the server answers them, into the table.
  void LoadEquivalents(const std::string& stokno, MemTable& into) {
    ServerCall call(bagc, 0);
    ASSERT_TRUE(call.Open());
    // The answer packet is loaded straight into the caller's table. This gives a test the list of
    // equivalents without opening the window.
    AssignPacket(call.Proxy().MuadilVer(FreshCopy(sbilgi), std::stoi(stokno)), into);
  }

  // The stock numbers the window lists for the part.
  std::vector<std::string> Listed(const std::string& stokno, bool onlyInStock) {
    std::vector<std::string> listed;
    // The window is shown through the dialogs hook. The hook copies its rows and cancels, so
    // nothing goes to the basket.
    f.services.dialogs.onWindow = [&](FormState& shown) {
      auto& window = dynamic_cast<TMuadilParcalar&>(shown);
      for (std::size_t i = 0; i < window.muadil.RecordCount(); ++i) {
        listed.push_back(std::to_string(window.muadil.FieldByName("STOK_STOKNO").LargeIntAt(i)));
      }
      return mrCancel;
    };
    MuadilParcalarGoster(bagc, sbilgi, std::stoi(stokno), "PARÇA", onlyInStock, {});
    return listed;
  }

  test::SessionFixture f;
  Connection bagc;
  TSonucBilgisi sbilgi;
  std::vector<std::string> items;
};

TEST_F(EquivalentsTest, TheWindowListsTheItemsSharingAnOemNumber) {
  // The three spellings differ only in spaces, dots and hyphens, yet they match. The part itself
  // is never among its own equivalents. With onlyInStock, items[2] drops out.
  EXPECT_THAT(Listed(items[0], false), UnorderedElementsAre(items[1], items[2]));
  EXPECT_THAT(Listed(items[0], true), UnorderedElementsAre(items[1]));
  EXPECT_TRUE(Listed(items[3], false).empty());
}

TEST_F(EquivalentsTest, AnEquivalentGoesToTheBasketAsAListsPartDoes) {
  std::vector<std::int32_t> taken;
  // The handler gets the window's table already moved to the chosen part, with that part's stock
  // number.
  TMuadilParcalar window([&](const MemTable& source, BasketSource, std::int32_t stokno) {
    EXPECT_EQ(source.FieldByName("STOK_STOKNO").AsInteger(), stokno) << "the part is the current record";
    taken.push_back(stokno);
  });
  {
    ServerCall call(bagc, 0);
    ASSERT_TRUE(call.Open());
    window.Ac("PARÇA", call.Proxy().MuadilVer(FreshCopy(sbilgi), std::stoi(items[2])), false);
  }
  // items[2]'s equivalents are items[0] and items[1]; focusing row 1 picks the second of them.
  ASSERT_EQ(window.muadil.RecordCount(), 2u);
  window.cxGrid1DBTableView1.SetFocusedRow(1);
  window.SepeteEkleClick();
  ASSERT_EQ(taken.size(), 1u);
  // The caption is built from the part name given to Ac.
  EXPECT_EQ(window.parca.Caption(), "PARÇA parçasının muadilleri:");
}

TEST_F(EquivalentsTest, TheAddDialogOffersTheEquivalentsInStockForAPartOutOfStock) {
  MemTable source;
  ASSERT_NO_FATAL_FAILURE(LoadEquivalents(items[0], source));
  // items[2] is out of stock, so the add dialog must look for its equivalents that are in stock.
  ASSERT_TRUE(source.Locate("STOK_STOKNO", std::stoll(items[2])));
  std::vector<std::string> offered;
  f.services.dialogs.onWindow = [&](FormState& shown) {
    // The same hook sees both windows. The add dialog comes first, then the equivalents window
    // that its button opens.
    if (auto* dialog = dynamic_cast<Tstokayarinti*>(&shown)) {
      EXPECT_TRUE(f.Wait([&] { return dialog->muadil.Visible(); }));
      // Both other items of the group are in stock, hence the count of 2.
      EXPECT_EQ(dialog->muadil.Caption(), "Stokta Olan Muadiller (2)");
      dialog->muadilClick();
      // Whatever result the button left on the dialog is passed back as its own.
      return dialog->ModalResult();
    }
    auto& window = dynamic_cast<TMuadilParcalar&>(shown);
    for (std::size_t i = 0; i < window.muadil.RecordCount(); ++i) {
      offered.push_back(std::to_string(window.muadil.FieldByName("STOK_STOKNO").LargeIntAt(i)));
    }
    return mrCancel;
  };
  const std::size_t before = f.Lines("SELECT * FROM sepet").size();
  SepeteEkleAc({bagc, sbilgi, {}}, source, BasketSource::StockListPage, std::stoi(items[2]));
  EXPECT_THAT(offered, UnorderedElementsAre(items[0], items[1]));
  EXPECT_EQ(f.Lines("SELECT * FROM sepet").size(), before) << "the offer taken adds nothing itself";
}

TEST_F(EquivalentsTest, APartInStockForTheQuantityAskedGetsNoOffer) {
  MemTable source;
  // Loading items[2]'s equivalents puts items[0], which has 5 left, in the table.
  ASSERT_NO_FATAL_FAILURE(LoadEquivalents(items[2], source));
  ASSERT_TRUE(source.Locate("STOK_STOKNO", std::stoll(items[0])));
  f.services.dialogs.onWindow = [&](FormState& shown) {
    auto& dialog = dynamic_cast<Tstokayarinti&>(shown);
    // The count arrives (one equivalent in stock), yet 5 are left of the part for the 1 asked.
    EXPECT_TRUE(f.Wait([&] { return dialog.muadil.Caption() == "Stokta Olan Muadiller (1)"; }));
    EXPECT_FALSE(dialog.muadil.Visible());
    // Raising the quantity to 6, above the 5 left, makes the offer appear.
    dialog.adet.EditedByUser(6);
    EXPECT_TRUE(dialog.muadil.Visible()) << "more than is left";
    return mrCancel;
  };
  SepeteEkleAc({bagc, sbilgi, {}}, source, BasketSource::StockListPage, std::stoi(items[0]));
}

}  // namespace
}  // namespace zorvat
