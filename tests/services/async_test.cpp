#include "services/async.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

#include "tests/support/scripted_services.h"

namespace zorvat {
namespace {

TEST(AwaitTest, BackgroundOnAWorkerThenCompletionOnTheUserInterfaceThread) {
  test::ScriptedServices services;
  std::thread::id background;
  std::thread::id completion;
  std::atomic<bool> done = false;
  Async([&] { background = std::this_thread::get_id(); })->Await([&] {
    completion = std::this_thread::get_id();
    done = true;
  });
  ASSERT_TRUE(services.dispatcher.ProcessUiEventsUntil([&] { return done.load(); }));
  EXPECT_NE(background, std::this_thread::get_id());
  EXPECT_EQ(completion, std::this_thread::get_id());
}

TEST(AwaitTest, ABackgroundExceptionIsShownAfterTheCompletion) {
  test::ScriptedServices services;
  std::atomic<bool> done = false;
  std::size_t messagesAtCompletion = 99;
  Async([] { throw std::runtime_error("Sunucu hatası"); })->Await([&] {
    messagesAtCompletion = services.dialogs.plainMessages.size();
    done = true;
  });
  ASSERT_TRUE(services.dispatcher.ProcessUiEventsUntil([&] { return done.load(); }));
  services.dispatcher.ProcessUiEvents();
  EXPECT_EQ(messagesAtCompletion, 0u);
  EXPECT_EQ(services.dialogs.plainMessages, std::vector<std::string>{"Sunucu hatası"});
}

TEST(AwaitTest, SeveralLoadsRunAtOnce) {
  test::ScriptedServices services;
  std::atomic<int> finished = 0;
  for (int i = 0; i < 8; ++i) Async([] {})->Await([&] { ++finished; });
  ASSERT_TRUE(services.dispatcher.ProcessUiEventsUntil([&] { return finished.load() == 8; }));
}

// A load still running when its test ends posts its result through the services when it is
// done: they are there until it is, so it never finds them gone.
TEST(AwaitTest, ALoadStillRunningWhenTheServicesGoFindsThemUntilItEnds) {
  std::atomic<bool> started = false;
  std::atomic<bool> foundTheDispatcher = false;
  {
    test::ScriptedServices services;
    services.dispatcher.RunInBackground([&] {
      started = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      try {
        TheDispatcher().PostToUi([] {});
        foundTheDispatcher = true;
      } catch (const std::logic_error&) {
      }
    });
    while (!started) std::this_thread::yield();
  }
  EXPECT_TRUE(foundTheDispatcher);
}

// A load that wants the user-interface thread as the services go (its message of a lost
// connection, say) goes on without it: nothing is shown to a closing window, and nothing
// waits for ever.
TEST(AwaitTest, ALoadWaitingForTheClosingUserInterfaceGoesOnWithoutIt) {
  std::atomic<bool> started = false;
  std::atomic<bool> ended = false;
  std::vector<std::string> shown;
  {
    test::ScriptedServices services;
    services.dispatcher.RunInBackground([&] {
      started = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      TheDispatcher().RunOnUiAndWait([] { TheDialogs().ShowPlainMessage("Bağlantı Kurulamadı !"); });
      TheDispatcher().PostToUi([] { TheDialogs().ShowPlainMessage("Yüklendi"); });
      ended = true;
    });
    while (!started) std::this_thread::yield();
    services.dispatcher.Stop();
    services.dispatcher.ProcessUiEvents();
    shown = services.dialogs.plainMessages;
  }
  EXPECT_TRUE(ended);
  EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace zorvat
