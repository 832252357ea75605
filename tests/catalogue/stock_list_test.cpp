// The stock list page against the reference server: the letters typed into the search box,
// the three-letter rule, the background search and what the page shows after it, the width
// rule, the price cell and the double-click that takes a part to the basket; the vehicle
// lists and the search narrowed to a vehicle.
#include "catalogue/stock_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/formats.h"
#include "catalogue/column_widths.h"
#include "net/connection.h"
#include "net/connection_check.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each test gets its own session on the reference server, with a stock list page wired to an edit
// box, a busy animation and two pages. The page sees the window width only through `windowWidth`.
class StockListPageTest : public testing::Test {
 protected:
  // The page receives every key typed into `araedit`, so the letter folding and Enter handling
  // below run through `araeditKeyPress`.
  StockListPageTest() {
    // `bagc` takes the fixture's parameters, so the page reaches the reference server. Tests that
    // reassign `Port` afterwards make the next search fail.
    bagc.Params() = f.ConnectionParameters();
    // `sbilgi` holds the session's account, and the server prices the searched rows for that
    // account.
    sbilgi.Kopyala(f.RecordOf("DEMO-AHMET"));
    // Two pages let tests check that a search, a clear or a customer change brings the stock list
    // page back to the front. Page 0 is the one whose caption `Baslik` reads.
    pages.AddPage("sstoklistesi", "Stok Listesi", Icon::StockList);
    pages.AddPage("ssepet", "Sepet", Icon::Basket);
    pages.SetActivePage("sstoklistesi");
    // Upper casing together with the key handler produces the plain capitals checked in the first
    // test.
    araedit.SetCasing(CharCase::Upper);
    // The key is passed by reference, so the handler can replace a typed letter as well as act on
    // Enter.
    araedit.OnKeyPress = [this](char32_t& key) { list.araeditKeyPress(key); };
    // The lambda reads `windowWidth` each time it is called, so a test can assign a new width and
    // then resize the grid to apply it.
    list.mainWindowWidth = [this] { return windowWidth; };
  }

  // Types the text and Enter into an empty box and waits for the search to end.
  void Ara(const std::string& text) {
    // Clearing first keeps an earlier search's text from becoming a prefix of the new one.
    araedit.SetText("");
    araedit.Type(text + "\r");
    // A search disables the box until it ends, so the box being enabled again is the test's signal
    // that the background work has finished.
    ASSERT_TRUE(f.Wait([&] { return araedit.Enabled(); }));
  }

  // A part whose name holds the text, so that a search finds it and nothing else.
  void OnePiece(const std::string& adi, const std::string& arama) {
    // Only part 7 is renamed, so a word from `arama` finds exactly that one row.
    f.Sql("UPDATE stok SET adi = '" + adi + "', arama = '" + arama + "' WHERE stokno = 7");
    // The full-text table is rebuilt so that the new `arama` text is searchable at once.
    f.Sql("INSERT INTO stok_ara(stok_ara) VALUES('rebuild')");
  }

  // These are the dialogs recorded by the fixture's services. Tests clear them to count only the
  // messages of one search.
  std::vector<MessageWindow>& Messages() { return f.services.dialogs.shownDialogs; }
  // The caption carries the row count as "N=" in front of the page name, or no prefix at all after
  // a failure or a clear.
  const std::string& Baslik() const { return pages.Page(0).caption; }

  test::SessionFixture f;
  Connection bagc;
  TSonucBilgisi sbilgi;
  EditState araedit;
  BusyAnimationState gifstokara;
  PageControlState pages;
  // This is declared after the members it references, so they already exist when it is
  // constructed.
  StockListPage list{{bagc, sbilgi, araedit, gifstokara, pages}};
  // 1350 is above the 1152 threshold, so a fresh page lays out the separate price columns.
  int windowWidth = 1350;
};

// Each Turkish letter, dotless ı included, folds to its plain capital, while digits, blanks and
// '-' pass through unchanged.
TEST_F(StockListPageTest, TurkishLettersBecomePlainCapitalsWhileTyping) {
  araedit.Type("ğüşöçĞÜŞİÖÇı 9-a");
  EXPECT_EQ(araedit.Text(), "GUSOCGUSIOCI 9-A");
}

