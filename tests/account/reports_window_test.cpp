// The reports window: against the reference server, a representative's orders of a range in
// one collapsed group per representative with the group's amount and count, each tab's
// "Göster" loading only its own report, and a failed connection leaving both reports; against
// a small stub, the dates sent as picked, groups in order each with its own footer, and a
// result that renames a declared column or breaks off in a row leaving the shown rows.
#include "account/reports_window.h"

#include <deque>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/formats.h"
#include "net/connection.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The last month of the demonstration history, as the pickers hold it: with times of day.
constexpr double kMonthAgo = 46327 + 0.9;
constexpr double kLastDay = test::SessionFixture::kToday;

std::string Money(double value) { return FormatFloat(MoneyFormat, value); }

std::vector<std::string> GroupNames(const GridView& view) {
  std::vector<std::string> names;
  for (std::size_t g = 0; g < view.GroupCount(); ++g) names.push_back(view.Group(g).value);
  return names;
}

class ReportsWindowTest : public testing::Test {
 protected:
  ReportsWindowTest() : bag(f.ConnectionParameters()), sbilgi(f.RecordOf("DEMO-MURAT")), window(bag, sbilgi, kLastDay) {
    window.tarih1.SetDate(kMonthAgo);
  }

  void Show(const char* page) {
    window.PageControl1.SetActivePage(page);
    window.Button1.Click();
  }

  // Per representative of MURAT's accounts: his name, the count of orders placed in the
  // range and the sum of their VAT-inclusive totals, as the server's database holds them.
  std::vector<std::vector<std::string>> OrdersByRepresentative() const {
    return f.Lines(
        "SELECT coalesce(sa.adi, ''), count(*), sum((SELECT yuvarla2(coalesce(sum(ss.kdvlitutar), 0)) "
        "FROM siparis_satir ss WHERE ss.idno = o.idno)) FROM siparis o JOIN cari c ON c.carino = o.carino "
        "LEFT JOIN satici sa ON sa.satici_no = c.satici_no "
        "WHERE c.satici_no = 1 AND o.tarih >= 46327 AND o.tarih < 46358 GROUP BY 1 ORDER BY 1");
  }

  test::SessionFixture f{"DEMO-MURAT"};
  Connection bag;
  TSonucBilgisi sbilgi;
  Traporform window;
};

TEST_F(ReportsWindowTest, OrdersShowOneCollapsedGroupPerRepresentativeWithItsAmountAndCount) {
  EXPECT_EQ(window.Caption(), "Raporlar");
  EXPECT_EQ(window.tarih2.Date(), kLastDay) << "both pickers start at the clock's now";
  Show("tabsiparis");
  const GridView& view = window.cxGrid1DBTableView1;
  const auto expected = OrdersByRepresentative();
  ASSERT_FALSE(expected.empty());
  ASSERT_EQ(view.GroupCount(), expected.size());
  std::size_t orders = 0;
  for (std::size_t g = 0; g < expected.size(); ++g) {
    SCOPED_TRACE(expected[g][0]);
    EXPECT_EQ(view.Group(g).value, expected[g][0]);
    EXPECT_FALSE(view.Group(g).expanded);
    EXPECT_EQ(view.GroupFooterText(g, "cxGrid1DBTableView1TARIH"), expected[g][1]);
    EXPECT_EQ(view.GroupFooterText(g, "cxGrid1DBTableView1TUTAR"), Money(std::stod(expected[g][2])));
    orders += std::stoul(expected[g][1]);
  }
  EXPECT_EQ(window.siparis.RecordCount(), orders);
  // Collapsed, each group shows its header and its footer only.
  EXPECT_EQ(view.RowCount(), 2 * expected.size());
  EXPECT_EQ(view.Row(1).kind, RowKind::GroupFooter);
  EXPECT_EQ(view.FooterText("cxGrid1DBTableView1TARIH"), std::to_string(orders));
}

