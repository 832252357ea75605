// The previous orders page against the reference server: the account's orders, newest
// first, loaded in the background; a showing while the load runs starts no second load; a
// failed load shows its message; the menu opens the focused order.
#include "history/previous_orders_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "history/order_detail.h"
#include "net/connection.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

class PreviousOrdersTest : public testing::Test {
 protected:
  PreviousOrdersTest() : bagc(f.ConnectionParameters()), sbilgi(f.RecordOf("DEMO-AHMET")) {}

  bool Loaded() {
    return f.Wait([this] { return !gifoncekiler.Visible(); });
  }

  test::SessionFixture f;
  Connection bagc;
  TSonucBilgisi sbilgi;
  BusyAnimationState gifoncekiler{"gifoncekiler"};
  PreviousOrdersPage page{{bagc, sbilgi, gifoncekiler}};
};

TEST_F(PreviousOrdersTest, ListsExactlyTheAccountsOrdersNewestFirst) {
  page.soncekiShow();
  EXPECT_TRUE(gifoncekiler.Visible());
  EXPECT_FALSE(page.cxGrid3.Enabled()) << "the grid waits for the load";
  ASSERT_TRUE(Loaded());
  EXPECT_TRUE(page.cxGrid3.Enabled());
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < page.ONCEKILER.RecordCount(); ++i) {
    shown.push_back(std::to_string(page.ONCEKILER.FieldByName("IDNO").LargeIntAt(i)));
  }
  std::vector<std::string> expected;
  for (const auto& line : f.Lines("SELECT idno FROM siparis WHERE carino = 1 ORDER BY tarih DESC, idno DESC")) {
    expected.push_back(line[0]);
  }
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(page.cxGridDBTableView2.FocusedRow(), 0u) << "the newest order is in sight";
  EXPECT_EQ(page.cxGridDBTableView2.Column("cxGridDBTableView2VERENINNOTU").width, 200);
}

// Showings while a load runs are served once, after it: never two loads fill the table.
TEST_F(PreviousOrdersTest, AShowingDuringTheLoadIsServedWhenItEnds) {
  page.soncekiShow();
  page.soncekiShow();
  page.soncekiShow();
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(f.server.Calls("OncekiSiparisler").size(), 2u);
  page.soncekiShow();
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(f.server.Calls("OncekiSiparisler").size(), 3u) << "every showing after a load reloads";
}

// A representative who changes customer while the orders of the old one load, and shows the
// page again, sees the new customer's orders only: the old answer is dropped, the showing
// is served after it. Opening an order then opens one of the new customer's.
TEST_F(PreviousOrdersTest, ACustomerLeftDuringTheLoadLeavesNothingOfHisOnThePage) {
  sbilgi.Kopyala(f.RecordOf("DEMO-MURAT"));
  sbilgi.SetCARINO(1);
  page.soncekiShow();
  sbilgi.SetCARINO(3);
  page.soncekiShow();
  ASSERT_TRUE(Loaded());
  const auto calls = f.server.Calls("OncekiSiparisler");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_THAT(calls[0].values, ElementsAre("1"));
  EXPECT_THAT(calls[1].values, ElementsAre("3"));
  const auto ofTheThird = f.Lines("SELECT count(*) FROM siparis WHERE carino = 3")[0][0];
  EXPECT_EQ(std::to_string(page.ONCEKILER.RecordCount()), ofTheThird);
  for (std::size_t i = 0; i < page.ONCEKILER.RecordCount(); ++i) {
    const auto idno = std::to_string(page.ONCEKILER.FieldByName("IDNO").LargeIntAt(i));
    EXPECT_EQ(f.Lines("SELECT carino FROM siparis WHERE idno = " + idno)[0][0], "3") << idno;
  }
  EXPECT_THAT(f.services.dialogs.shownDialogs, testing::IsEmpty());

  // Without a new showing the old customer's answer takes his rows with it.
  page.soncekiShow();
  sbilgi.SetCARINO(1);
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(page.ONCEKILER.RecordCount(), 0u);
}

TEST_F(PreviousOrdersTest, TheLoadAsksForTheAccountOfTheShowing) {
  const std::int32_t shown = sbilgi.CARINO();
  page.soncekiShow();
  sbilgi.SetCARINO(shown + 1000);
  ASSERT_TRUE(Loaded());
  ASSERT_EQ(f.server.Calls("OncekiSiparisler").size(), 1u);
  EXPECT_THAT(f.server.Calls("OncekiSiparisler")[0].values, ElementsAre(std::to_string(shown)));
}

// A failed load keeps the orders shown before.
TEST_F(PreviousOrdersTest, AFailedLoadShowsItsMessageAndKeepsTheRows) {
  page.soncekiShow();
  ASSERT_TRUE(Loaded());
  const std::size_t shown = page.ONCEKILER.RecordCount();
  ASSERT_GT(shown, 0u);
  bagc.Params().Port = std::to_string(test::FreePort());
  page.soncekiShow();
  ASSERT_TRUE(Loaded());
  ASSERT_EQ(f.services.dialogs.shownDialogs.size(), 1u);
  EXPECT_EQ(f.services.dialogs.shownDialogs[0].text, "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");
  EXPECT_TRUE(page.cxGrid3.Enabled());
  EXPECT_EQ(page.ONCEKILER.RecordCount(), shown);
}

TEST_F(PreviousOrdersTest, SiparisiInceleOpensTheFocusedOrderOrNothing) {
  page.S1Click();
  EXPECT_EQ(f.services.dialogs.windowsShown, 0) << "no focused row";
  page.soncekiShow();
  ASSERT_TRUE(Loaded());
  page.cxGridDBTableView2.SetFocusedRow(0);
  std::int64_t shownOrder = 0;
  f.services.dialogs.onWindow = [&](FormState& window) {
    const MemTable& lines = dynamic_cast<Tayrinti_siparis&>(window).sepet;
    if (lines.RecordCount() > 0) shownOrder = lines.FieldByName("IDNO").LargeIntAt(0);
    return mrCancel;
  };
  page.poponceki.Choose("S1");
  EXPECT_EQ(f.services.dialogs.windowsShown, 1);
  EXPECT_EQ(shownOrder, page.ONCEKILER.FieldByName("IDNO").LargeIntAt(*page.cxGridDBTableView2.FocusedRecord()));
}

TEST_F(PreviousOrdersTest, TheMenuLeadsToAllOrdersOfEveryPart) {
  std::vector<std::int32_t> opened;
  page.OpenAllOrders = [&](std::int32_t stokno) { opened.push_back(stokno); };
  page.poponceki.Choose("T1");
  EXPECT_THAT(opened, ElementsAre(0));
}

}  // namespace
}  // namespace zorvat
