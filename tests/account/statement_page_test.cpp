// The statement page: the running balance and its side computed by the client over what the
// server sends, the load in the background for the customer of the moment, a failed load
// that keeps the last good rows, and a line that opens its document.
#include "account/statement_page.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/formats.h"
#include "net/connection.h"
#include "net/proxim.h"
#include "platform/settings_file.h"
#include "protocol/table_codec.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"
#include "tests/support/temp_folder.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

using Amounts = std::vector<std::pair<std::string, std::string>>;

// A statement table of the given rows (BORC, ALACAK), the server's balance 999 and side "X"
// in every row, which the page must never show.
std::string StatementTable(const Amounts& amounts, const std::string& turadi = "Satış Faturası") {
  std::string rows;
  int idno = 1;
  for (const auto& [borc, alacak] : amounts) {
    if (!rows.empty()) rows += ",";
    rows += "[7,46000,\"" + turadi + "\",\"E-" + std::to_string(idno) + "\"," + borc + "," + alacak +
            ",\"TL\",999,\"X\"," + std::to_string(idno) + ",\"\"]";
    ++idno;
  }
  return R"({"columns":[{"name":"CARINO","type":"int32"},{"name":"TARIH","type":"date"},)"
         R"({"name":"TURADI","type":"string"},{"name":"EVRAK","type":"string"},{"name":"BORC","type":"float"},)"
         R"({"name":"ALACAK","type":"float"},{"name":"KUR","type":"string"},{"name":"BAKIYE","type":"float"},)"
         R"({"name":"D","type":"string"},{"name":"IDNO","type":"int32"},{"name":"ACIKLAMA","type":"string"}],)"
         R"("rows":[)" +
         rows + "]}";
}

test::StubAnswer StatementAnswer(const Amounts& amounts, const std::string& turadi = "Satış Faturası") {
  return {200, R"({"result":[)" + StatementTable(amounts, turadi) + "]}"};
}

std::vector<double> Balances(const MemTable& table) {
  std::vector<double> balances;
  for (std::size_t i = 0; i < table.RecordCount(); ++i) balances.push_back(table.FieldByName("BAKIYE").FloatAt(i));
  return balances;
}

std::vector<std::string> Sides(const MemTable& table) {
  std::vector<std::string> sides;
  for (std::size_t i = 0; i < table.RecordCount(); ++i) sides.push_back(table.FieldByName("D").StringAt(i));
  return sides;
}

// The balance pass alone, on tables of the server's columns.
struct BalanceCase {
  const char* what;
  Amounts amounts;
  double lastBalance;
  const char* lastSide;
};

class BalancePassTest : public testing::TestWithParam<BalanceCase> {};

TEST_P(BalancePassTest, CarriesTheBalanceAndItsSide) {
  MemTable table;
  LoadTableObject(TableObject::FromJson(StatementTable(GetParam().amounts)), table, ColumnRule::KeepPrescribed);
  EkstreBakiyeHesapla(table);
  ASSERT_EQ(table.RecordCount(), GetParam().amounts.size());
  EXPECT_EQ(table.FieldByName("BAKIYE").FloatAt(table.RecordCount() - 1), GetParam().lastBalance);
  EXPECT_EQ(table.FieldByName("D").StringAt(table.RecordCount() - 1), GetParam().lastSide);
}

Amounts ManyCents() { return Amounts(10000, {"0.1", "0"}); }

INSTANTIATE_TEST_SUITE_P(
    Statements, BalancePassTest,
    testing::Values(BalanceCase{"amounts that cancel", {{"0.1", "0"}, {"0.2", "0"}, {"0", "0.3"}}, 0.0, " "},
                    BalanceCase{"an empty amount counts as 0", {{"100", "null"}, {"null", "40.5"}}, 59.5, "B"},
                    BalanceCase{"a credit balance", {{"0", "0.01"}}, -0.01, "A"},
                    BalanceCase{"ten thousand lines of ten kuruş", ManyCents(), 1000.0, "B"}),
    [](const testing::TestParamInfo<BalanceCase>& info) { return "Case" + std::to_string(info.index); });