// "şok" is sent as "SOK", which matches the renamed part through its `arama` text "yag soketi".
TEST_F(StockListPageTest, EnterSearchesWhatWasTypedAndShowsTheRows) {
  OnePiece("YAĞ SOKETİ", "yag soketi");
  araedit.Type("şok\r");
  EXPECT_EQ(araedit.Text(), "SOK");
  // While the search runs the box, the grid and a second search rest.
  EXPECT_FALSE(araedit.Enabled());
  EXPECT_TRUE(gifstokara.Visible());
  // The grid is detached from the table while the worker fills it.
  EXPECT_EQ(list.cxGrid1DBTableView1.DataSource(), nullptr);
  ASSERT_TRUE(f.Wait([&] { return araedit.Enabled(); }));

  ASSERT_EQ(f.server.Calls("StokAraGetir").size(), 1u);
  EXPECT_EQ(f.server.Calls("StokAraGetir")[0].values.at(0), "SOK");
  ASSERT_EQ(list.stok.RecordCount(), 1u);
  EXPECT_EQ(list.stok.FieldByName("ADI").StringAt(0), "YAĞ SOKETİ");
  // The net price column is given the money format after loading.
  EXPECT_EQ(list.stok.FieldByName("NETFIYAT").DisplayFormat(), MoneyFormat);
  EXPECT_EQ(Baslik(), "1=Stok Listesi");
  EXPECT_EQ(list.cxGrid1DBTableView1.DataSource(), &list.stok);
  EXPECT_FALSE(list.cxGrid1DBTableView1.Locked());
  EXPECT_EQ(list.cxGrid1DBTableView1.RowCount(), 1u);
  EXPECT_FALSE(gifstokara.Visible());
  // Focus returns to the box with the whole text selected, so the next typing replaces it.
  EXPECT_TRUE(araedit.Focused());
  EXPECT_EQ(araedit.SelText(), "SOK");
  EXPECT_THAT(Messages(), IsEmpty());
}

// The grid followed the table's cursor, which a load leaves on its last row.
TEST_F(StockListPageTest, TheFoundRowsStartAtTheirTop) {
  araedit.Type("FREN\r");
  ASSERT_TRUE(f.Wait([&] { return araedit.Enabled(); }));
  ASSERT_GT(list.stok.RecordCount(), 1u);
  EXPECT_EQ(list.cxGrid1DBTableView1.FocusedRow(), 0u);
}

// Blanks do not count toward the three letters, but they are sent as typed. " AB " has two
// letters, "  " has none, "ABC" has exactly three, and "ÇİĞ" folds to three plain capitals.
TEST_F(StockListPageTest, TheTextGoesWithItsBlanksOnceThreeLettersRemainWithoutThem) {
  struct State {
    const char* written;
    bool searched;
  };
  for (const State& d : {State{" AB ", false}, State{"ab", false}, State{"  ", false}, State{"ABC", true},
                         State{" FREN ", true}, State{"ÇİĞ", true}}) {
    SCOPED_TRACE(d.written);
    // Calls are counted before and after each case, because the successful cases add to the same
    // server log.
    const std::size_t previous = f.server.Calls("StokAraGetir").size();
    Messages().clear();
    Ara(d.written);
    const auto calls = f.server.Calls("StokAraGetir");
    if (d.searched) {
      ASSERT_EQ(calls.size(), previous + 1);
      // The value sent is the box's text after folding, not the raw string that was typed.
      EXPECT_EQ(calls.back().values.at(0), araedit.Text());
      EXPECT_THAT(Messages(), IsEmpty());
    } else {
      EXPECT_EQ(calls.size(), previous);
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(Messages()[0].text, "Lütfen en az 3 harf giriniz !");
      EXPECT_EQ(Messages()[0].kind, 0);
    }
  }
  // Index 1 is the second successful case, since "ABC" made call 0.
  EXPECT_EQ(f.server.Calls("StokAraGetir")[1].values.at(0), " FREN ");
}

// A rejected short text still brings the list page forward. It leaves the earlier rows and their
// counted caption in place.
TEST_F(StockListPageTest, AShortTextOnAnotherPageShowsTheListFirstAndKeepsItsRows) {
  Ara("BALATA");
  const std::size_t lines = list.stok.RecordCount();
  ASSERT_GT(lines, 0u);
  pages.SetActivePage("ssepet");
  Ara("AB");
  EXPECT_EQ(pages.ActivePageName(), "sstoklistesi");
  EXPECT_EQ(list.stok.RecordCount(), lines);
  EXPECT_EQ(Baslik(), std::to_string(lines) + "=Stok Listesi");
}

