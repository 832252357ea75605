// The announcements page: the dealer's announcements in his order with their pictures, what a
// failed load leaves, one load at a time, and where a double-click leads.
#include "info/announcements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/formats.h"
#include "net/connection.h"
#include "net/connection_check.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fixture for the page against the reference server; the busy animation's visibility marks a load
// in flight, and tests treat its hiding as the load's end.
class AnnouncementsTest : public testing::Test {
 protected:
  AnnouncementsTest() {
    bagc.Params() = f.ConnectionParameters();
    f.RecordOf("DEMO-AHMET");
    // A double-click records the target text here and opens nothing, so tests can check exactly
    // which targets were followed.
    page.FollowTarget = [this](const std::string& arama) { followed.push_back(arama); };
  }

  // An ASSERT in a void helper returns only from the helper, so a timed-out wait fails the test
  // but the calling test body still goes on.
  void ShowAndWait() {
    page.sTabSheetduyuruShow();
    ASSERT_TRUE(f.Wait([&] { return !gifduyuru.Visible(); }));
  }

  test::SessionFixture f;
  Connection bagc;
  BusyAnimationState gifduyuru;
  AnnouncementsPage page{{bagc, gifduyuru}};
  std::vector<std::string> followed;
};

TEST_F(AnnouncementsTest, TheSeededAnnouncementsComeInOrderWithTheirPictures) {
  page.sTabSheetduyuruShow();
  // Right after the showing the animation is up and the grid disabled: the load runs in the
  // background and the grid is off until it ends.
  EXPECT_TRUE(gifduyuru.Visible());
  EXPECT_FALSE(page.cxGridduyuru.Enabled());
  ASSERT_TRUE(f.Wait([&] { return !gifduyuru.Visible(); }));

  const auto seeded = f.Lines("SELECT baslik, arama, resim FROM duyuru ORDER BY sirano");
  ASSERT_EQ(page.duyurular.RecordCount(), seeded.size());
  GridView& view = page.cxGridduyuruBandedDuyuru;
  const GridColumn& picture = view.Column("cxGridduyuruBandedDuyuruduyuru");
  for (std::size_t i = 0; i < seeded.size(); ++i) {
    EXPECT_EQ(page.duyurular.FieldByName("baslik").StringAt(i), seeded[i][0]);
    EXPECT_EQ(page.duyurular.FieldByName("arama").StringAt(i), seeded[i][1]);
    // Pictures are seeded as hexadecimal text; the decoded bytes are compared with the cell's
    // picture as a byte string.
    const std::vector<std::uint8_t> bytes = HexCoz(seeded[i][2]);
    EXPECT_EQ(view.CellPicture(i, picture), std::string(bytes.begin(), bytes.end())) << i;
  }
  EXPECT_TRUE(page.cxGridduyuru.Enabled());
  EXPECT_FALSE(view.Locked());
  EXPECT_EQ(view.FocusedRow(), 0u) << "the first announcement in sight";
  EXPECT_THAT(f.services.dialogs.shownDialogs, IsEmpty());
}

// Unlike a failed load, which keeps the old rows, a successful empty answer must clear both the
// table and the grid's rows.
TEST_F(AnnouncementsTest, AnEmptyListEmptiesTheView) {
  ShowAndWait();
  ASSERT_GT(page.duyurular.RecordCount(), 0u);
  f.Sql("DELETE FROM duyuru");
  ShowAndWait();
  EXPECT_EQ(page.duyurular.RecordCount(), 0u);
  EXPECT_EQ(page.cxGridduyuruBandedDuyuru.RowCount(), 0u);
}

// The second showing arrives while the first load runs and causes no request of its own, so the
// server sees exactly one call.
TEST_F(AnnouncementsTest, AShowingDuringTheLoadStartsNoSecondLoad) {
  page.sTabSheetduyuruShow();
  page.sTabSheetduyuruShow();
  ASSERT_TRUE(f.Wait([&] { return !gifduyuru.Visible(); }));
  EXPECT_EQ(f.server.Calls("AcilisEkranlarVer2").size(), 1u);
}

// Only the two keywords written exactly lead to pages; any other text, blanks and all, is a
// search; a blank one leads nowhere.
TEST_F(AnnouncementsTest, ADoubleClickFollowsTheTarget) {
  // Six rows: two keywords, one with a leading blank, a blank-only text, a plain search and an
  // empty text.
  f.Sql("DELETE FROM duyuru");
  for (const char* arama : {"#KAMPANYA#", " #KAMPANYA#", "   ", "#YENİ#", "FREN BALATASI", ""}) {
    f.Sql(std::string("INSERT INTO duyuru(baslik, arama, resim) VALUES('b', '") + arama + "', '')");
  }
  ShowAndWait();
  GridView& view = page.cxGridduyuruBandedDuyuru;
  view.SetFocusedRow(std::nullopt);
  view.DblClick();
  EXPECT_THAT(followed, IsEmpty()) << "no row focused";
  for (std::size_t row = 0; row < view.RowCount(); ++row) {
    view.SetFocusedRow(row);
    view.DblClick();
  }
  // The blank-only and empty targets call nothing; the other four arrive unchanged, leading blank
  // kept.
  EXPECT_THAT(followed, ElementsAre("#KAMPANYA#", " #KAMPANYA#", "#YENİ#", "FREN BALATASI"));
  EXPECT_EQ(view.CellPicture(0, view.Column("cxGridduyuruBandedDuyuruduyuru")), "") << "no picture";
}

