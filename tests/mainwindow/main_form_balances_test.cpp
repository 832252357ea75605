// The order balances through the main window: the page "Bakiyeler" embeds a window loaded
// anew at every visit and frees it when left; a load that fails leaves the page empty and
// shows the error; "Sipariş Bakiyeleriniz" of the previous orders opens the modal window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

#include "history/order_balances.h"
#include "mainwindow/main_form.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class BalancesPageTest : public testing::Test {
 protected:
  BalancesPageTest() : form(f.Environment()) {
    form.bagc.Params() = f.ConnectionParameters();
    form.sbilgi.Kopyala(f.RecordOf("DEMO-AHMET"));
    form.SetUpByUserKind();
    // The handler counts every embed and free of the page's window. The Subscription is kept for
    // the fixture's life so the count keeps running.
    changes_ = form.BalancesPageChanged.Connect([this] { ++changes; });
  }

  // Counts order lines of customer number 1 with a remaining quantity above zero. The embedded
  // window's row count must match it.
  std::size_t OpenLines() const {
    return std::stoul(
        f.Lines("SELECT count(*) FROM siparis_satir ss JOIN siparis o USING (idno) "
                "WHERE o.carino = 1 AND ss.kalan > 0")[0][0]);
  }

  test::SessionFixture f;
  TForm1 form;
  int changes = 0;

 private:
  Subscription changes_;
};

TEST_F(BalancesPageTest, EveryVisitEmbedsAFreshlyLoadedWindowAndLeavingFreesIt) {
  for (int visit = 1; visit <= 2; ++visit) {
    form.sPageControl1.SetActivePage("sTabbakiyeler");
    ASSERT_NE(form.benimbakiyesiparisler, nullptr);
    EXPECT_EQ(form.benimbakiyesiparisler->Use(), BalancesUse::Page);
    EXPECT_EQ(form.benimbakiyesiparisler->bakiyesepet.RecordCount(), OpenLines());
    EXPECT_FALSE(form.benimbakiyesiparisler->Button1.Visible()) << "the page has no \"Kapat\"";
    form.sPageControl1.SetActivePage("sstoklistesi");
    EXPECT_EQ(form.benimbakiyesiparisler, nullptr);
  }
  // Each of the two visits signals once on embedding and once on freeing, which makes 4. The two
  // BakiyelerVer2 calls show the window loads anew on every visit.
  EXPECT_EQ(changes, 4);
  EXPECT_THAT(f.server.Calls("BakiyelerVer2"), SizeIs(2));
  EXPECT_THAT(f.services.dialogs.plainMessages, IsEmpty());
}

TEST_F(BalancesPageTest, AFailedLoadLeavesThePageEmptyAndShowsTheError) {
  // No server listens on a free port, so the load fails.
  form.bagc.Params().Port = std::to_string(test::FreePort());
  form.sPageControl1.SetActivePage("sTabbakiyeler");
  EXPECT_EQ(form.benimbakiyesiparisler, nullptr);
  EXPECT_EQ(changes, 0) << "no half-built window reaches the page";
  EXPECT_THAT(f.services.dialogs.plainMessages, SizeIs(1));

  form.bagc.Params() = f.ConnectionParameters();
  form.sPageControl1.SetActivePage("sstoklistesi");
  form.sPageControl1.SetActivePage("sTabbakiyeler");
  EXPECT_NE(form.benimbakiyesiparisler, nullptr) << "the next visit loads again";
}

TEST_F(BalancesPageTest, SiparisBakiyelerinizOpensTheModalWindow) {
  std::optional<BalancesUse> use;
  std::size_t lines = 0;
  // The hook stands in for the modal window. It records how the window was opened and how many
  // rows it loaded, then closes it with Cancel.
  f.services.dialogs.onWindow = [&](FormState& window) {
    auto& balances = dynamic_cast<Tbakiyesiparisler&>(window);
    use = balances.Use();
    lines = balances.bakiyesepet.RecordCount();
    return mrCancel;
  };
  form.previousOrders.poponceki.Choose("SipariBakiyeleriniz1");
  EXPECT_EQ(f.services.dialogs.windowsShown, 1);
  EXPECT_EQ(use, BalancesUse::Modal);
  EXPECT_EQ(lines, OpenLines());
}

}  // namespace
}  // namespace zorvat
