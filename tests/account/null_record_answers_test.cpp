// Record results the server sends as null, met by each kind of caller that copies a record out
// of an answer: the order detail's footer, the balances window's footer and the customer
// selection's status buttons take it as the empty record and go on. Before, the first two
// reported "Sunucu ... göndermedi" as an error and the third one too.
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "account/customer_selection.h"
#include "history/order_balances.h"
#include "history/order_detail.h"
#include "net/connection.h"
#include "tests/server/server_fixture.h"
#include "tests/support/scripted_services.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

// The reference server with its demonstration data, except that one method answers null.
class NullRecordAnswers : public testing::Test {
 protected:
  // OZAN, the representative with price rights, acts for a customer of his with open lines.
  NullRecordAnswers() {
    server.LogInAs("OZAN");
    bilgi.SetCARINO(static_cast<std::int32_t>(server.NumberFromTheDatabase(
        "SELECT o.carino FROM siparis o JOIN siparis_satir ss USING (idno) JOIN cari c USING (carino) "
        "WHERE c.satici_no = 2 AND ss.kalan > 0 LIMIT 1")));
  }

  ConnectionParams Params() const {
    ConnectionParams params;
    params.HostName = "127.0.0.1";
    params.Port = std::to_string(front.Port());
    return params;
  }

  test::ScriptedServices services;
  test::ServerFixture server;
  std::string nullMethod;
  test::StubServer front{[this](const std::string& method, const std::string& body) {
    if (method == nullMethod) return test::StubAnswer{200, R"({"result":[null]})"};
    const test::Result answer = server.Call(method, body);
    return test::StubAnswer{answer.State(), answer.Body()};
  }};
  Connection bagc{Params()};
  TSonucBilgisi bilgi = test::Session(2, 2, 2);
};

TEST_F(NullRecordAnswers, EveryCallerOfARecordTakesNullAsTheEmptyRecord) {
  struct Caller {
    const char* name;
    const char* method;
    std::function<void()> callAndCheck;
  };
  const Caller callers[] = {
      {"the order detail's footer", "SiparisAytintisiDip",
       [&] {
         TSiparisDipAyrinti footer;
         footer.SetDurumu("önceki siparişin durumu");
         EXPECT_TRUE(SiparisDipAl(bagc, footer, 1));
         EXPECT_EQ(footer.Durumu(), "");
       }},
      {"the balances window's footer", "SiparisAytintisiDip",
       [&] {
         Tbakiyesiparisler window(bagc, bilgi, BalancesUse::Modal);
         window.BakiyeAlalim();
         EXPECT_GT(window.bakiyesepet.RecordCount(), 0u) << "the lines came";
         EXPECT_EQ(window._sipdurun.Caption(), "");
         EXPECT_EQ(window._sizin.Text(), "");
       }},
      {"the customer selection's status buttons", "TusSonuclariVer",
       [&] {
         Tseccari window(bagc, bilgi, {});
         window.TusSonuclari();
         EXPECT_EQ(window.alinditus.Caption(), "0");
         EXPECT_EQ(window.sevktus.Caption(), "0");
       }},
  };
  for (const Caller& caller : callers) {
    SCOPED_TRACE(caller.name);
    nullMethod = caller.method;
    caller.callAndCheck();
    EXPECT_TRUE(services.dialogs.plainMessages.empty());
    EXPECT_TRUE(services.dialogs.shownDialogs.empty());
  }
}

}  // namespace
}  // namespace zorvat
