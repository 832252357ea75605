// What the main window shows a customer at every start and where it leads: the start-up
// batch's counters, banners and scrolling text, a batch whose counters fail, the new-items and
// campaign pages into the basket's dialogs, and the announcements' targets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controls/picture_size.h"
#include "info/opening_ads.h"
#include "mainwindow/main_form.h"
#include "session/login_form.h"
#include "tests/support/session_fixture.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The span views the string's bytes without copying, so it is valid only while that string lives.
// The temporaries passed in below last until the end of their full expression.
std::span<const std::uint8_t> Span(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// No connection parameters are set here; the login window and the start-up process fill them in.
class MainFormInformationTest : public testing::Test {
 protected:
  MainFormInformationTest() : form(f.Environment()) {}

  // Logs in as AHMET through the login window and waits for the start-up batch to end.
  void StartAndWaitForTheBatch() {
    // The login is played here, and every later window is recorded by caption and passed to
    // afterLogin when that is set.
    f.services.dialogs.onWindow = [this](FormState& window) {
      if (auto* login = dynamic_cast<Tgirisform*>(&window)) {
        login->adi.Type("AHMET");
        login->sifre.Type("1234\r");
        // The wait ends when the login closes with a result or, after a failed attempt, its button
        // is enabled again.
        f.Wait([&] { return login->ModalResult() != 0 || login->Button1.Enabled(); });
        return login->ModalResult();
      }
      openedAfterLogin.push_back(window.Caption());
      if (afterLogin) return afterLogin(window);
      // The advertisement's load ends before the window closes: none outlives the test.
      if (auto* reklam = dynamic_cast<Tacilisreklam*>(&window)) f.Wait([&] { return !reklam->Loading(); });
      // The cast matches the int returned by the other branches, since a lambda's return
      // statements must all deduce the same type.
      return static_cast<int>(mrCancel);
    };
    form.FormCreate();
    // FormCreate runs the login and then the start-up batch, which the wait lets finish.
    ASSERT_TRUE(f.Wait([&] { return !form.StartUpRunning(); }));
  }

  std::string Count(const std::string& query) { return f.Lines(query).at(0).at(0); }
  const std::string& Caption(const char* page) {
    return form.sPageControl1.Page(form.sPageControl1.IndexOf(page)).caption;
  }
  std::string Banner(int place) { return Count("SELECT veri FROM banner WHERE yer = " + std::to_string(place)); }

  test::SessionFixture f;
  TForm1 form;
  std::vector<std::string> openedAfterLogin;
  // Plays the user of the windows that open after the login.
  std::function<int(FormState&)> afterLogin;
};

TEST_F(MainFormInformationTest, TheStartUpFillsCountersBannersAndTheScrollingText) {
  StartAndWaitForTheBatch();
  const std::string carino = std::to_string(form.sbilgi.CARINO());
  // Each counted page's caption is the count followed by "=" and the page's name.
  EXPECT_EQ(Caption("ssepet"), Count("SELECT count(*) FROM sepet WHERE carino = " + carino) + "=Sepet");
  EXPECT_EQ(Caption("syeniler"), Count("SELECT count(*) FROM stok WHERE yeni = 1") + "=Yeni Stoklar");
  EXPECT_EQ(Caption("skampanyali"), Count("SELECT count(*) FROM stok WHERE kampanya = 1") + "=Kampanyalı");
  EXPECT_EQ(Caption("sTabSheetduyuru"), Count("SELECT count(*) FROM duyuru") + "=Duyurular");
  EXPECT_THAT(Caption("sTabbakiyeler"), testing::EndsWith("=Bakiyeler"));

  // The first banner's bytes are shown as they are. The second sets the GIF animator's height. The
  // third sets Panel5 to the bitmap's height plus 40, so a 100-pixel bitmap gives 140.
  EXPECT_EQ(form.RxGIFAnimator1.Bytes(), Banner(1));
  EXPECT_EQ(form.RxGIFAnimator2.Height(), GifSize(Span(Banner(2)))->height);
  EXPECT_EQ(form.Panel5.Height(), BitmapSize(Span(Banner(3)))->height + 40);
  EXPECT_TRUE(form.RealTimeMarquee1.Visible());
  ASSERT_EQ(form.kayanyazi.Items().size(), 1u);
  EXPECT_TRUE(form.kayanyazi.Running());
  // _acilisadet holds the number of opening advertisements.
  EXPECT_EQ(form._acilisadet, std::stoi(Count("SELECT count(*) FROM acilis_reklam")));
  EXPECT_THAT(openedAfterLogin, ElementsAre("Açılış Reklamları"));
  EXPECT_THAT(f.services.dialogs.plainMessages, IsEmpty());
  EXPECT_THAT(f.services.dialogs.shownDialogs, IsEmpty());
}

// The advertisements open once the batch has ended; the second one's picture leads to its
// search.
TEST_F(MainFormInformationTest, TheOpeningAdvertisementsLeadToTheirTarget) {
  // The advertisements are read in sirano order, the order the window is expected to show them.
  const auto adverts = f.Lines("SELECT baslik, arama FROM acilis_reklam ORDER BY sirano");
  const std::string adet = std::to_string(adverts.size());
  afterLogin = [&](FormState& window) {
    auto& reklam = dynamic_cast<Tacilisreklam&>(window);
    EXPECT_TRUE(f.Wait([&] { return !reklam.Loading(); }));
    EXPECT_EQ(reklam.Label2.Caption(), "1 / " + adet);
    EXPECT_EQ(reklam.Label1.Caption(), adverts.at(0).at(0));
    // 39 is the Windows virtual-key code of the right arrow. It is passed as a variable because
    // FormKeyDown takes its key by reference.
    int right = 39;
    reklam.FormKeyDown(right);
    EXPECT_TRUE(f.Wait([&] { return !reklam.Loading(); }));
    EXPECT_EQ(reklam.Label2.Caption(), "2 / " + adet);
    EXPECT_EQ(reklam.Label1.Caption(), adverts.at(1).at(0));
    // A click on the picture closes the window with its own modal result, which is passed back.
    reklam.cxImage1Click();
    return reklam.ModalResult();
  };
  StartAndWaitForTheBatch();
  ASSERT_THAT(openedAfterLogin, ElementsAre("Açılış Reklamları"));
  ASSERT_TRUE(f.Wait([&] { return form.araedit.Enabled(); }));
  // The second advertisement's search text goes into the search edit on the stock page, and
  // exactly one StokAraGetir search runs.
  EXPECT_EQ(form.araedit.Text(), adverts.at(1).at(1));
  EXPECT_EQ(form.sPageControl1.ActivePageName(), "sstoklistesi");
  EXPECT_EQ(f.server.Calls("StokAraGetir").size(), 1u);
}

TEST_F(MainFormInformationTest, WithoutAdvertisementsNoWindowOpens) {
  // With the table emptied, the count is 0 and no advertisement window opens.
  f.Sql("DELETE FROM acilis_reklam");
  StartAndWaitForTheBatch();
  EXPECT_EQ(form._acilisadet, 0);
  EXPECT_THAT(openedAfterLogin, IsEmpty());
}

// The counters cannot be read (their table is gone): their error is shown once, and
// everything the batch fetched before them, and the announcements after, still came.
TEST_F(MainFormInformationTest, CountersThatFailLeaveTheRestLoaded) {
  // Renaming the basket table makes the counters' query fail on the server.
  f.Sql("ALTER TABLE sepet RENAME TO sepet_eski");
  StartAndWaitForTheBatch();
  EXPECT_EQ(f.services.dialogs.plainMessages.size(), 1u);
  EXPECT_FALSE(form.RxGIFAnimator1.Bytes().empty());
  EXPECT_GT(form.RxGIFAnimator2.Height(), 0);
  EXPECT_GT(form.Panel5.Height(), 40);
  EXPECT_EQ(form.kayanyazi.Items().size(), 1u);
  EXPECT_EQ(Caption("sTabSheetduyuru"), Count("SELECT count(*) FROM acilis_reklam") + "=Duyurular")
      << "the advertisements' count stays";

  // The announcements load when their page is activated; gifduyuru is visible until the load ends.
  form.sPageControl1.SetActivePage("sTabSheetduyuru");
  ASSERT_TRUE(f.Wait([&] { return !form.gifduyuru.Visible(); }));
  EXPECT_EQ(std::to_string(form.announcements.duyurular.RecordCount()), Count("SELECT count(*) FROM duyuru"));
}

class MainFormTargetsTest : public testing::Test {
 protected:
  MainFormTargetsTest() : form(f.Environment()) {
    form.bagc.Params() = f.ConnectionParameters();
    form.sbilgi.Kopyala(f.RecordOf("DEMO-AHMET"));
    form.SetUpByUserKind();
  }

  // Waits until the new-items, campaign and announcement loads and any stock search have all
  // ended.
  void WaitForThePages() {
    ASSERT_TRUE(f.Wait([&] {
      return !form.newItems.Loading() && !form.campaignItems.Loading() && !form.gifduyuru.Visible() &&
             form.araedit.Enabled();
    }));
  }

  test::SessionFixture f;
  TForm1 form;
};

TEST_F(MainFormTargetsTest, AnnouncementsLeadToTheirPagesAndSearches) {
  form.sPageControl1.SetActivePage("sTabSheetduyuru");
  WaitForThePages();
  GridView& view = form.announcements.cxGridduyuruBandedDuyuru;
  const auto targets = f.Lines("SELECT arama FROM duyuru ORDER BY sirano");
  // The first announcement's target "#KAMPANYA#" leads to the campaign page.
  ASSERT_EQ(targets.at(0).at(0), "#KAMPANYA#");
  view.SetFocusedRow(0);
  view.DblClick();
  EXPECT_EQ(form.sPageControl1.ActivePageName(), "skampanyali");
  WaitForThePages();
  EXPECT_GT(form.campaignItems.table.RecordCount(), 0u);

  form.sPageControl1.SetActivePage("sTabSheetduyuru");
  WaitForThePages();
  // The third announcement's target is plain text, which becomes a stock search.
  ASSERT_EQ(targets.at(2).at(0), "FREN BALATASI");
  view.SetFocusedRow(2);
  view.DblClick();
  WaitForThePages();
  EXPECT_EQ(form.araedit.Text(), "FREN BALATASI");
  EXPECT_EQ(form.sPageControl1.ActivePageName(), "sstoklistesi");
  EXPECT_GT(form.stockList.stok.RecordCount(), 0u);

  // FollowTarget is called directly with the new-items target.
  form.FollowTarget("#YENİ#");
  EXPECT_EQ(form.sPageControl1.ActivePageName(), "syeniler");
}

// A new item already in the basket opens its line's change dialog; a campaign item not in it
// the add dialog with the campaign's captions.
TEST_F(MainFormTargetsTest, TheListsOpenTheBasketsDialogs) {
  form.sPageControl1.SetActivePage("syeniler");
  WaitForThePages();
  ASSERT_GT(form.newItems.table.RecordCount(), 0u);
  const std::string stokno = form.newItems.table.FieldByName("STOK_STOKNO").StringAt(0);
  const std::string carino = std::to_string(form.sbilgi.CARINO());
  // The customer's first basket line is rewritten to the first new item with quantity 7, which
  // puts that item in the basket.
  f.Sql("UPDATE sepet SET stokno = " + stokno +
        ", miktar = 7 WHERE sirano = (SELECT min(sirano) FROM sepet WHERE carino = " + carino + ")");
  std::vector<double> quantities;
  std::vector<std::string> priceCaptions;
  f.services.dialogs.onWindow = [&](FormState& window) {
    auto& dialog = dynamic_cast<Tstokayarinti&>(window);
    quantities.push_back(dialog.adet.Value());
    priceCaptions.push_back(dialog.Label2.Caption());
    // Cancelling leaves the basket unchanged between the two double clicks.
    return static_cast<int>(mrCancel);
  };
  form.newItems.view.SetFocusedRow(0);
  form.newItems.view.DblClick();
  EXPECT_THAT(quantities, ElementsAre(7)) << "the line's change dialog";

  form.sPageControl1.SetActivePage("skampanyali");
  WaitForThePages();
  MemTable& kampstok = form.campaignItems.table;
  std::optional<std::size_t> notInBasket;
  // The loop stops at the first campaign item with no basket line for this customer.
  for (std::size_t i = 0; i < kampstok.RecordCount() && !notInBasket; ++i) {
    if (f.Lines("SELECT 1 FROM sepet WHERE carino = " + carino +
                " AND stokno = " + kampstok.FieldByName("STOK_STOKNO").StringAt(i))
            .empty()) {
      notInBasket = i;
    }
  }
  ASSERT_TRUE(notInBasket.has_value());
  form.campaignItems.view.SetFocusedRow(*notInBasket);
  form.campaignItems.view.DblClick();
  // The second dialog is the campaign item's add dialog.
  ASSERT_EQ(priceCaptions.size(), 2u);
  EXPECT_EQ(priceCaptions[1], "Kampanyalı Fiyat:");
}

}  // namespace
}  // namespace zorvat
