// What a login passes before its password is checked, seen from callers at many addresses:
// guesses spread over addresses still hold the user off, and password checks never run more
// at once than the gate has places, the rest refused with a message and counted nowhere.
#include "server/methods/login_guard.h"

#include <future>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "server/methods/login_throttle.h"
#include "server/methods/password_gate.h"
#include "server/methods/request.h"
#include "tests/server/server_fixture.h"

namespace zorvat::test {
namespace {

using namespace std::chrono_literals;
using server::LoginOutcome;

constexpr const char* kBusy = "Sunucu şu anda çok sayıda girişi denetliyor; lütfen biraz sonra tekrar deneyiniz.";

// How a login ended: its outcome, and the message of one answered without a check.
struct Ending {
  LoginOutcome outcome = LoginOutcome::None;
  std::string message;
};

// The application server on a demonstration database of its own, called directly, so each
// call may come from any address.
class GuardedLogins : public testing::Test {
 protected:
  GuardedLogins() {
    settings_.databasePath = (folder_.path() / "sunucu.db").string();
    settings_.requestLogPath = (folder_.path() / "istekler.log").string();
    std::filesystem::copy_file(DemoDatabase(300), settings_.databasePath);
  }

  // The server, started at the first call with the settings the test gave.
  server::ApplicationServer& Server() {
    if (!server_) server_ = std::make_unique<server::ApplicationServer>(settings_, methods_);
    return *server_;
  }

  // A login from the address to the computer, by default the user's own demonstration one.
  server::Reply LogIn(const std::string& address, const std::string& name, const std::string& password,
                      const std::string& computer = "") {
    return Server().Handle({"BuyukGetir", Parameters(computer.empty() ? "DEMO-" + name : computer), address,
                            BasicAuthorization(name, password), ""});
  }

  // The login's handler itself, on this thread's own connection, with the test's throttle
  // and gate.
  Ending LogInThrough(server::LoginThrottle& throttle, server::PasswordGate& gate, const std::string& address,
                      const std::string& name) {
    server::Database db(settings_.databasePath);
    server::Caller caller;
    caller.address = address;
    caller.credentials.emplace(name, std::string(kDemoPassword));
    caller.loginThrottle = &throttle;
    caller.passwordGate = &gate;
    server::DecodedRequest request = server::DecodeRequest("BuyukGetir", Parameters("DEMO-" + name));
    server::MethodContext context(*request.method, std::move(request.arguments), db, std::move(caller));
    try {
      (*methods_.Find("BuyukGetir"))(context);
      return {context.TheCaller().login, ""};
    } catch (const server::RefusedLogin& refused) {
      return {refused.Outcome(), refused.what()};
    }
  }

  // The logins, all at once, each on a thread of its own: {address, name} each.
  std::vector<Ending> AllAtOnce(server::LoginThrottle& throttle, server::PasswordGate& gate,
                                const std::vector<std::pair<std::string, std::string>>& logins) {
    std::vector<std::future<Ending>> running;
    for (const auto& [address, name] : logins) {
      running.push_back(std::async(std::launch::async, [&, address, name] {
        return LogInThrough(throttle, gate, address, name);
      }));
    }
    std::vector<Ending> endings;
    for (auto& login : running) endings.push_back(login.get());
    return endings;
  }

  std::int64_t Sessions() const {
    server::Database db(settings_.databasePath);
    server::Statement& query = db.Prepare("SELECT count(*) FROM oturum");
    query.Step();
    const std::int64_t count = query.Int(0);
    query.Reset();
    return count;
  }

  TemporaryFolder folder_;
  server::Settings settings_;
  server::MethodRegistry methods_ = server::AllMethods();
  std::unique_ptr<server::ApplicationServer> server_;
};

// Thirty wrong passwords from six addresses, five each: the user's count stops the checks
// after five, and while his wait holds even the right password from a seventh address is
// answered unchecked. The address itself is held off for nobody else.
TEST_F(GuardedLogins, GuessesSpreadOverAddressesHoldTheUserOff) {
  int checked = 0;
  for (int address = 1; address <= 6; ++address) {
    for (int i = 0; i < 5; ++i) {
      checked += LogIn("10.0.0." + std::to_string(address), "AHMET", "YANLIS").login == LoginOutcome::Refused;
    }
  }
  EXPECT_EQ(checked, server::LoginThrottle::kFreeAttempts);

  const server::Reply right = LogIn("10.0.0.7", "AHMET", "1234");
  EXPECT_EQ(right.status, 500);
  EXPECT_EQ(Result(right.status, right.body).Error(),
            "Çok sayıda hatalı giriş denemesi yapıldı; lütfen 1 dakika sonra tekrar deneyiniz.");
  EXPECT_EQ(right.login, LoginOutcome::Throttled);
  EXPECT_EQ(right.user, "AHMET") << "the request log names the user tried";
  EXPECT_EQ(right.openedSession, "");
  EXPECT_EQ(Sessions(), 0);

  EXPECT_EQ(LogIn("10.0.0.7", "MEHMET", "1234").login, LoginOutcome::Opened);
}

// With no place free, a login is answered with the message at once and never checked; the
// request log names it and the name it tried.
TEST_F(GuardedLogins, WithoutAFreePlaceTheLoginIsRefusedUnchecked) {
  settings_.passwordChecks = {0, 0, 0ms};
  const server::Reply busy = LogIn("10.0.0.1", "AHMET", "1234");
  EXPECT_EQ(busy.status, 500);
  EXPECT_EQ(Result(busy.status, busy.body).Error(), kBusy);
  EXPECT_EQ(busy.login, LoginOutcome::Busy);
  EXPECT_EQ(busy.user, "AHMET");
  EXPECT_EQ(busy.openedSession, "");
  EXPECT_EQ(LogIn("10.0.0.1", "MEHMET", "1234", "DEMO-AHMET").login, LoginOutcome::Refused)
      << "a name that is not the computer's user needs no check and gets the usual answer";
}

// Logins sent together: while the gate's two places are taken every one is refused with the
// message and checks nothing, round after round, so none of them counted (five users from
// two addresses, five logins each, would otherwise hold the addresses off from the second
// round on); once the places are free, the same logins all succeed with never more than two
// checks running.
TEST_F(GuardedLogins, ConcurrentChecksNeverOutnumberTheGatesPlaces) {
  std::vector<std::pair<std::string, std::string>> logins;
  for (const char* name : {"AHMET", "MEHMET", "HASAN", "MURAT", "OZAN"}) {
    for (const char* address : {"10.0.0.1", "10.0.0.2"}) logins.emplace_back(address, name);
  }
  server::LoginThrottle throttle;
  server::PasswordGate full({2, 0, 0ms});
  {
    const server::PasswordGate::Place first = full.Enter();
    const server::PasswordGate::Place second = full.Enter();
    for (int round = 1; round <= 3; ++round) {
      SCOPED_TRACE(round);
      for (const Ending& ending : AllAtOnce(throttle, full, logins)) {
        EXPECT_EQ(ending.outcome, LoginOutcome::Busy);
        EXPECT_EQ(ending.message, kBusy);
      }
    }
    EXPECT_EQ(Sessions(), 0);
  }

  server::PasswordGate queued({2, static_cast<int>(logins.size()), 60s});
  for (const Ending& ending : AllAtOnce(throttle, queued, logins)) EXPECT_EQ(ending.outcome, LoginOutcome::Opened);
  EXPECT_LE(queued.MostRunning(), 2);
  EXPECT_EQ(Sessions(), static_cast<std::int64_t>(logins.size()));
}

}  // namespace
}  // namespace zorvat::test
