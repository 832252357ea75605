/*
 * Runs the application server inside this process, on a loopback port the system picks, with a
 * database freshly created and seeded in a new temporary folder. Server() builds that one server
 * on its first call. Its static storage stops it and deletes the folder when the program ends.
 * DemoConnection hands out parameters that share one session object. DemoRecord logs into that
 * session as a demonstration user and fetches that computer's record, so every connection then
 * uses the last login.
 */
#include "tools/screenshots/demo_server.h"

#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <thread>

#include "net/proxim.h"
#include "protocol/errors.h"
#include "server/app/application_server.h"
#include "server/demo/seed.h"
#include "server/methods/methods.h"
#include "server/store/database.h"
#include "server/store/schema.h"

namespace zorvat::display {

namespace {

constexpr int kStockCount = 300;

class DemoServer {
 public:
  DemoServer() : methods_(server::AllMethods()) {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvat-ekran-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("geçici klasör açılamadı");
    folder_ = pattern;
    settings_.databasePath = (folder_ / "demo.db").string();
    settings_.requestLogPath = (folder_ / "istekler.log").string();
    {
      server::Database db(settings_.databasePath, /*create=*/true);
      server::CreateSchema(db);
      server::SeedDemo(db, kStockCount);
    }
    server_ = std::make_unique<server::ApplicationServer>(settings_, methods_);
    // Port 0 asks the system for any free port. Bind returns the one it got.
    port_ = server_->Bind("127.0.0.1", 0);
    if (port_ <= 0) throw std::runtime_error("demo sunucusunun portu açılamadı");
    thread_ = std::thread([this] { server_->Listen(); });
    // A first answer proves the server loop runs, so that Stop always finds it running.
    Connection connection(ConnectionParameters());
    // Up to 500 attempts, 10 ms apart: about five seconds for the loop to start answering.
    for (int attempt = 0; !connection.Connected() && attempt < 500; ++attempt) {
      try {
        connection.Open();
      } catch (const std::exception&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
  }

  ~DemoServer() {
    // Stop must come first, or join would wait on a Listen that never returns.
    server_->Stop();
    thread_.join();
    std::error_code hata;
    // The error_code form keeps the destructor from throwing if the folder cannot be removed.
    std::filesystem::remove_all(folder_, hata);
  }

  // Every scene's connection shares one session: that of the last DemoRecord's login.
  ConnectionParams ConnectionParameters() const {
    ConnectionParams params;
    params.HostName = "127.0.0.1";
    params.Port = std::to_string(port_);
    params.session = session_;
    return params;
  }

 private:
  std::filesystem::path folder_;
  std::shared_ptr<ServerSession> session_ = std::make_shared<ServerSession>();
  server::Settings settings_;
  server::MethodRegistry methods_;
  std::unique_ptr<server::ApplicationServer> server_;
  int port_ = 0;
  std::thread thread_;
};

DemoServer& Server() {
  // A function-local static is built once, on the first call, and destroyed at program exit.
  static DemoServer server;
  return server;
}

}  // namespace

ConnectionParams DemoConnection() { return Server().ConnectionParameters(); }

// Every demonstration user's password is 1234; his computer is DEMO-<name>.
TSonucBilgisi DemoRecord(const std::string& computerId) {
  Connection connection(DemoConnection());
  connection.Open();
  // The user name is the part after the first '-': "DEMO-AHMET" gives "AHMET". Without a '-', find
  // gives npos, and npos + 1 wraps to 0, so the whole id is used.
  connection.Params().session->SetCredentials(computerId.substr(computerId.find('-') + 1), "1234");
  TServerMethods1Client proxy(&connection);
  TSonucBilgisi record;
  record.Kopyala(Received(proxy.BuyukGetir(computerId), "bu bilgisayarın kaydını"));
  return record;
}

}  // namespace zorvat::display
