// The hand-overs to the dealer's web site against the reference servers: the payment page's
// address arrives whole on the web server whatever the customer's name holds, the payment
// browser gets it as its one parameter or the user hears why not, the contact page loads on
// every showing, the product site opens in the default browser.
#include "account/web_pages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "net/addresses.h"
#include "net/connection.h"
#include "protocol/session_record.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// What the reference web server's payment page shows of the address's query.
std::string PaymentPageOf(const std::string& address) {
  const std::size_t path = address.find('/', address.find("//") + 2);
  httplib::Client client(address.substr(0, path));
  const auto page = client.Get(address.substr(path));
  // A failed request or any status but 200 gives an empty body, so the HasSubstr checks below fail
  // instead of reading a missing answer.
  return page && page->status == 200 ? page->body : "";
}

// Every character that could split, cut or re-code a query value arrives as it was typed.
TEST(OdemeAdresiTest, TheWebServerReadsTheNameAndStatusExactly) {
  test::SessionFixture f;
  const std::string base = f.WebAdresi().substr(0, f.WebAdresi().size() - 1);
  // Each pair is a name as typed and as the page shows it. The page escapes "&" and quotes as
  // HTML, while "=", "+", "#" and "%" show as they are. If the query is split or decoded anywhere,
  // the shown text no longer matches.
  const std::pair<const char*, const char*> names[] = {
      {"ÇİĞDEM & OĞUL OTO", "ÇİĞDEM &amp; OĞUL OTO"},
      {"A=B+C #1", "A=B+C #1"},
      {"%41 YÜZDE %", "%41 YÜZDE %"},
      {"\"TIRNAK\" 'OTO'", "&quot;TIRNAK&quot; &#39;OTO&#39;"},
  };
  for (const auto& [name, shown] : names) {
    // The status text carries a colon, commas, a dot and spaces, which must also arrive unchanged.
    const std::string body = PaymentPageOf(OdemeAdresi(base, 1042, name, "Bakiye: 1.250,50 TL Borç"));
    EXPECT_THAT(body, HasSubstr("<th>firmasi</th><td>" + std::string(shown) + "</td>")) << name;
    EXPECT_THAT(body, HasSubstr("<th>carino</th><td>1042</td>"));
    EXPECT_THAT(body, HasSubstr("<th>sube</th><td>MERKEZ</td>"));
    EXPECT_THAT(body, HasSubstr("<th>bakiye</th><td>Bakiye: 1.250,50 TL Borç</td>"));
  }
}

class DealerWebPagesTest : public testing::Test {
 protected:
  // The lookup reads the browser member each time it is called, so a test that clears the path
  // before ssShow sees no browser. "ss" is made the active page, as if the user had opened the
  // payment tab.
  DealerWebPagesTest() : bagc(f.ConnectionParameters()), sbilgi(f.RecordOf("DEMO-AHMET")) {
    places.findBrowser = [this] { return browser; };
    sPageControl1.AddPage("sstoklistesi", "Stok Listesi", Icon::StockList);
    sPageControl1.AddPage("ss", "Sanal Pos", Icon::OnlinePayment);
    sPageControl1.SetActivePage("ss");
  }

  // Members are built in declaration order. f comes first because bagc, sbilgi and places are
  // built from it, and pages comes last because it takes all the others.
  test::SessionFixture f;
  WebPlaces places = f.Environment().web;
  std::filesystem::path browser = "/opt/google/chrome/chrome";
  Connection bagc;
  TSonucBilgisi sbilgi;
  PageControlState sPageControl1{"sPageControl1"};
  EditState araedit{"araedit"};
  DealerWebPages pages{{bagc, sbilgi, sPageControl1, araedit, places}};
};

