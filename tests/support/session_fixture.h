// The client's logic against the reference server in process: the application server on a
// seeded copy of the demonstration database, the dealer's web server beside it (public
// address, request form, setup download), scripted services, a folder of the test's own for
// ayar.ini and downloads, and a machine whose computer ID is a demonstration user's.
//
//   SessionFixture f("DEMO-AHMET");
//   TForm1 form(f.Ortam());
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "net/connection.h"
#include "net/proxim.h"
#include "server/app/web_server.h"
#include "server/store/database.h"
#include "server/store/schema.h"
#include "session/client_environment.h"
#include "tests/server/server_fixture.h"
#include "tests/support/scripted_services.h"
#include "tests/support/temp_folder.h"

namespace zorvat::test {

// A machine whose first disk reports the given serial, which becomes its computer ID.
class FakeMachine : public Machine {
 public:
  explicit FakeMachine(std::string diskSerial) : diskSerial_(std::move(diskSerial)) {}
  std::string ComputerName() const override { return "MUHASEBE-PC"; }
  std::string UserName() const override { return "ayse"; }
  std::string InternalAddress() const override { return "192.168.1.20"; }
  std::string DiskSerial() const override {
    if (diskSerial_.empty()) throw std::runtime_error("disk yok");
    return diskSerial_;
  }
  void AskAdapters(const std::function<bool(const AdapterAnswer&)>&) const override {
    throw std::runtime_error("adaptör yok");
  }

 private:
  std::string diskSerial_;
};

class SessionFixture {
 public:
  // The fixture's clock: 1 December 2026, 10:30, the last day of the demonstration history.
  static constexpr double kToday = 46357 + 10.5 / 24;

  explicit SessionFixture(std::string computerId = "DEMO-AHMET") : machine(std::move(computerId)) {
    webSettings_.setupProgram = (folder.path() / "yeni_kurulum.exe").string();
    webPort_ = web_.Bind("127.0.0.1", 0);
    if (webPort_ <= 0) throw std::runtime_error("web portu açılamadı");
    webThread_ = std::thread([this] { web_.Listen(); });
    // An answer proves the server loop runs, so that Stop always finds it running.
    httplib::Client client("127.0.0.1", webPort_);
    for (int attempt = 0; attempt < 500 && !client.Get("/ip"); ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~SessionFixture() {
    web_.Stop();
    webThread_.join();
  }

  // The endpoints of this fixture; an echo service that fails is asked once, without waiting.
  ClientEnvironment Environment() const {
    ClientEnvironment environment;
    environment.serverPort = std::to_string(server.Port());
    environment.publicAddressService = WebAdresi() + "ip";
    environment.disIp.attemptCount = 1;
    environment.disIp.wait = [](std::chrono::milliseconds) {};
    environment.settingsFile = SettingsFile();
    environment.machine = &machine;
    environment.update.address = WebAdresi() + "exe/ZorvatOtoSetup.exe";
    environment.update.file = folder.path() / "indirilen" / "ZorvatOtoSetup.exe";
    environment.documentsFolder = folder.path() / "Belgeler";
    environment.now = [] { return kToday; };
    // The dealer's pages are this fixture's web server; no payment browser until a test gives one.
    environment.web = {"http://127.0.0.1:" + std::to_string(webPort_), "127.0.0.1:" + std::to_string(webPort_),
                       [] { return std::filesystem::path(); }};
    return environment;
  }

  std::string WebAdresi() const { return "http://127.0.0.1:" + std::to_string(webPort_) + "/"; }
  std::filesystem::path SettingsFile() const { return folder.path() / "ayar.ini"; }

  // Changes the server's data as an administrator would.
  void Sql(const std::string& command) const {
    server::Database db(server.DatabasePath());
    db.Execute(command);
  }
  // The rows of a query on the server's data, each column as text.
  std::vector<std::vector<std::string>> Lines(const std::string& query) const {
    server::Database db(server.DatabasePath());
    server::Statement& command = db.Prepare(query);
    std::vector<std::vector<std::string>> lines;
    while (command.Step()) {
      std::vector<std::string>& line = lines.emplace_back();
      for (int i = 0; i < command.ColumnCount(); ++i) line.emplace_back(command.Text(i));
    }
    command.Reset();
    return lines;
  }
  void ClientVersion(int version) const {
    server::Database db(server.DatabasePath());
    server::SetClientVersion(db, version);
  }

  // A connection to this fixture's application server, closed, sharing the fixture's
  // session: after RecordOf its calls are those of the user logged in.
  ConnectionParams ConnectionParameters() const {
    ConnectionParams params;
    params.HostName = "127.0.0.1";
    params.Port = std::to_string(server.Port());
    params.session = session_;
    return params;
  }

  // The session record the server keeps for a demonstration computer (DEMO-<name>), as a
  // login with the user's name and password copies it; the fixture's session is then his.
  TSonucBilgisi RecordOf(const std::string& computerId) const {
    Connection connection(ConnectionParameters());
    connection.Open();
    session_->SetCredentials(computerId.substr(computerId.find('-') + 1), std::string(kDemoPassword));
    TServerMethods1Client proxy(&connection);
    TSonucBilgisi record;
    record.Kopyala(*proxy.BuyukGetir(computerId));
    return record;
  }

  // Runs the user-interface thread's jobs until the condition holds.
  bool Wait(const std::function<bool()>& condition) {
    return services.dispatcher.ProcessUiEventsUntil(condition, std::chrono::seconds(60));
  }

  ScriptedServices services;
  ServerFixture server;
  TemporaryFolder folder;
  FakeMachine machine;

 private:
  std::shared_ptr<ServerSession> session_ = std::make_shared<ServerSession>();
  server::Settings webSettings_;
  server::WebServer web_{webSettings_};
  int webPort_ = 0;
  std::thread webThread_;
};

}  // namespace zorvat::test