// No match still opens the table and counts 0 in the caption. This differs from a failure, which
// shows no count at all.
TEST_F(StockListPageTest, NoRowsGiveAZeroCountWithoutAMessage) {
  Ara("QQQZZZ");
  EXPECT_TRUE(list.stok.Active());
  EXPECT_EQ(list.stok.RecordCount(), 0u);
  EXPECT_EQ(Baslik(), "0=Stok Listesi");
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(StockListPageTest, AFailedSearchEmptiesTheListWithOneMessage) {
  Ara("BALATA");
  ASSERT_GT(list.stok.RecordCount(), 0u);
  // A free port has nothing listening on it, so this search cannot connect.
  bagc.Params().Port = std::to_string(test::FreePort());
  Ara("FREN");
  // The table stays open but empty, and the grid, animation and box are all restored as after a
  // normal search.
  EXPECT_TRUE(list.stok.Active());
  EXPECT_EQ(list.stok.RecordCount(), 0u);
  EXPECT_EQ(Baslik(), "Stok Listesi");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, kConnectionFailed);
  EXPECT_EQ(Messages()[0].kind, 1);
  EXPECT_EQ(list.cxGrid1DBTableView1.DataSource(), &list.stok);
  EXPECT_FALSE(gifstokara.Visible());
  EXPECT_TRUE(araedit.Enabled());
}

// With no earlier search the table was never opened, and a failure leaves it closed.
TEST_F(StockListPageTest, AFailedFirstSearchLeavesTheListEmpty) {
  bagc.Params().Port = std::to_string(test::FreePort());
  Ara("FREN");
  EXPECT_FALSE(list.stok.Active());
  EXPECT_EQ(list.cxGrid1DBTableView1.RowCount(), 0u);
  EXPECT_EQ(Baslik(), "Stok Listesi");
  EXPECT_EQ(Messages().size(), 1u);
}

// While the first search runs, a second search, a clear and a narrowing of the window are all
// ignored.
TEST_F(StockListPageTest, SearchClearAndLayoutWaitWhileASearchRuns) {
  araedit.Type("BALATA\r");
  list.SpeedButton2Click();
  list.SpeedButton1Click();
  // At 1000 pixels the narrow layout would show the price cell, so its still being hidden proves
  // the layout waited.
  windowWidth = 1000;
  list.cxGrid1DBTableView1.ResizedTo(900);
  EXPECT_EQ(araedit.Text(), "BALATA");
  EXPECT_FALSE(list.cxGrid1DBTableView1.Column("cxGrid1DBTableView1FiyatBilgisi").visible);
  ASSERT_TRUE(f.Wait([&] { return araedit.Enabled(); }));
  EXPECT_EQ(f.server.Calls("StokAraGetir").size(), 1u);

  // Once it has ended, "Ara" searches again and "Temizle" clears.
  list.SpeedButton2Click();
  ASSERT_TRUE(f.Wait([&] { return araedit.Enabled(); }));
  EXPECT_EQ(f.server.Calls("StokAraGetir").size(), 2u);
  // A brand filter and the basket page are set up so the clear can be seen resetting both.
  list.cxGrid1DBTableView1.SetFilter("cxGrid1DBTableView1MARKA", {"TOVARA"});
  pages.SetActivePage("ssepet");
  list.SpeedButton1Click();
  EXPECT_EQ(list.stok.RecordCount(), 0u);
  EXPECT_EQ(Baslik(), "Stok Listesi");
  EXPECT_EQ(pages.ActivePageName(), "sstoklistesi");
  EXPECT_FALSE(list.cxGrid1DBTableView1.Filtered("cxGrid1DBTableView1MARKA"));
  EXPECT_EQ(araedit.Text(), "");
  EXPECT_TRUE(araedit.Focused());
}

// "Siparişleri Göster" shows the order lines of the focused part, and of nothing without one.
TEST_F(StockListPageTest, SiparisleriGosterAsksForTheFocusedPartsOrders) {
  std::vector<std::int32_t> shown;
  list.ShowOrders = [&](std::int32_t stokno) { shown.push_back(stokno); };
  list.popstok.Choose("S3");
  EXPECT_THAT(shown, IsEmpty());
  Ara("FREN");
  ASSERT_GT(list.stok.RecordCount(), 1u);
  list.cxGrid1DBTableView1.SetFocusedRow(1);
  list.popstok.Choose("S3");
  const std::size_t record = *list.cxGrid1DBTableView1.FocusedRecord();
  EXPECT_THAT(shown, ElementsAre(list.stok.FieldByName("STOK_STOKNO").LargeIntAt(record)));
}

