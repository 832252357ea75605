// From the stock list to the basket through the main window: a part not yet in the basket
// opens the add dialog and goes to the server as a new line; a part already there opens the
// change dialog of its first line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/formats.h"
#include "mainwindow/main_form.h"
#include "tests/support/session_fixture.h"

namespace zorvat {
namespace {

using testing::IsEmpty;

// Each test gets a main window built on the session fixture's environment. The window's main
// connection points at the fixture's server, the named user's record is copied into sbilgi, and
// the frame is set up for that user.
class AddToBasketTest : public testing::Test {
 protected:
  // The user defaults to the customer DEMO-AHMET, and RepresentativeAddToBasketTest passes another
  // one. SetUpByUserKind comes after Kopyala because the frame it sets depends on the kind held in
  // the copied record (see TheFrameByKindOfUser).
  explicit AddToBasketTest(const std::string& user = "DEMO-AHMET") : form(f.Environment()) {
    form.bagc.Params() = f.ConnectionParameters();
    form.sbilgi.Kopyala(f.RecordOf(user));
    form.SetUpByUserKind();
  }

  // Searches and focuses the first row whose stock number is not in the account's basket.
  std::int32_t PartNotInTheBasket() {
    // The carriage return starts the search. The edit being enabled again is what the test takes
    // as the end of the search.
    form.araedit.Type("BALATA\r");
    EXPECT_TRUE(f.Wait([&] { return form.araedit.Enabled(); }));
    const MemTable& stok = form.stockList.stok;
    for (std::size_t line = 0; line < stok.RecordCount(); ++line) {
      // Each row's stock number is checked against the fixture's database directly, not through
      // the window.
      const auto stokno = stok.FieldByName("STOK_STOKNO").LargeIntAt(line);
      // An empty result means this account has no basket line for the part.
      if (f.Lines("SELECT 1 FROM sepet WHERE carino = " + std::to_string(form.sbilgi.CARINO()) +
                  " AND stokno = " + std::to_string(stokno))
              .empty()) {
        // The row is focused because the double click and the popup menu used by the tests act on
        // the focused row.
        form.stockList.cxGrid1DBTableView1.SetFocusedRow(line);
        // The value is narrowed to int32 so it compares directly with the dialog's stokno.
        return static_cast<std::int32_t>(stokno);
      }
    }
    // If every listed part is already in the basket, the test is marked failed but goes on with
    // stock number 0.
    ADD_FAILURE() << "her parça sepette";
    return 0;
  }

