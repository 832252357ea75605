/*
 * Tests BaglantiDene, which opens a connection and retries when opening fails. ScriptedServices
 * records messages, dialogs, waits and the threads they ran on instead of showing or sleeping, so
 * each test reads back what happened. A reachable server opens on the first try with nothing
 * recorded. An unreachable one gets eleven attempts, each with a message naming host and port and
 * a 500 ms wait, and the show flag decides whether a final error box follows. Run from a worker
 * thread, the boxes still run on the user interface thread.
 */
#include "net/connection_check.h"

#include <atomic>
#include <gtest/gtest.h>

#include "net/connection.h"
#include "services/async.h"
#include "tests/support/scripted_services.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using namespace std::chrono_literals;

Connection ConnectionTo(int port) {
  ConnectionParams params;
  params.HostName = "127.0.0.1";
  params.Port = std::to_string(port);
  return Connection(params);
}

TEST(BaglantiDeneTest, ServerUpOpensAtOnceAndShowsNothing) {
  test::ScriptedServices services;
  test::StubServer server([](const std::string&, const std::string&) { return test::StubAnswer{}; });
  Connection connection = ConnectionTo(server.Port());
  EXPECT_TRUE(BaglantiDene(connection, 1));
  EXPECT_TRUE(connection.Connected());
  EXPECT_TRUE(services.dialogs.plainMessages.empty());
  EXPECT_TRUE(services.dialogs.shownDialogs.empty());
  EXPECT_TRUE(services.waits.empty());
}

TEST(BaglantiDeneTest, ServerDownTriesElevenTimesAndReportsEachCause) {
  for (int show : {0, 1, 2}) {
    test::ScriptedServices services;
    // FreePort gives a port that nothing listens on, so every attempt is refused.
    const int port = test::FreePort();
    Connection connection = ConnectionTo(port);
    EXPECT_FALSE(BaglantiDene(connection, show));
    EXPECT_FALSE(connection.Connected());

    ASSERT_EQ(services.dialogs.plainMessages.size(), 11u);
    for (const std::string& message : services.dialogs.plainMessages) {
      EXPECT_NE(message.find("127.0.0.1:" + std::to_string(port)), std::string::npos) << message;
    }
    EXPECT_EQ(services.waits, std::vector<std::chrono::milliseconds>(11, 500ms));

    // Only show flag 1 adds the final box; flags 0 and 2 leave it out.
    if (show == 1) {
      ASSERT_EQ(services.dialogs.shownDialogs.size(), 1u);
      const MessageWindow& final = services.dialogs.shownDialogs.front();
      EXPECT_EQ(final.text, "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");
      EXPECT_EQ(final.baslik, "Hata");
      ASSERT_EQ(final.buttons.size(), 1u);
      EXPECT_EQ(final.buttons.front().baslik, "Tamam");
    } else {
      EXPECT_TRUE(services.dialogs.shownDialogs.empty()) << "show flag " << show;
    }
  }
}

TEST(BaglantiDeneTest, OnAWorkerTheBoxesAreShownOnTheUserInterfaceThread) {
  test::ScriptedServices services;
  Connection connection = ConnectionTo(test::FreePort());
  std::atomic<bool> done = false;
  bool result = true;
  Async([&] { result = BaglantiDene(connection, 1); })->Await([&] { done = true; });
  ASSERT_TRUE(services.dispatcher.ProcessUiEventsUntil([&] { return done.load(); }));
  EXPECT_FALSE(result);
  // Twelve entries are the eleven attempt messages plus the final box; each ran on this thread
  // because the worker posted them to the dispatcher pumped above.
  ASSERT_EQ(services.dialogs.threads.size(), 12u);
  for (std::thread::id thread : services.dialogs.threads) EXPECT_EQ(thread, std::this_thread::get_id());
}

}  // namespace
}  // namespace zorvat