// Unlike a clear, a customer change leaves an open, empty table, so the caption shows "0=".
TEST_F(StockListPageTest, ACustomerChangeLeavesAnEmptyCountedList) {
  Ara("BALATA");
  pages.SetActivePage("ssepet");
  list.CustomerChanged();
  EXPECT_EQ(list.stok.RecordCount(), 0u);
  EXPECT_EQ(Baslik(), "0=Stok Listesi");
  EXPECT_EQ(pages.ActivePageName(), "sstoklistesi");
  EXPECT_TRUE(araedit.Focused());
}

// A search that runs while the customer changes was priced for the customer before: its
// rows never reach the list, and the change's empty list is left as it was.
TEST_F(StockListPageTest, ASearchForTheCustomerBeforeAChangeIsDropped) {
  araedit.Type("BALATA\r");
  // The customer changes while the search started just before is still running.
  list.CustomerChanged();
  ASSERT_TRUE(f.Wait([&] { return araedit.Enabled(); }));
  EXPECT_EQ(list.stok.RecordCount(), 0u);
  EXPECT_EQ(Baslik(), "0=Stok Listesi");
  EXPECT_THAT(Messages(), IsEmpty());

  // The fresh search after the change does reach the list.
  Ara("BALATA");
  EXPECT_GT(list.stok.RecordCount(), 0u) << "the next search is the new customer's";
}

// The header texts are listed in display order. The hidden key and stock fields are neither shown
// nor offered in the column chooser.
TEST_F(StockListPageTest, TheColumnsAsTheListShowsThem) {
  GridView& view = list.cxGrid1DBTableView1;
  std::vector<std::string> shownItems;
  for (std::size_t sira : view.VisibleColumns()) shownItems.push_back(view.ColumnAt(sira).HeaderText());
  EXPECT_THAT(shownItems,
              ElementsAre("Depo1", "Depo2", "Barkod", "Açıklama", "Resim", "Marka", "Model", "Özel Kod", "Liste Fiyatı",
                          "Kampanyalı Fiyat", "Yeni", "Kampanyalı", "İndirim Oran", "Net Fiyatı", "KDV Dahil Fiyat"));
  for (const char* alan :
       {"STOK_STOKNO", "BARKOD_BARKODNO", "DPKOD", "PKOD", "KALAN", "ALINANSIPARIS", "VERILENSIPARIS"}) {
    const GridColumn* gridColumn = view.FindColumn(std::string("cxGrid1DBTableView1") + alan);
    ASSERT_NE(gridColumn, nullptr) << alan;
    EXPECT_FALSE(gridColumn->visible || gridColumn->offered) << alan;
  }
  // `tag` holds the width weight that `KolonGenislikAyarla` shares the grid width by.
  for (const auto& [alan, weight] : {std::pair{"DURUM", 1}, std::pair{"ADI", 3}, std::pair{"KDVDAHIL", 3},
                                     std::pair{"MARKA", 2}, std::pair{"FiyatBilgisi", 2}, std::pair{"K", 1}}) {
    EXPECT_EQ(view.FindColumn(std::string("cxGrid1DBTableView1") + alan)->tag, weight) << alan;
  }
  // The price cell is the last column. At 1350 pixels it is hidden, so it is absent from the shown
  // list above.
  EXPECT_EQ(view.ColumnAt(view.ColumnCount() - 1).caption, "Fiyat Bilgisi");
  EXPECT_EQ(view.FooterSummaries().at(0).columnName, "cxGrid1DBTableView1OEM1");
}