TEST_F(DealerWebPagesTest, ThePaymentPageOpensInThePaymentBrowserForTheCustomer) {
  pages.ssShow();
  EXPECT_TRUE(f.services.dialogs.shownDialogs.empty());
  ASSERT_EQ(f.services.shell.started.size(), 1u);
  // Each started entry pairs a program with its parameter list.
  const auto& [program, parameters] = f.services.shell.started[0];
  EXPECT_EQ(program, "/opt/google/chrome/chrome");
  ASSERT_EQ(parameters.size(), 1u) << "the address is the one parameter";
  const std::string body = PaymentPageOf(parameters[0]);
  EXPECT_THAT(body, HasSubstr("<th>carino</th><td>" + std::to_string(sbilgi.CARINO()) + "</td>"));
  EXPECT_THAT(body, HasSubstr("<td>" + sbilgi.CariAdi() + "</td>"));
  EXPECT_THAT(body, HasSubstr("<th>bakiye</th><td>Bakiye: "));
  EXPECT_EQ(sPageControl1.ActivePageName(), "ss");

  pages.ssShow();
  EXPECT_EQ(f.services.shell.started.size(), 2u) << "every showing opens the page again";
}

TEST_F(DealerWebPagesTest, WithoutThePaymentBrowserTheUserIsWarnedAndNothingStarts) {
  // An empty path means the lookup finds no payment browser.
  browser.clear();
  pages.ssShow();
  EXPECT_TRUE(f.services.shell.started.empty());
  ASSERT_EQ(f.services.dialogs.shownDialogs.size(), 1u);
  EXPECT_EQ(f.services.dialogs.shownDialogs[0].text,
            "Sisteminiz Güvenli Değil\r\nÖdeme Alamıyoruz !\r\nLütfen Windows'u güncelleyiniz");
  // A missing browser leaves the payment tab in place, unlike a missing status below.
  EXPECT_EQ(sPageControl1.ActivePageName(), "ss");
}

// No status (no connection, an unknown account) means no payment page: back to the stocks.
TEST_F(DealerWebPagesTest, WithoutTheAccountsStatusTheStockListComesBack) {
  // First the account's own number on a port where nothing listens, then the unknown number 999999
  // on the right port. The check runs before SetCARINO, so only the first round changes the port.
  for (const std::int32_t carino : {sbilgi.CARINO(), 999999}) {
    sPageControl1.SetActivePage("ss");
    f.services.dialogs.shownDialogs.clear();
    if (carino == sbilgi.CARINO()) bagc.Params().Port = std::to_string(test::FreePort());
    sbilgi.SetCARINO(carino);
    pages.ssShow();
    ASSERT_EQ(f.services.dialogs.shownDialogs.size(), 1u) << carino;
    EXPECT_EQ(f.services.dialogs.shownDialogs[0].text, "Bağlantı Hatası \r\nLütfen Sonra Tekrar Deneyiniz !");
    EXPECT_EQ(sPageControl1.ActivePageName(), "sstoklistesi");
    // The port is restored so the second round reaches the server.
    bagc.Params().Port = f.ConnectionParameters().Port;
  }
  EXPECT_TRUE(f.services.shell.started.empty());
}

TEST_F(DealerWebPagesTest, TheContactPageLoadsOnEveryShowing) {
  pages.TabSheet1Show();
  pages.TabSheet1Show();
  // After two showings the URL is the same and the count is 2, which shows that a showing loads
  // again even when the address is unchanged.
  EXPECT_EQ(pages.WebBrowser1.Url(), WebAdresi() + "iletisim.html");
  EXPECT_EQ(pages.WebBrowser1.Navigations(), 2);
  // Also asks the reference web server for the contact page, to check it exists.
  httplib::Client client(f.WebAdresi().substr(0, f.WebAdresi().size() - 1));
  const auto page = client.Get("/iletisim.html");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
}

TEST_F(DealerWebPagesTest, TheWebSiteOpensInTheDefaultBrowserAndTheSearchBoxTakesTheKeys) {
  araedit.SetText("BALATA");
  pages.WebSitesi1Click();
  // The site goes to the shell's default opener with a trailing slash and is not started as a
  // program.
  ASSERT_THAT(f.services.shell.opened, ElementsAre("http://" + places.productSite + "/"));
  EXPECT_TRUE(araedit.Focused());
  // All six characters of "BALATA" are selected, so the next keys replace the search text.
  EXPECT_EQ(araedit.SelLength(), 6);
  httplib::Client client("http://" + places.productSite);
  const auto home = client.Get("/");
  ASSERT_TRUE(home);
  EXPECT_EQ(home->status, 200);
  EXPECT_THAT(home->body, HasSubstr("Zorvat Oto"));
}

}  // namespace
}  // namespace zorvat
