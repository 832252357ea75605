// A call whose answer passes the connection's limits ends with the transport's error, and the
// connection serves the next call.
#include <gtest/gtest.h>

#include "net/connection.h"
#include "protocol/errors.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

TEST(ConnectionLimitsTest, AnAnswerOverTheCapEndsTheCallAndTheNextOneIsServed) {
  test::StubServer server([](const std::string& method, const std::string&) {
    return test::StubAnswer{200, method == "Buyuk" ? std::string(5000, ' ') + R"({"result":[]})" : R"({"result":[]})"};
  });
  ConnectionParams params;
  params.HostName = "127.0.0.1";
  params.Port = std::to_string(server.Port());
  params.limits.maxBytes = 4000;
  Connection connection(params);
  connection.Open();
  try {
    connection.Call("Buyuk", R"({"_parameters":[]})");
    FAIL() << "the answer was taken whole";
  } catch (const TransportError& error) {
    EXPECT_STREQ(error.what(),
                 ("127.0.0.1:" + params.Port +
                  " sunucusuyla bağlantı kurulamadı: sunucunun yanıtı çok büyük (en çok 4000 bayt olabilir)")
                     .c_str());
  }
  EXPECT_EQ(connection.Call("Kucuk", R"({"_parameters":[]})").status, 200);
}

}  // namespace
}  // namespace zorvat