// At 830 pixels, 30 are set aside and the remaining 800 are split over the visible weights
// 1+2+2+3=8, giving 100 per unit. That yields widths of 100, 200, 200 and 300.
TEST(KolonGenislikAyarla, SharesTheWidthByWeightsWithOneUnitForAll) {
  GridView view;
  for (const auto& [name, weight] : {std::pair{"a", 1}, std::pair{"b", 2}, std::pair{"c", 2}, std::pair{"d", 3}}) {
    view.AddColumn(name, name).tag = weight;
  }
  // The hidden column takes no share of the width.
  view.AddColumn("gizli", "gizli").visible = false;
  KolonGenislikAyarla(view, 830);
  EXPECT_EQ(view.Column("a").width, 100);
  EXPECT_EQ(view.Column("b").width, 200);
  EXPECT_EQ(view.Column("c").width, 200);
  EXPECT_EQ(view.Column("d").width, 300);
  // 837 pixels: q = 807 / 8 truncated to 100 for every column alike.
  KolonGenislikAyarla(view, 837);
  EXPECT_EQ(view.Column("d").width, 300);
  // A zero-weight column keeps its width; no weight at all changes nothing.
  GridView empty;
  empty.AddColumn("sifir", "sifir").tag = 0;
  empty.Column("sifir").width = 55;
  KolonGenislikAyarla(empty, 500);
  EXPECT_EQ(empty.Column("sifir").width, 55);
}

// 1152 is the last narrow width and 1153 the first wide one. Resizing the grid runs the layout,
// which reads `windowWidth`.
TEST_F(StockListPageTest, TheWindowWidthDecidesBetweenPriceColumnsAndThePriceCell) {
  GridView& view = list.cxGrid1DBTableView1;
  const auto visible = [&](const char* alan) { return view.Column(std::string("cxGrid1DBTableView1") + alan).visible; };
  struct State {
    int widthPx;
    bool wide;
  };
  for (const State& d : {State{1152, false}, State{1153, true}, State{800, false}, State{1920, true}}) {
    SCOPED_TRACE(d.widthPx);
    windowWidth = d.widthPx;
    view.ResizedTo(d.widthPx - 40);
    for (const char* alan : {"LISTEFIYAT1", "KAMPFIYAT", "NETFIYAT", "KDVDAHIL"}) EXPECT_EQ(visible(alan), d.wide);
    EXPECT_EQ(visible("FiyatBilgisi"), !d.wide);
    // The narrow layout uses taller rows to fit the multi-line price cell.
    EXPECT_EQ(view.Options().rowHeight, d.wide ? 60 : 100);
    if (!d.wide) {
      // In the narrow layout these two columns get fixed widths instead of weighted shares.
      EXPECT_EQ(view.Column("cxGrid1DBTableView1OEM2").width, 80);
      EXPECT_EQ(view.Column("cxGrid1DBTableView1FiyatBilgisi").width, 150);
    }
  }
  // Without campaigns (kind 4) the campaign price is out of the chooser and stays hidden.
  view.Column("cxGrid1DBTableView1KAMPFIYAT").offered = false;
  windowWidth = 1400;
  view.ResizedTo(1300);
  EXPECT_FALSE(visible("KAMPFIYAT"));
  EXPECT_TRUE(visible("NETFIYAT"));
}

// Every line of the cell, including the last, ends in "\r\n". The campaign line appears only for a
// non-zero `KAMPFIYAT`.
TEST_F(StockListPageTest, ThePriceCellShowsTheCampaignPriceOnlyWhenThereIsOne) {
  list.stok.DefineFields({{"LISTEFIYAT1", FieldType::Float, 0},
                          {"KAMPFIYAT", FieldType::Float, 0},
                          {"NETFIYAT", FieldType::Float, 0},
                          {"KDVDAHIL", FieldType::Float, 0}});
  // The fields must be defined before the dataset is created, and rows can only be appended after
  // that.
  list.stok.CreateDataSet();
  // Row 0 has a zero campaign price and row 1 has 12.5.
  for (double campaign : {0.0, 12.5}) {
    list.stok.Append();
    list.stok.FieldByName("LISTEFIYAT1").SetAsFloat(1234.5);
    list.stok.FieldByName("KAMPFIYAT").SetAsFloat(campaign);
    list.stok.FieldByName("NETFIYAT").SetAsFloat(1000);
    list.stok.FieldByName("KDVDAHIL").SetAsFloat(1200);
    list.stok.Post();
  }
  const auto money = [](double v) { return FormatFloat(MoneyFormat, v); };
  EXPECT_EQ(list.PriceInformation(0), "Liste Fiyatı: " + money(1234.5) + "\r\nNetFiyat: " + money(1000) +
                                          "\r\nKDV li Fiyat: " + money(1200) + "\r\n");
  EXPECT_EQ(list.PriceInformation(1), "Liste Fiyatı: " + money(1234.5) + "\r\nKampanyalı Fiyat: " + money(12.5) +
                                          "\r\nNetFiyat: " + money(1000) + "\r\nKDV li Fiyat: " + money(1200) + "\r\n");
}

