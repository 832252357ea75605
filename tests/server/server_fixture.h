// The reference application server inside the test: on a free port of 127.0.0.1, on a
// database of its own that holds the demonstration data, spoken to over raw HTTP (not
// through the client's proxy), so a test sees exactly what goes over the wire.
//
//   ServerFixture server;                       // 300 stock items unless told
//   server.LogInAs("AHMET");                    // later calls carry AHMET's session
//   Result result = server.Call("SepetVer2", Parameters(1));
//   auto basket = result.TableOf(0);
//
// The demonstration database is seeded once per build and size, and each fixture works on its
// own copy, so tests that change data do not see each other's changes.
#pragma once

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <httplib.h>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/formats.h"
#include "base/http_client.h"
#include "protocol/json_document.h"
#include "protocol/json_writer.h"
#include "protocol/memtable.h"
#include "protocol/method_catalogue.h"
#include "protocol/record_codec.h"
#include "protocol/session_headers.h"
#include "protocol/session_record.h"
#include "protocol/table_codec.h"
#include "server/app/application_server.h"
#include "server/demo/seed.h"
#include "server/methods/method_context.h"
#include "server/methods/methods.h"
#include "server/store/database.h"
#include "server/store/schema.h"
#include "tests/support/file_lock.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zorvat::test {

// The demonstration database with this many stock items, seeded once for every test process
// of a build: the first process that needs it seeds it into the build's demo_databases folder
// and the others copy it. A database older than the running test program is seeded again, so
// a changed seed is never read from an earlier build.
inline std::filesystem::path DemoDatabase(int stockCount) {
  static std::mutex guard;
  static std::map<int, std::filesystem::path> built;
  std::lock_guard lock(guard);
  auto& path = built[stockCount];
  if (path.empty()) {
    const auto folder = TestPaths::Get().DemoDatabases();
    std::filesystem::create_directories(folder);
    const std::string name = "demo" + std::to_string(stockCount);
    const FileLock seeding(folder / (name + ".lock"));
    const auto file = folder / (name + ".db");
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    std::error_code missing;
    const auto seeded = std::filesystem::last_write_time(file, missing);
    if (missing || seeded <= std::filesystem::last_write_time(program)) {
      // Seeded under another name and renamed when whole, so no process copies half a database.
      const auto part = folder / (name + ".part");
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(part.string() + suffix);
      {
        server::Database db(part.string(), /*create=*/true);
        server::SeedDemo(db, stockCount);
      }  // closing the only connection folds the write-ahead log into the file
      std::filesystem::rename(part, file);
    }
    path = file;
  }
  return path;
}

// One value of a parameter list.
inline void WriteParameter(JsonWriter& w, int v) { w.Int(v); }
inline void WriteParameter(JsonWriter& w, std::int64_t v) { w.Int(v); }
inline void WriteParameter(JsonWriter& w, double v) { w.Double(v); }
inline void WriteParameter(JsonWriter& w, bool v) { w.Bool(v); }
inline void WriteParameter(JsonWriter& w, std::string_view v) { w.String(v); }
inline void WriteParameter(JsonWriter& w, const char* v) { w.String(v); }
inline void WriteParameter(JsonWriter& w, const std::string& v) { w.String(v); }
inline void WriteParameter(JsonWriter& w, std::nullptr_t) { w.Null(); }
inline void WriteParameter(JsonWriter& w, const TSonucBilgisi& v) {
  int id = 1;
  WriteRecord(w, v, id);
}

// The request body {"_parameters":[...]} of the values in order.
template <class... Values>
std::string Parameters(const Values&... values) {
  JsonWriter w;
  w.BeginObject();
  w.Key("_parameters");
  w.BeginArray();
  (WriteParameter(w, values), ...);
  w.EndArray();
  w.EndObject();
  return w.Take();
}

// A session record as the client sends it after login: the user's number, the account and
// the kind are what the server reads.
inline TSonucBilgisi Session(std::int32_t sirano, std::int32_t carino, std::int32_t kind) {
  TSonucBilgisi bilgi;
  bilgi.SetSirano(sirano);
  bilgi.SetCARINO(carino);
  bilgi.SetMusteriTipi(kind);
  bilgi.SetAKTIF(1);
  bilgi.SetVarmi(true);
  bilgi.SetVersion(3);
  return bilgi;
}

// An answer: its status and body, and the values of {"result":[...]} when it is one.
class Result {
 public:
  Result(int state, std::string body) : state_(state), body_(std::move(body)) {
    if (state_ != 200) return;
    document_ = ParseJson(body_);
    if (document_->root["result"].get_array().get(values_)) throw std::runtime_error("yanıtta result yok: " + body_);
  }