// Each tab's button loads its own report, for the range picked then; the other tab's keeps
// what it had.
TEST_F(ReportsWindowTest, GosterLoadsOnlyTheActiveTabsReport) {
  Show("tabsiparis");
  const std::size_t orders = window.siparis.RecordCount();
  EXPECT_GT(orders, 0u);
  EXPECT_EQ(window.stok.RecordCount(), 0u);

  Show("tabstok");
  const std::size_t items = window.stok.RecordCount();
  EXPECT_GT(items, 0u);
  EXPECT_EQ(window.stok.RecNo(), 1u) << "the sold items start at their first row";
  EXPECT_EQ(window.siparis.RecordCount(), orders);

  // A day after the history: nothing was ordered or sold.
  window.tarih1.SetDate(kLastDay + 10);
  window.tarih2.SetDate(kLastDay + 10);
  Show("tabsiparis");
  EXPECT_EQ(window.siparis.RecordCount(), 0u);
  EXPECT_EQ(window.cxGrid1DBTableView1.GroupCount(), 0u);
  EXPECT_EQ(window.stok.RecordCount(), items);
  Show("tabstok");
  EXPECT_EQ(window.stok.RecordCount(), 0u);
}

// The connection test's own messages only: no closing error, and both reports stay.
TEST_F(ReportsWindowTest, AFailedConnectionKeepsTheRowsAndAddsNoMessage) {
  Show("tabsiparis");
  Show("tabstok");
  const std::size_t orders = window.siparis.RecordCount();
  const std::size_t items = window.stok.RecordCount();
  f.server.Restart();  // on another port: the window's connection finds nothing
  for (const char* page : {"tabsiparis", "tabstok"}) {
    SCOPED_TRACE(page);
    f.services.dialogs.plainMessages.clear();
    Show(page);
    EXPECT_EQ(window.siparis.RecordCount(), orders);
    EXPECT_EQ(window.stok.RecordCount(), items);
    ASSERT_THAT(f.services.dialogs.plainMessages, Not(IsEmpty()));
    EXPECT_THAT(f.services.dialogs.plainMessages, Each(f.services.dialogs.plainMessages.front()))
        << "each failed attempt of the test, nothing else";
  }
  EXPECT_THAT(f.services.dialogs.shownDialogs, IsEmpty());
}

// ---- Against a stub that answers the orders report with the test's rows.

constexpr const char* kOrderColumns =
    R"({"name":"SATICIADI","type":"string","size":50},{"name":"IDNO","type":"float"},)"
    R"({"name":"CARINO","type":"int32"},{"name":"TARIH","type":"date"},{"name":"KUR","type":"string","size":5},)"
    R"({"name":"KURTL","type":"float"},{"name":"VERENIDNO","type":"int32"},)"
    R"({"name":"KARGO","type":"string","size":50},{"name":"TESLIM","type":"string","size":50},)"
    R"({"name":"VEREN","type":"string","size":50},{"name":"CARIKOD","type":"string","size":25},)"
    R"({"name":"CARIADI","type":"string","size":100},{"name":"DURUM","type":"string","size":100},)"
    R"({"name":"KARGOADI","type":"string","size":50},{"name":"VERGI","type":"float"},)"
    R"({"name":"NETTUTAR","type":"float"},{"name":"TUTAR","type":"float"})";

// An order of the representative on the day with its total; the other cells empty.
std::string OrderRow(const char* satici, int day, double tutar) {
  return "[\"" + std::string(satici) + "\",null,null," + std::to_string(day) +
         ",null,null,null,null,null,null,null,null,null,null,null,null," + std::to_string(tutar) + "]";
}

std::string Result(const std::string& columns, const std::string& rows) {
  return R"({"result":[{"columns":[)" + columns + R"(],"rows":[)" + rows + "]}]}";
}

ConnectionParams StubAt(int port) {
  ConnectionParams params;
  params.HostName = "127.0.0.1";
  params.Port = std::to_string(port);
  return params;
}

class ReportsWindowStubTest : public testing::Test {
 protected:
  ReportsWindowStubTest() { window.PageControl1.SetActivePage("tabsiparis"); }

