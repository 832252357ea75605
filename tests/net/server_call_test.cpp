// One operation on the server: the connection is closed however the operation ends, a
// worker's call leaves the main connection alone, and a failed test gives no proxy.
#include "net/server_call.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "protocol/errors.h"
#include "tests/support/scripted_services.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

Connection ConnectionTo(int port) {
  ConnectionParams params;
  params.HostName = "127.0.0.1";
  params.Port = std::to_string(port);
  return Connection(params);
}

// Every method but the connection test answers with the server's error.
test::StubAnswer Refusal(const std::string&, const std::string&) { return {500, R"({"error":"Sepet bulunamadı"})"}; }

TEST(ServerCallTest, TheConnectionClosesWhenTheOperationSucceedsOrThrows) {
  test::ScriptedServices services;
  test::StubServer server(Refusal);
  Connection bagc = ConnectionTo(server.Port());
  {
    ServerCall call(bagc, 1);
    ASSERT_TRUE(call.Open());
    EXPECT_TRUE(bagc.Connected());
  }
  EXPECT_FALSE(bagc.Connected());
  EXPECT_THROW(
      {
        ServerCall call(bagc, 1);
        call.Proxy().SepetHepsiniSil(std::make_unique<TSonucBilgisi>());
      },
      ServerError);
  EXPECT_FALSE(bagc.Connected());
}

TEST(ServerCallTest, ACallOnACopyLeavesTheMainConnectionAlone) {
  test::ScriptedServices services;
  test::StubServer server(Refusal);
  Connection bagc = ConnectionTo(server.Port());
  {
    ServerCall call = ServerCall::OnCopyOf(bagc, 0);
    ASSERT_TRUE(call.Open());
    EXPECT_FALSE(bagc.Connected());
  }
  EXPECT_FALSE(bagc.Connected());
}

TEST(ServerCallTest, AFailedTestGivesNoProxy) {
  test::ScriptedServices services;
  Connection bagc = ConnectionTo(test::FreePort());
  ServerCall call(bagc, 0);
  EXPECT_FALSE(call.Open());
  EXPECT_THROW(call.Proxy(), std::logic_error);
}

TEST(ServerCallTest, OpenedWithoutTestThrowsWhenNobodyAnswers) {
  test::ScriptedServices services;
  Connection bagc = ConnectionTo(test::FreePort());
  EXPECT_THROW(ServerCall::OpenedWithoutTest(bagc), TransportError);
  EXPECT_TRUE(services.dialogs.plainMessages.empty());
}

}  // namespace
}  // namespace zorvat