// A double click with no rows, or with no focused row, sends nothing to the basket.
TEST_F(StockListPageTest, ADoubleClickTakesTheFocusedPartToTheBasket) {
  std::vector<std::int32_t> sent;
  list.TakeToBasket = [&](const MemTable& source, BasketSource kind, std::int32_t stokno) {
    EXPECT_EQ(kind, BasketSource::StockListPage);
    // The handler gets the table with its cursor on the sent part, because focusing a row moves
    // the table's current record.
    EXPECT_EQ(source.FieldByName("STOK_STOKNO").AsInteger(), stokno);
    sent.push_back(stokno);
  };
  list.cxGrid1DBTableView1DblClick();
  Ara("BALATA");
  list.cxGrid1DBTableView1.SetFocusedRow(std::nullopt);
  list.cxGrid1DBTableView1DblClick();
  EXPECT_THAT(sent, IsEmpty());
  list.cxGrid1DBTableView1.SetFocusedRow(2);
  const auto record = *list.cxGrid1DBTableView1.FocusedRecord();
  // The "S2" menu entry takes the focused part to the basket in the same way.
  list.popstok.Choose("S2");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], list.stok.FieldByName("STOK_STOKNO").LargeIntAt(record));
}

// The catalogue's vehicles fill the lists; a model chosen lists that vehicle's parts at once,
// words typed narrow them (short ones too), and "Temizle" empties the list.
TEST_F(StockListPageTest, AChosenVehicleListsItsPartsAndTheWordsNarrowThem) {
  // The vehicle lists load in the background, so the test waits until makes appear.
  list.LoadVehicles();
  ASSERT_TRUE(f.Wait([&] { return !list.vehicle.aracmarka.Items().empty(); }));
  VehicleChoice& arac = list.vehicle;
  arac.aracmarka.ChosenByUser(0);
  ASSERT_FALSE(arac.aracmodel.Items().empty());
  // Choosing a model starts a vehicle search at once, with no Enter needed.
  arac.aracmodel.ChosenByUser(0);
  ASSERT_TRUE(f.Wait([&] { return araedit.Enabled(); }));
  const Vehicle vehicle = arac.Chosen();
  ASSERT_TRUE(vehicle.Chosen());
  ASSERT_EQ(f.server.Calls("AracStokAraGetir").size(), 1u);
  ASSERT_GT(list.stok.RecordCount(), 0u);
  // Every row, before and after the words narrow the list, must belong to the chosen make and
  // model.
  const auto everyRowIsOfTheVehicle = [&] {
    for (std::size_t i = 0; i < list.stok.RecordCount(); ++i) {
      EXPECT_EQ(list.stok.FieldByName("MARKA").StringAt(i), vehicle.marka) << i;
      EXPECT_EQ(list.stok.FieldByName("MODEL").StringAt(i), vehicle.model) << i;
    }
  };
  everyRowIsOfTheVehicle();
  const std::size_t allOfIt = list.stok.RecordCount();

  // With a vehicle chosen, two letters are accepted and sent through the vehicle search. The plain
  // word search is never called.
  Ara("ON");
  EXPECT_THAT(Messages(), IsEmpty()) << "a vehicle takes words of any length";
  ASSERT_EQ(f.server.Calls("AracStokAraGetir").size(), 2u);
  EXPECT_EQ(f.server.Calls("AracStokAraGetir")[1].values.at(0), "ON");
  EXPECT_LT(list.stok.RecordCount(), allOfIt);
  everyRowIsOfTheVehicle();
  EXPECT_TRUE(f.server.Calls("StokAraGetir").empty());

  // Clearing the vehicle empties the list with no count, and afterwards the three-letter rule
  // applies again.
  arac.aractemizle.Click();
  EXPECT_EQ(list.stok.RecordCount(), 0u);
  EXPECT_EQ(Baslik(), "Stok Listesi");
  Ara("ON");
  ASSERT_EQ(Messages().size(), 1u) << "without a vehicle, the word search's rule";
  EXPECT_EQ(Messages()[0].text, "Lütfen en az 3 harf giriniz !");
}

}  // namespace
}  // namespace zorvat