  // Answers the next reports in turn.
  std::deque<std::string> answers;
  test::ScriptedServices services;
  test::StubServer server{[this](const std::string&, const std::string&) {
    const std::string body = answers.front();
    answers.pop_front();
    return test::StubAnswer{200, body};
  }};
  Connection bag{StubAt(server.Port())};
  TSonucBilgisi bilgi;
  Traporform window{bag, bilgi, 46357.5};
};

TEST_F(ReportsWindowStubTest, AFirstDateAfterTheLastIsSentAsPicked) {
  answers = {Result(kOrderColumns, "")};
  window.tarih1.SetDate(46357.4375);
  window.tarih2.SetDate(46327.25);
  window.Button1.Click();
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "RaporAlinanSiparisler");
  EXPECT_THAT(server.Requests()[0].body, HasSubstr(",46357.4375,46327.25]"));
  EXPECT_THAT(services.dialogs.plainMessages, IsEmpty());
}

// Ascending by representative whatever the order of the rows, each group's footer its own.
TEST_F(ReportsWindowStubTest, GroupsStandInOrderEachWithItsOwnFooter) {
  answers = {Result(kOrderColumns, OrderRow("Ozan Şahin", 46350, 100.25) + "," + OrderRow("Murat Kaya", 46351, 10) +
                                       "," + OrderRow("Ozan Şahin", 46352, 1000))};
  window.Button1.Click();
  const GridView& view = window.cxGrid1DBTableView1;
  EXPECT_EQ(GroupNames(view), (std::vector<std::string>{"Murat Kaya", "Ozan Şahin"}));
  struct Footer {
    const char* count;
    std::string tutar;
  };
  const Footer expected[] = {{"1", Money(10)}, {"2", Money(1100.25)}};
  for (std::size_t g = 0; g < 2; ++g) {
    EXPECT_FALSE(view.Group(g).expanded);
    EXPECT_EQ(view.GroupFooterText(g, "cxGrid1DBTableView1TARIH"), expected[g].count);
    EXPECT_EQ(view.GroupFooterText(g, "cxGrid1DBTableView1TUTAR"), expected[g].tutar);
  }
  EXPECT_EQ(view.FooterText("cxGrid1DBTableView1TUTAR"), Money(1110.25));
}

// A result whose column stands where a declared one should fails whole: the shown rows stay,
// and the error reaches the handler's report.
TEST_F(ReportsWindowStubTest, AResultThatRenamesADeclaredColumnKeepsTheRows) {
  std::string renamed = kOrderColumns;
  renamed.replace(renamed.find("SATICIADI"), 9, "SATICI");
  answers = {Result(kOrderColumns, OrderRow("Murat Kaya", 46351, 10)),
             Result(renamed, OrderRow("Ozan Şahin", 46350, 20) + "," + OrderRow("Ozan Şahin", 46351, 30))};
  window.Button1.Click();
  ASSERT_EQ(window.siparis.RecordCount(), 1u);
  window.Button1.Click();
  EXPECT_EQ(window.siparis.RecordCount(), 1u);
  EXPECT_EQ(GroupNames(window.cxGrid1DBTableView1), std::vector<std::string>{"Murat Kaya"});
  EXPECT_EQ(window.cxGrid1DBTableView1.FooterText("cxGrid1DBTableView1TUTAR"), Money(10));
  EXPECT_EQ(services.dialogs.plainMessages,
            std::vector<std::string>{"Additional columns must be added after the prescribed columns."});
}

// A malformed row fails the load as well, after part of the rows were read.
TEST_F(ReportsWindowStubTest, AResultWithAMalformedRowKeepsTheRows) {
  answers = {Result(kOrderColumns, OrderRow("Murat Kaya", 46351, 10)),
             Result(kOrderColumns, OrderRow("Ozan Şahin", 46350, 20) + R"(,["Ozan Şahin"])")};
  window.Button1.Click();
  window.Button1.Click();
  EXPECT_EQ(window.siparis.RecordCount(), 1u);
  EXPECT_EQ(GroupNames(window.cxGrid1DBTableView1), std::vector<std::string>{"Murat Kaya"});
  EXPECT_EQ(services.dialogs.plainMessages.size(), 1u);
}

}  // namespace
}  // namespace zorvat