TEST(BalancePassTest, AClosedOrForeignTableIsLeftAlone) {
  MemTable closed;
  EXPECT_NO_THROW(EkstreBakiyeHesapla(closed));
  MemTable other;
  LoadTableObject(TableObject::FromJson(R"({"columns":[{"name":"BORC","type":"float"}],"rows":[[1]]})"), other,
                  ColumnRule::Replace);
  EXPECT_NO_THROW(EkstreBakiyeHesapla(other));
}

TEST(EvrakTuruBulTest, TheTypeNameDecidesTheDocument) {
  const std::pair<const char*, DocumentKind> cases[] = {
      {"Tahsilat", DocumentKind::Collection},
      {"Tediye", DocumentKind::Collection},
      {"tahsilat", DocumentKind::None},
      {"Tahsilat ", DocumentKind::None},
      {"Satış Faturası", DocumentKind::Invoice},
      {"Fatura", DocumentKind::Invoice},
      {"Satış İade Faturası", DocumentKind::Invoice},
      {"fatura", DocumentKind::None},
      {"Devir", DocumentKind::None},
      {"", DocumentKind::None},
  };
  for (const auto& [turadi, kind] : cases) EXPECT_EQ(EvrakTuruBul(turadi), kind) << turadi;
}

// The page against a small server whose answer the test sets.
class StatementStubTest : public testing::Test {
 protected:
  StatementStubTest()
      : server([this](const std::string&, const std::string& body) {
          return body.find("[8]") != std::string::npos ? eighthsAnswer : answer;
        }),
        bagc(Parameters()) {
    sbilgi.SetCARINO(7);
    SetSeparators(TurkishSeparators);
  }
  ~StatementStubTest() override { SetSeparators(EnglishSeparators); }

  ConnectionParams Parameters() const {
    ConnectionParams params;
    params.HostName = "127.0.0.1";
    params.Port = std::to_string(server.Port());
    return params;
  }
  void ShowAndWait() {
    page.sccariekstreShow();
    ASSERT_TRUE(
        services.dispatcher.ProcessUiEventsUntil([this] { return !gifekstre.Visible(); }, std::chrono::seconds(30)));
  }

  test::ScriptedServices services;
  test::StubAnswer answer = StatementAnswer({{"100", "0"}, {"0", "250"}, {"150", "0"}});
  test::StubAnswer eighthsAnswer = StatementAnswer({{"40", "0"}});  // customer 8's
  test::StubServer server;
  Connection bagc;
  TSonucBilgisi sbilgi;
  BusyAnimationState gifekstre{"gifekstre"};
  StatementPage page{{bagc, sbilgi, gifekstre}};
};

TEST_F(StatementStubTest, TheClientsBalanceReplacesTheServers) {
  ShowAndWait();
  EXPECT_THAT(Balances(page.EKSTRE), ElementsAre(100, -150, 0));
  EXPECT_THAT(Sides(page.EKSTRE), ElementsAre("B", "A", " "));
  GridView& view = page.cxGridDBTableView4;
  EXPECT_EQ(view.FooterText("cxGridDBTableView4BORC"), "250,00");
  EXPECT_EQ(view.FooterText("cxGridDBTableView4ALACAK"), "250,00");
  EXPECT_EQ(view.CellText(0, view.Column("cxGridDBTableView4BAKIYE")), "100,00");
  EXPECT_TRUE(page.cxGrid5.Enabled());
  EXPECT_TRUE(services.dialogs.shownDialogs.empty());
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "CariEkstreVer");
}

TEST_F(StatementStubTest, AnEmptyStatementShowsNoRowsAndNoSums) {
  answer = StatementAnswer({});
  ShowAndWait();
  EXPECT_EQ(page.EKSTRE.RecordCount(), 0u);
  EXPECT_EQ(page.cxGridDBTableView4.FooterText("cxGridDBTableView4BORC"), "");
}