  int State() const { return state_; }
  const std::string& Body() const { return body_; }
  std::size_t Adet() const { return values_.size(); }
  simdjson::dom::element Value(std::size_t i) const { return values_.at(i).value(); }

  std::int64_t IntegerOf(std::size_t i) const { return Value(i).get_int64().value(); }
  bool Logical(std::size_t i) const { return Value(i).get_bool().value(); }
  std::string TextOf(std::size_t i) const { return std::string(Value(i).get_string().value()); }
  // The value as the client's in-memory table takes a data packet: the columns as sent.
  void TableOf(std::size_t i, MemTable& table) const {
    LoadTableObject(TableObject(document_, Value(i)), table, ColumnRule::Replace);
  }
  std::unique_ptr<MemTable> TableOf(std::size_t i) const {
    auto table = std::make_unique<MemTable>();
    TableOf(i, *table);
    return table;
  }
  template <class RecordOf>
  RecordOf TakeRecord(std::size_t i) const {
    return RecordFromElement<RecordOf>(Value(i));
  }
  // The {"error": ...} text of a failed call.
  std::string Error() const {
    const JsonDocumentPtr document = ParseJson(body_);
    return std::string(document->root["error"].get_string().value());
  }

 private:
  int state_;
  std::string body_;
  JsonDocumentPtr document_;
  simdjson::dom::array values_;
};

// One call the server answered: the method and its plain arguments as text, in order
// (records, tables and streams as their kind's name).
struct RecordedCall {
  std::string method;
  std::vector<std::string> values;
  bool operator==(const RecordedCall&) const = default;
};

inline void PrintTo(const RecordedCall& c, std::ostream* os) {
  *os << c.method << "(";
  for (std::size_t i = 0; i < c.values.size(); ++i) *os << (i ? ", " : "") << c.values[i];
  *os << ")";
}

// Every method of the registry, recording its calls before it runs.
inline server::MethodRegistry RegisteredMethods(std::mutex& guard, std::vector<RecordedCall>& calls) {
  const server::MethodRegistry actual = server::AllMethods();
  server::MethodRegistry registered;
  for (std::string_view name : actual.Names()) {
    registered.Add(name, [handler = *actual.Find(name), &guard, &calls](server::MethodContext& context) {
      RecordedCall callRecord{std::string(context.Method().name), {}};
      for (const ParamDecl& p : context.Method().params) {
        if (p.output) continue;
        switch (p.kind) {
          case ValueKind::Text:
            callRecord.values.push_back(context.Text(p.name));
            break;
          case ValueKind::Integer:
            callRecord.values.push_back(std::to_string(context.Integer(p.name)));
            break;
          case ValueKind::Double:
            callRecord.values.push_back(FormatFloat("0.####", context.Double(p.name)));
            break;
          case ValueKind::Boolean:
            callRecord.values.push_back(context.Boolean(p.name) ? "true" : "false");
            break;
          default:
            callRecord.values.push_back("kayıt");
            break;
        }
      }
      {
        std::lock_guard lock(guard);
        calls.push_back(std::move(callRecord));
      }
      handler(context);
    });
  }
  return registered;
}

// Every demonstration user's password.
inline constexpr std::string_view kDemoPassword = "1234";

// The session cookie an answer sets; empty when it sets none.
inline std::string SessionCookieOf(const httplib::Result& answer) {
  return SessionTokenSet(answer->get_header_value("Set-Cookie"));
}

class ServerFixture {
 public:
  // Over TLS when given the server's files; its own clients then trust `caFile`.
  explicit ServerFixture(int stockCount = 300, server::http::TlsFiles tls = {}, std::string caFile = {})
      : methods_(RegisteredMethods(callLock_, calls_)), caFile_(std::move(caFile)) {
    settings_.databasePath = (folder_.path() / "sunucu.db").string();
    settings_.requestLogPath = RequestLogPath().string();
    settings_.tls = std::move(tls);
    std::filesystem::copy_file(DemoDatabase(stockCount), settings_.databasePath);
    Start();
  }

  ~ServerFixture() { Stop(); }

  // Stops the server and starts a new one on the same database, as a restart would (on
  // another port).
  void Restart() {
    Stop();
    Start();
  }

  ServerFixture(const ServerFixture&) = delete;
  ServerFixture& operator=(const ServerFixture&) = delete;

  int Port() const { return port_; }
  const std::string& DatabasePath() const { return settings_.databasePath; }
  std::filesystem::path RequestLogPath() const { return folder_.path() / "istekler.log"; }

