// The reference application server in this process, on a seeded demonstration catalogue in
// the temporary folder (TMPDIR), on a free port of 127.0.0.1, made once for a whole run;
// and the request body of a call, for the server's benchmarks.
#pragma once

#include <chrono>
#include <filesystem>
#include <httplib.h>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include "protocol/json_writer.h"
#include "protocol/record_codec.h"
#include "protocol/session_headers.h"
#include "server/app/application_server.h"
#include "server/demo/seed.h"
#include "server/methods/methods.h"
#include "server/store/database.h"

namespace zorvat::server {

class ServerInProcess {
 public:
  // The database file is named after the benchmark (name) and this process.
  ServerInProcess(const std::string& name, int stockCount) {
    settings_.databasePath =
        (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".db")).string();
    RemoveDatabase();
    settings_.requestLogPath = "/dev/null";
    {
      Database db(settings_.databasePath, true);
      SeedDemo(db, stockCount);
    }
    server_ = std::make_unique<ApplicationServer>(settings_, methods_);
    port_ = server_->Bind("127.0.0.1", 0);
    thread_ = std::thread([this] { server_->Listen(); });
    while (!httplib::Client("127.0.0.1", port_)
                .Post("/datasnap/rest/TServerMethods1/EchoString", R"({"_parameters":["ping"]})", "application/json")) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~ServerInProcess() {
    server_->Stop();
    thread_.join();
    RemoveDatabase();
  }
  ServerInProcess(const ServerInProcess&) = delete;
  ServerInProcess& operator=(const ServerInProcess&) = delete;

  int Port() const { return port_; }
  const std::string& DatabasePath() const { return settings_.databasePath; }

  // The Cookie header of a session of AHMET (password 1234 on the computer DEMO-AHMET).
  httplib::Headers AhmetsLogin() const {
    const auto answer = httplib::Client("127.0.0.1", port_)
                            .Post("/datasnap/rest/TServerMethods1/BuyukGetir",
                                  {{"Authorization", BasicAuthorization("AHMET", "1234")}},
                                  R"({"_parameters":["DEMO-AHMET"]})", "application/json");
    const std::string token = answer ? SessionTokenSet(answer->get_header_value("Set-Cookie")) : "";
    return {{"Cookie", SessionCookieHeader(token)}};
  }

 private:
  void RemoveDatabase() const {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(settings_.databasePath + suffix);
  }

  Settings settings_;
  MethodRegistry methods_ = AllMethods();
  std::unique_ptr<ApplicationServer> server_;
  int port_ = 0;
  std::thread thread_;
};

// The session record of AHMET, user 3, a customer of account 1.
inline TSonucBilgisi AhmetsSession() {
  TSonucBilgisi bilgi;
  bilgi.SetSirano(3);
  bilgi.SetCARINO(1);
  bilgi.SetMusteriTipi(0);
  bilgi.SetAKTIF(1);
  return bilgi;
}

inline void WriteParameter(JsonWriter& writer, int value) { writer.Int(value); }
inline void WriteParameter(JsonWriter& writer, double value) { writer.Double(value); }
inline void WriteParameter(JsonWriter& writer, const char* value) { writer.String(value); }
inline void WriteParameter(JsonWriter& writer, const TSonucBilgisi& value) {
  int id = 1;
  WriteRecord(writer, value, id);
}

// The request body {"_parameters":[...]} of the values in order.
template <class... Values>
std::string Parameters(const Values&... values) {
  JsonWriter writer;
  writer.BeginObject();
  writer.Key("_parameters");
  writer.BeginArray();
  (WriteParameter(writer, values), ...);
  writer.EndArray();
  writer.EndObject();
  return writer.Take();
}

}  // namespace zorvat::server