// A slow answer for the customer a representative has left (7) while he shows the page for
// the new one (8): neither the old customer's answer nor the rows shown before it stay under
// the new customer, and the showing during the load is served when it has ended.
TEST_F(StatementStubTest, ACustomerLeftDuringTheLoadLeavesNothingOfHisOnThePage) {
  ShowAndWait();
  ASSERT_EQ(page.EKSTRE.RecordCount(), 3u);
  page.sccariekstreShow();
  sbilgi.SetCARINO(8);
  ASSERT_TRUE(
      services.dispatcher.ProcessUiEventsUntil([this] { return !gifekstre.Visible(); }, std::chrono::seconds(30)));
  EXPECT_EQ(page.EKSTRE.RecordCount(), 0u) << "7's rows under 8";
  EXPECT_TRUE(page.cxGrid5.Enabled());
  EXPECT_TRUE(services.dialogs.shownDialogs.empty());

  sbilgi.SetCARINO(7);
  page.sccariekstreShow();
  sbilgi.SetCARINO(8);
  page.sccariekstreShow();
  ASSERT_TRUE(
      services.dispatcher.ProcessUiEventsUntil([this] { return !gifekstre.Visible(); }, std::chrono::seconds(30)));
  EXPECT_THAT(Balances(page.EKSTRE), ElementsAre(40));
  ASSERT_EQ(server.Requests().size(), 4u);
  for (const std::size_t i : {1u, 2u}) EXPECT_NE(server.Requests()[i].body.find("[7]"), std::string::npos) << i;
  EXPECT_NE(server.Requests()[3].body.find("[8]"), std::string::npos);
  EXPECT_TRUE(services.dialogs.shownDialogs.empty());
}

// The chart draws the rows of the last load (all of them on 9 December 2025), and a month
// clicked on it moves the grid to the month's first row.
TEST_F(StatementStubTest, TheChartFollowsTheRowsAndAMonthClickedMovesTheGrid) {
  page.Today = [] { return 46005.0; };
  ShowAndWait();
  const std::vector<StatementMonth>& months = page.chart.Months();
  ASSERT_EQ(months.size(), kChartMonths);
  EXPECT_EQ(MonthLabel(months.back()), "Ara 2025");
  EXPECT_EQ(months.back().borc, 250);
  EXPECT_EQ(months.back().alacak, 250);
  EXPECT_EQ(months.back().bakiye, 0);
  page.EKSTRE.MoveTo(2);
  page.AyaGit(kChartMonths - 1);
  EXPECT_EQ(page.EKSTRE.RecNo(), 1u);
  page.EKSTRE.MoveTo(2);
  page.AyaGit(0);
  EXPECT_EQ(page.EKSTRE.RecNo(), 3u) << "a month without movements moves nothing";
}

// Shown or hidden, the chart starts the next time as the user left it.
TEST_F(StatementStubTest, TheChartsChoiceIsRememberedForTheNextStart) {
  test::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "ayar.ini";
  page.RememberChartIn(file);
  EXPECT_FALSE(page.grafik.Checked());
  EXPECT_FALSE(page.chart.Visible());
  page.grafik.Click();
  EXPECT_TRUE(page.chart.Visible());

  StatementPage next{{bagc, sbilgi, gifekstre}};
  next.RememberChartIn(file);
  EXPECT_TRUE(next.grafik.Checked());
  EXPECT_TRUE(next.chart.Visible());
  next.grafik.Click();
  EXPECT_FALSE(next.chart.Visible());
  EXPECT_EQ(ReadSetting("gorunum", "hesapgrafigi", file), "0");
}