  // f is declared before form, so it is constructed first; the constructor's initializer list
  // calls f.Environment() and needs it to exist.
  test::SessionFixture f;
  TForm1 form;
};

TEST_F(AddToBasketTest, APartNotInTheBasketIsAddedThroughTheDialog) {
  const std::int32_t stokno = PartNotInTheBasket();
  const MemTable& stok = form.stockList.stok;
  // This dereference relies on PartNotInTheBasket having focused a row.
  const std::size_t line = *form.stockList.cxGrid1DBTableView1.FocusedRecord();
  const auto alan = [&](const char* name) { return stok.FieldByName(name).StringAt(line); };
  // The numbers are formatted with "0.####" so the expected values are written the way they are
  // compared with the recorded call's values.
  const auto sayi = [&](const char* name) { return FormatFloat("0.####", stok.FieldByName(name).FloatAt(line)); };
  // For a customer, the add dialog shows the part's barcode, brand and discount text. It hides
  // GridPanel2 and keeps the unit price read-only; the representative test checks the opposite.
  f.services.dialogs.onWindow = [&](FormState& window) {
    auto& dialog = dynamic_cast<Tstokayarinti&>(window);
    EXPECT_EQ(dialog.stokno, stokno);
    EXPECT_EQ(dialog.barkod.Caption(), alan("BARKOD"));
    EXPECT_EQ(dialog.marka.Caption(), alan("MARKA"));
    EXPECT_EQ(dialog.indirimoran.Caption(), "İndirim: %" + alan("INDIRIMYAZI"));
    EXPECT_FALSE(dialog.GridPanel2.Visible());
    EXPECT_TRUE(dialog.birimfiyat.ReadOnly());
    // The quantity 3 typed here must come back as the sixth argument of the call.
    dialog.adet.EditedByUser(3);
    return mrOk;
  };
  form.stockList.cxGrid1DBTableView1.DblClick();

  const auto calls = f.server.Calls("SepetEkle2");
  ASSERT_EQ(calls.size(), 1u);
  // The comparison is positional. Besides "kayıt", carino and stokno, the part's fields go in the
  // order barcode, name, quantity, KDV, FIYAT, IND1, then the session's Sirano, then K, IND2,
  // IND3, IND4. The representative test reads index 7 as the price, 8 as the first discount and 9
  // as Sirano.
  const std::vector<std::string> expected = {"kayıt",
                                             std::to_string(form.sbilgi.CARINO()),
                                             std::to_string(stokno),
                                             alan("BARKOD"),
                                             alan("ADI"),
                                             "3",
                                             sayi("KDV"),
                                             sayi("FIYAT"),
                                             sayi("IND1"),
                                             std::to_string(form.sbilgi.Sirano()),
                                             sayi("K"),
                                             sayi("IND2"),
                                             sayi("IND3"),
                                             sayi("IND4")};
  EXPECT_EQ(calls[0].values, expected);
  // The basket was reloaded with the new line, its caption and totals with it.
  const MemTable& sepet = form.basketPage.sepet;
  ASSERT_TRUE(sepet.Active());
  // Locate moves the table's cursor, so the const reference has to be cast away.
  EXPECT_TRUE(const_cast<MemTable&>(sepet).Locate("STOKNO", stokno));
  // Page 1 is the basket page; its caption is the line count followed by "=Sepet".
  EXPECT_EQ(form.sPageControl1.Page(1).caption, std::to_string(sepet.RecordCount()) + "=Sepet");
  EXPECT_THAT(f.services.dialogs.shownDialogs, IsEmpty());
}

TEST_F(AddToBasketTest, APartAlreadyInTheBasketOpensTheChangeDialogOfItsFirstLine) {
  const std::int32_t stokno = PartNotInTheBasket();
  // The helper only installs a dialog answer that types the quantity; it opens nothing itself.
  const auto add = [&](int adet) {
    f.services.dialogs.onWindow = [adet](FormState& window) {
      dynamic_cast<Tstokayarinti&>(window).adet.EditedByUser(adet);
      return mrOk;
    };
  };
  add(2);
  // This calls the grid's double-click handler directly rather than simulating the view's double
  // click.
  form.stockList.cxGrid1DBTableView1DblClick();
  // A second line of the same part, as another program may have put it in.
  {
    // A separate connection and proxy add a second line for the same part, with quantity 5,
    // straight on the server.
    Connection connection(f.ConnectionParameters());
    connection.Open();
    TServerMethods1Client proxy(&connection);
    auto copy = std::make_unique<TSonucBilgisi>();
    copy->Kopyala(form.sbilgi);
    proxy.SepetEkle2(std::move(copy), form.sbilgi.CARINO(), stokno, "X", "X", 5, 20, 10, 0, form.sbilgi.Sirano(), 0, 0,
                     0, 0);
  }
  // The basket is reloaded so the window holds both lines of the part.
  form.basketPage.SepetiYenile();
  // The lowest sirano of the part is its first line.
  const auto firstLine = f.Lines("SELECT MIN(sirano) FROM sepet WHERE stokno = " + std::to_string(stokno));

  // The number of additions is taken now, so the check below only fails if the popup adds a line.
  const std::size_t additions = f.server.Calls("SepetEkle2").size();
  int opened = 0;
  f.services.dialogs.onWindow = [&](FormState& window) {
    auto& dialog = dynamic_cast<Tstokayarinti&>(window);
    ++opened;
    // The change dialog shows the first line's quantity 2, not the second line's 5. Its stokno is
    // 0 and its price caption is "Fiyat:".
    EXPECT_EQ(dialog.stokno, 0);
    EXPECT_EQ(dialog.adet.Value(), 2);
    EXPECT_EQ(dialog.Label2.Caption(), "Fiyat:");
    return mrCancel;
  };
  form.stockList.popstok.Choose("S2");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(f.server.Calls("SepetEkle2").size(), additions);
  // After the cancelled dialog, the basket's cursor is left on the part's first line.
  EXPECT_EQ(form.basketPage.sepet.FieldByName("SIRANO").AsString(), firstLine.at(0).at(0));
}

class RepresentativeAddToBasketTest : public AddToBasketTest {
 protected:
  // The customer number and name are set directly on the record, the values a customer selection
  // would otherwise provide.
  RepresentativeAddToBasketTest() : AddToBasketTest("DEMO-MURAT") {
    form.sbilgi.SetCARINO(1);
    form.sbilgi.SetCariAdi("Demo");
  }
};

// For a representative, the rate panel is shown and the price and discounts are editable. The
// values 80 and 12 come back at positions 7 and 8, while position 9 still carries the session's
// Sirano.
TEST_F(RepresentativeAddToBasketTest, ARepresentativeMayChangeThePriceAndTheRates) {
  PartNotInTheBasket();
  f.services.dialogs.onWindow = [&](FormState& window) {
    auto& dialog = dynamic_cast<Tstokayarinti&>(window);
    EXPECT_TRUE(dialog.GridPanel2.Visible());
    EXPECT_FALSE(dialog.birimfiyat.ReadOnly());
    EXPECT_FALSE(dialog.edindirim2.ReadOnly());
    dialog.birimfiyat.EditedByUser(80);
    dialog.edindirim1.EditedByUser(12);
    return mrOk;
  };
  form.stockList.cxGrid1DBTableView1DblClick();
  const auto calls = f.server.Calls("SepetEkle2");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].values.at(7), "80");
  EXPECT_EQ(calls[0].values.at(8), "12");
  EXPECT_EQ(calls[0].values.at(9), std::to_string(form.sbilgi.Sirano()));
}

}  // namespace
}  // namespace zorvat