// Failures against a scripted server: the last good announcements stay.
class AnnouncementsFailureTest : public testing::Test {
 protected:
  // Every request goes to the local stub server, which answers with whatever answer holds at that
  // moment, so tests swap answers between showings.
  AnnouncementsFailureTest() {
    bagc.Params().HostName = "127.0.0.1";
    bagc.Params().Port = std::to_string(server.Port());
  }

  // Builds a one-announcement answer whose picture field is the given hexadecimal text.
  static test::StubAnswer Screens(const std::string& resim) {
    return {200, R"({"result":[{"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":[)"
                 R"({"type":"mobilstokunit.TAcilisEkran","id":2,"fields":{"FSiraNo":1,"FResim":")" +
                     resim + R"(","FBaslik":"b","FArama":"FREN"}}]}}]})"};
  }

  // UI events are pumped until the animation hides, then once more so work queued as the load ends
  // has run before the checks.
  void ShowAndWait() {
    page.sTabSheetduyuruShow();
    ASSERT_TRUE(
        services.dispatcher.ProcessUiEventsUntil([&] { return !gifduyuru.Visible(); }, std::chrono::seconds(30)));
    services.dispatcher.ProcessUiEvents();
  }

  test::ScriptedServices services;
  // Declared before server so the stub's lambda reads an initialised answer; "FFD8" decodes to the
  // two bytes checked below.
  test::StubAnswer answer = Screens("FFD8");
  test::StubServer server{[this](const std::string&, const std::string&) { return answer; }};
  Connection bagc;
  BusyAnimationState gifduyuru;
  AnnouncementsPage page{{bagc, gifduyuru}};
};

TEST_F(AnnouncementsFailureTest, AFailedLoadKeepsTheLastAnnouncements) {
  ShowAndWait();
  ASSERT_EQ(page.duyurular.RecordCount(), 1u);
  ASSERT_EQ(page.cxGridduyuruBandedDuyuru.CellPicture(
                0, page.cxGridduyuruBandedDuyuru.Column("cxGridduyuruBandedDuyuruduyuru")),
            "\xFF\xD8");
  const std::pair<const char*, test::StubAnswer> failures[] = {
      {"picture text that is not hexadecimal", Screens("FFZZ")},
      {"a server error", {500, R"({"error":"Duyurular okunamadı"})"}},
  };
  for (const auto& [what, failing] : failures) {
    answer = failing;
    // Cleared each round so the count of one belongs to this failure alone.
    services.dialogs.plainMessages.clear();
    ShowAndWait();
    EXPECT_EQ(page.duyurular.RecordCount(), 1u) << what;
    EXPECT_TRUE(page.cxGridduyuru.Enabled()) << what;
    EXPECT_FALSE(page.cxGridduyuruBandedDuyuru.Locked()) << what;
    EXPECT_EQ(services.dialogs.plainMessages.size(), 1u) << what << ": the error is shown";
    EXPECT_THAT(services.dialogs.shownDialogs, IsEmpty()) << what;
  }
  // A refused connection is reported through a shown dialog with kConnectionFailed rather than a
  // plain message, and the one row still stays.
  bagc.Params().Port = std::to_string(test::FreePort());
  ShowAndWait();
  EXPECT_EQ(page.duyurular.RecordCount(), 1u);
  ASSERT_FALSE(services.dialogs.shownDialogs.empty());
  EXPECT_EQ(services.dialogs.shownDialogs.back().text, kConnectionFailed);
}

// A null record is no announcements, not a failure: the page keeps the ones it shows, its grid
// works again and nothing is said. It used to end the process.
TEST_F(AnnouncementsFailureTest, ANullAnswerKeepsTheAnnouncementsWithoutAMessage) {
  ShowAndWait();
  ASSERT_EQ(page.duyurular.RecordCount(), 1u);
  // A result holding only null: the single row from the first load must survive with no message of
  // either kind.
  answer = {200, R"({"result":[null]})"};
  ShowAndWait();
  EXPECT_EQ(page.duyurular.RecordCount(), 1u);
  EXPECT_TRUE(page.cxGridduyuru.Enabled());
  EXPECT_FALSE(page.cxGridduyuruBandedDuyuru.Locked());
  EXPECT_THAT(services.dialogs.plainMessages, IsEmpty());
  EXPECT_THAT(services.dialogs.shownDialogs, IsEmpty());
}

}  // namespace
}  // namespace zorvat
