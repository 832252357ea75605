// The new-items and campaign pages against the reference server: the list loaded in the
// background at every showing and its count caption, what a failed load leaves, one load at
// a time, the column widths by the screen, and the double-click that takes a part to the
// basket from the right source.
#include "catalogue/item_list_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

#include "base/formats.h"
#include "net/connection.h"
#include "net/connection_check.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::set<std::string> StockNumbers(const MemTable& table) {
  std::set<std::string> numbers;
  for (std::size_t i = 0; i < table.RecordCount(); ++i) numbers.insert(table.FieldByName("STOK_STOKNO").StringAt(i));
  return numbers;
}

std::set<std::string> Column(const std::vector<std::vector<std::string>>& lines) {
  std::set<std::string> values;
  for (const auto& line : lines) values.insert(line.at(0));
  return values;
}

class ItemListPageTest : public testing::TestWithParam<ItemList> {
 protected:
  ItemListPageTest() {
    bagc.Params() = f.ConnectionParameters();
    sbilgi.Kopyala(f.RecordOf("DEMO-AHMET"));
    pages.AddPage("syeniler", "Yeni Stoklar", Icon::NewStock);
    pages.AddPage("skampanyali", "Kampanyalı Stoklar", Icon::CampaignStock);
    page.screenWidth = [this] { return screenWidth; };
  }

  bool NewItems() const { return GetParam() == ItemList::NewItems; }
  const std::string& Baslik() const { return pages.Page(NewItems() ? 0 : 1).caption; }
  std::string Method() const { return NewItems() ? "YenilerVer2" : "KampanyaliVer2"; }
  std::string Listed() const {
    return NewItems() ? "SELECT stokno FROM stok WHERE yeni = 1" : "SELECT stokno FROM stok WHERE kampanya = 1";
  }

  void ShowAndWait() {
    page.Show();
    ASSERT_TRUE(f.Wait([&] { return !page.Loading(); }));
  }

  test::SessionFixture f;
  Connection bagc;
  TSonucBilgisi sbilgi;
  BusyAnimationState busy;
  PageControlState pages;
  ItemListPage page{GetParam(), {bagc, sbilgi, pages}, busy};
  int screenWidth = 1366;
};

TEST_P(ItemListPageTest, AShowingLoadsTheListAndItsCount) {
  page.Show();
  EXPECT_TRUE(busy.Visible());
  EXPECT_FALSE(page.grid.Enabled());
  EXPECT_EQ(page.view.DataSource(), nullptr);
  ASSERT_TRUE(f.Wait([&] { return !page.Loading(); }));

  const std::set<std::string> listed = Column(f.Lines(Listed()));
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(StockNumbers(page.table), listed);
  EXPECT_EQ(Baslik(), std::to_string(listed.size()) + (NewItems() ? "=Yeni Stoklar" : "=Kampanyalı"));
  EXPECT_EQ(page.table.FieldByName("NETFIYAT").DisplayFormat(), MoneyFormat);
  EXPECT_EQ(page.view.DataSource(), &page.table);
  EXPECT_FALSE(page.view.Locked());
  EXPECT_EQ(page.view.FocusedRow(), 0u) << "the list starts at its top";
  EXPECT_TRUE(page.grid.Enabled());
  EXPECT_FALSE(busy.Visible());
  EXPECT_EQ(page.view.FooterText(page.view.ColumnAt(0).name), std::to_string(listed.size()));
  EXPECT_THAT(f.services.dialogs.shownDialogs, IsEmpty());

  const auto calls = f.server.Calls(Method());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].values.at(0), std::to_string(sbilgi.CARINO()));
  if (!NewItems()) {
    EXPECT_EQ(calls[0].values.at(1), std::to_string(sbilgi.MusteriTipi()));
  }
}

TEST_P(ItemListPageTest, AnEmptyListIsCountedZero) {
  f.Sql("UPDATE stok SET yeni = 0, kampanya = 0");
  ShowAndWait();
  EXPECT_EQ(page.table.RecordCount(), 0u);
  EXPECT_EQ(Baslik(), NewItems() ? "0=Yeni Stoklar" : "0=Kampanyalı");
}

// Showings while a load runs are served once, after it: never two loads fill the table.
TEST_P(ItemListPageTest, AShowingDuringTheLoadIsServedWhenItEnds) {
  page.Show();
  page.Show();
  page.Show();
  ASSERT_TRUE(f.Wait([&] { return !page.Loading(); }));
  EXPECT_EQ(f.server.Calls(Method()).size(), 2u);
  ShowAndWait();
  EXPECT_EQ(f.server.Calls(Method()).size(), 3u);
}

// The list is priced for the account it was asked for: a representative who changes customer
// during the load never sees, nor takes to the add dialog, the old customer's prices. The
// old answer is dropped with the rows shown before it, and a showing meanwhile loads the
// new customer's list after it.
TEST_P(ItemListPageTest, ACustomerLeftDuringTheLoadLeavesNothingOfHisOnThePage) {
  sbilgi.Kopyala(f.RecordOf("DEMO-MURAT"));
  sbilgi.SetCARINO(1);
  ShowAndWait();
  ASSERT_GT(page.table.RecordCount(), 0u);
  page.Show();
  sbilgi.SetCARINO(3);
  ASSERT_TRUE(f.Wait([&] { return !page.Loading(); }));
  EXPECT_EQ(page.table.RecordCount(), 0u) << "account 1's prices under account 3";
  EXPECT_EQ(Baslik(), NewItems() ? "0=Yeni Stoklar" : "0=Kampanyalı");

  sbilgi.SetCARINO(1);
  page.Show();
  sbilgi.SetCARINO(3);
  page.Show();
  ASSERT_TRUE(f.Wait([&] { return !page.Loading(); }));
  const auto calls = f.server.Calls(Method());
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[2].values.at(0), "1");
  EXPECT_EQ(calls[3].values.at(0), "3");
  EXPECT_EQ(StockNumbers(page.table), Column(f.Lines(Listed())));
  EXPECT_THAT(f.services.dialogs.shownDialogs, IsEmpty());
}