  // Logs in from the user's demonstration computer (DEMO-<name>); the cookie of the session
  // it opens, empty when the login was refused.
  std::string LogIn(std::string_view name, std::string_view password = kDemoPassword) {
    const auto answer = client_->Post("/datasnap/rest/TServerMethods1/BuyukGetir",
                                      {{"Authorization", BasicAuthorization(name, password)}},
                                      Parameters("DEMO-" + std::string(name)), "application/json; charset=utf-8");
    if (!answer || answer->status != 200) throw std::runtime_error("giriş yanıtı alınamadı");
    return SessionCookieOf(answer);
  }

  // The session cookie of a login as that user (one login per user and fixture).
  std::string CookieOf(std::string_view name) {
    std::string& cookie = cookies_[std::string(name)];
    if (cookie.empty()) cookie = LogIn(name);
    if (cookie.empty()) throw std::runtime_error("giriş yapılamadı: " + std::string(name));
    return cookie;
  }
  // The fixture's later calls carry the session of that user.
  void LogInAs(std::string_view name) { cookie_ = CookieOf(name); }
  // The fixture's later calls carry the session of the user with that number.
  void LogInAsUser(std::int64_t sirano) {
    server::Database db(settings_.databasePath);
    server::Statement& query = db.Prepare("SELECT adi FROM kullanici WHERE sirano = ?1");
    query.BindAll(sirano);
    if (!query.Step()) throw std::runtime_error("kullanıcı yok: " + std::to_string(sirano));
    const std::string name(query.Text(0));
    query.Reset();
    LogInAs(name);
  }
  // The later calls carry no session.
  void LogOut() { cookie_.clear(); }

  // One number read straight from the server's database, to see what a call changed.
  std::int64_t NumberFromTheDatabase(const std::string& sql) const {
    server::Database db(settings_.databasePath);
    server::Statement& query = db.Prepare(sql);
    if (!query.Step()) throw std::runtime_error("sorgu satır vermedi: " + sql);
    const std::int64_t sayi = query.Int(0);
    query.Reset();
    return sayi;
  }

  // The calls of the method the server has answered so far (or was answering), in order.
  std::vector<RecordedCall> Calls(std::string_view method) const {
    std::lock_guard lock(callLock_);
    std::vector<RecordedCall> chosenItems;
    for (const RecordedCall& callRecord : calls_) {
      if (callRecord.method == method) chosenItems.push_back(callRecord);
    }
    return chosenItems;
  }

  // A client of its own, for a test thread that calls at the same time as others.
  std::unique_ptr<httplib::Client> NewClient() const {
    const std::string scheme = settings_.tls.Given() ? "https://" : "http://";
    auto client = OpenHttpClient(scheme + "127.0.0.1:" + std::to_string(port_), caFile_);
    client->set_keep_alive(true);
    client->set_read_timeout(std::chrono::seconds(30));
    return client;
  }

  // POST of one method call with this fixture's client and session.
  Result Call(std::string_view method, const std::string& body) { return Call(*client_, method, body, cookie_); }

  static Result Call(httplib::Client& client, std::string_view method, const std::string& body,
                     const std::string& cookie) {
    httplib::Headers headers;
    if (!cookie.empty()) headers.emplace("Cookie", SessionCookieHeader(cookie));
    const auto answer = client.Post("/datasnap/rest/TServerMethods1/" + std::string(method), headers, body,
                                    "application/json; charset=utf-8");
    if (!answer) throw std::runtime_error("istek gönderilemedi: " + httplib::to_string(answer.error()));
    return Result(answer->status, answer->body);
  }

 private:
  void Start() {
    server_ = std::make_unique<server::ApplicationServer>(settings_, methods_);
    port_ = server_->Bind("127.0.0.1", 0);
    if (port_ <= 0) throw std::runtime_error("sunucu portu açılamadı");
    thread_ = std::thread([this] { server_->Listen(); });
    client_ = NewClient();
    // The first answer proves the server loop runs, so Stop always finds it running.
    if (Call("EchoString", Parameters("ping")).State() != 200) throw std::runtime_error("sunucu yanıt vermiyor");
  }

  void Stop() {
    client_.reset();
    server_->Stop();
    thread_.join();
  }

  mutable std::mutex callLock_;
  std::vector<RecordedCall> calls_;
  TemporaryFolder folder_;
  server::Settings settings_;
  server::MethodRegistry methods_;
  std::string caFile_;
  std::unique_ptr<server::ApplicationServer> server_;
  int port_ = 0;
  std::thread thread_;
  std::unique_ptr<httplib::Client> client_;
  std::map<std::string, std::string> cookies_;
  std::string cookie_;
};

}  // namespace zorvat::test