// A failed call and a result that is no statement both keep the last good rows.
TEST_F(StatementStubTest, AFailedLoadKeepsTheLastRows) {
  ShowAndWait();
  const std::pair<const char*, test::StubAnswer> failures[] = {
      {"no statement columns", {200, R"({"result":[{"columns":[{"name":"BORC","type":"float"}],"rows":[[5]]}]})"}},
      {"a server error", {500, R"({"error":"Cari hesap bulunamadı: 7"})"}},
      {"a malformed row", StatementAnswer({{"\"yüz\"", "0"}})},
  };
  for (const auto& [what, failing] : failures) {
    answer = failing;
    services.dialogs.shownDialogs.clear();
    ShowAndWait();
    EXPECT_THAT(Balances(page.EKSTRE), ElementsAre(100, -150, 0)) << what;
    ASSERT_EQ(services.dialogs.shownDialogs.size(), 1u) << what;
    EXPECT_EQ(services.dialogs.shownDialogs[0].text, "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");
    EXPECT_TRUE(page.cxGrid5.Enabled());
  }
}

// Showings while a load runs are served once, after it: the rows are those of the last
// showing, and never two loads fill the table at once.
TEST_F(StatementStubTest, AShowingDuringTheLoadIsServedWhenItEnds) {
  page.sccariekstreShow();
  page.sccariekstreShow();
  page.sccariekstreShow();
  ASSERT_TRUE(
      services.dispatcher.ProcessUiEventsUntil([this] { return !gifekstre.Visible(); }, std::chrono::seconds(30)));
  EXPECT_EQ(server.Requests().size(), 2u);
  ShowAndWait();
  EXPECT_EQ(server.Requests().size(), 3u) << "every showing after a load reloads";
}

TEST_F(StatementStubTest, ALineOpensItsDocumentByItsTypeName) {
  std::vector<std::pair<std::string, std::int32_t>> opened;
  page.OpenInvoice = [&](std::int32_t idno) { opened.emplace_back("fatura", idno); };
  page.OpenCollection = [&](std::int32_t idno) { opened.emplace_back("tahsilat", idno); };
  page.H1Click();
  EXPECT_TRUE(opened.empty()) << "no focused row";

  const std::pair<const char*, const char*> cases[] = {
      {"Satış Faturası", "fatura"}, {"Tahsilat", "tahsilat"}, {"Tediye", "tahsilat"}, {"Devir", nullptr}};
  for (const auto& [turadi, window] : cases) {
    answer = StatementAnswer({{"1", "0"}, {"2", "0"}}, turadi);
    ShowAndWait();
    opened.clear();
    page.cxGridDBTableView4.SetFocusedRow(1);
    page.popekstre.Choose("H1");
    page.cxGridDBTableView4.DblClick();
    if (window == nullptr) {
      EXPECT_TRUE(opened.empty()) << turadi;
    } else {
      EXPECT_THAT(opened, ElementsAre(std::pair<std::string, std::int32_t>{window, 2},
                                      std::pair<std::string, std::int32_t>{window, 2}))
          << turadi;
    }
  }
}

// Against the reference server: the client's balance of every row is the server's own.
TEST(StatementReferenceTest, EveryBalanceEqualsTheServers) {
  test::SessionFixture f;
  Connection bagc(f.ConnectionParameters());
  const TSonucBilgisi sbilgi = f.RecordOf("DEMO-AHMET");
  BusyAnimationState gifekstre{"gifekstre"};
  StatementPage page{{bagc, sbilgi, gifekstre}};
  page.sccariekstreShow();
  ASSERT_TRUE(f.Wait([&] { return !gifekstre.Visible(); }));
  MemTable servers;
  {
    Connection connection(f.ConnectionParameters());
    connection.Open();
    TServerMethods1Client proxy(&connection);
    LoadTable(*proxy.CariEkstreVer(sbilgi.CARINO()), servers);
  }
  ASSERT_GT(servers.RecordCount(), 5u);
  EXPECT_EQ(Balances(page.EKSTRE), Balances(servers));
  EXPECT_EQ(Sides(page.EKSTRE), Sides(servers));
}

}  // namespace
}  // namespace zorvat