// The list goes to the basket from the current record, with the page's source.
TEST_P(ItemListPageTest, ADoubleClickTakesTheFocusedPartToTheBasket) {
  ShowAndWait();
  std::vector<std::pair<BasketSource, std::int32_t>> taken;
  page.TakeToBasket = [&](const MemTable& source, BasketSource kind, std::int32_t stokno) {
    EXPECT_EQ(&source, &page.table);
    EXPECT_EQ(source.FieldByName("STOK_STOKNO").AsInteger(), stokno) << "the current record is the part";
    taken.emplace_back(kind, stokno);
  };
  page.view.SetFocusedRow(std::nullopt);
  page.view.DblClick();
  EXPECT_THAT(taken, IsEmpty()) << "no row focused";

  ASSERT_GE(page.table.RecordCount(), 2u);
  page.view.SetFocusedRow(1);
  const std::size_t record = *page.view.FocusedRecord();
  page.view.DblClick();
  const auto stokno = static_cast<std::int32_t>(page.table.FieldByName("STOK_STOKNO").LargeIntAt(record));
  EXPECT_THAT(taken, ElementsAre(std::pair{NewItems() ? BasketSource::NewStock : BasketSource::WithCampaign, stokno}));
}

// Above 1152 pixels of screen the columns share the grid's width by weight (one unit for all,
// so a weight of 3 is half again a weight of 2); at 1152 and below they fit their contents.
TEST_P(ItemListPageTest, TheColumnWidthsGoByTheScreen) {
  ShowAndWait();
  const auto width = [&](const char* alan) { return page.view.Column(page.view.Name() + alan).width; };
  page.view.ResizedTo(1800);
  screenWidth = 1153;
  page.Resize();
  EXPECT_EQ(width("ADI") * 2, width("BARKOD") * 3);
  screenWidth = 1152;
  page.Resize();
  EXPECT_NE(width("ADI") * 2, width("BARKOD") * 3);
}

INSTANTIATE_TEST_SUITE_P(BothLists, ItemListPageTest, testing::Values(ItemList::NewItems, ItemList::CampaignItems),
                         [](const testing::TestParamInfo<ItemList>& info) {
                           return info.param == ItemList::NewItems ? "NewItems" : "CampaignItems";
                         });

// Failures against a scripted server: the rows and the caption of the last good load stay.
class ItemListFailureTest : public testing::Test {
 protected:
  ItemListFailureTest() {
    pages.AddPage("syeniler", "Yeni Stoklar", Icon::NewStock);
    bagc.Params().HostName = "127.0.0.1";
    bagc.Params().Port = std::to_string(server.Port());
  }

  void ShowAndWait() {
    page.Show();
    ASSERT_TRUE(services.dispatcher.ProcessUiEventsUntil([&] { return !page.Loading(); }, std::chrono::seconds(30)));
    services.dispatcher.ProcessUiEvents();
  }

  test::ScriptedServices services;
  test::StubAnswer answer{200, R"({"result":[{"columns":[{"name":"STOK_STOKNO","type":"int32"},)"
                               R"({"name":"OEM1","type":"string"}],"rows":[[7,"A"],[9,"B"]]}]})"};
  test::StubServer server{[this](const std::string&, const std::string&) { return answer; }};
  Connection bagc;
  TSonucBilgisi sbilgi;
  BusyAnimationState busy;
  PageControlState pages;
  ItemListPage page{ItemList::NewItems, {bagc, sbilgi, pages}, busy};
};

TEST_F(ItemListFailureTest, AServerErrorKeepsTheRowsAndTheCaptionAndIsShownAfterTheLoad) {
  ShowAndWait();
  ASSERT_EQ(pages.Page(0).caption, "2=Yeni Stoklar");
  answer = {500, R"({"error":"Stok listesi okunamadı"})"};
  ShowAndWait();
  EXPECT_EQ(page.table.RecordCount(), 2u);
  EXPECT_EQ(pages.Page(0).caption, "2=Yeni Stoklar");
  EXPECT_TRUE(page.grid.Enabled());
  EXPECT_EQ(page.view.DataSource(), &page.table);
  EXPECT_FALSE(busy.Visible());
  EXPECT_THAT(services.dialogs.shownDialogs, IsEmpty()) << "no connection message for an error of the call";
  ASSERT_EQ(services.dialogs.plainMessages.size(), 1u);
  EXPECT_NE(services.dialogs.plainMessages[0].find("Stok listesi okunamadı"), std::string::npos);
}

TEST_F(ItemListFailureTest, AFailedConnectionKeepsTheRowsAndSaysSo) {
  ShowAndWait();
  bagc.Params().Port = std::to_string(test::FreePort());
  ShowAndWait();
  EXPECT_EQ(page.table.RecordCount(), 2u);
  EXPECT_EQ(pages.Page(0).caption, "2=Yeni Stoklar");
  EXPECT_TRUE(page.grid.Enabled());
  ASSERT_FALSE(services.dialogs.shownDialogs.empty());
  EXPECT_EQ(services.dialogs.shownDialogs.back().text, kConnectionFailed);
}

}  // namespace
}  // namespace zorvat
