// One call through the whole application server (session, decoding, identifier checks, the
// method, its answer) on a seeded database of its own. The input is lines:
//   the method's name
//   the session: empty for none, @AHMET or @MURAT for that user's live session, anything
//   else is sent as the Cookie header as it is
//   the Authorization header as it is (empty for none)
//   the body
// Every reply must be an answer of the protocol: a status the server declares and a JSON
// body, {"result":[...]} with one value per output of the method, or {"error":"..."}.
//
// The database is made once per process in a temporary folder (in memory-backed /dev/shm
// where there is one, so the commits' flushes cost nothing). A copy of it as it stood after
// the logins is kept in memory; every kRestoreEvery calls, if any call changed the database,
// it is put back from that copy, so it cannot grow run after run and inputs keep meeting
// the same data.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <simdjson.h>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

#include "fuzz/input_lines.h"
#include "protocol/method_catalogue.h"
#include "protocol/session_headers.h"
#include "server/app/application_server.h"
#include "server/demo/seed.h"
#include "server/methods/methods.h"
#include "server/store/database.h"

namespace {

using namespace zorvat;
using namespace zorvat::server;

// Enough stock items for the searches, pages and baskets to have several rows, few enough
// that putting the database back is quick.
constexpr int kStockCount = 300;
constexpr int kRestoreEvery = 256;
constexpr std::string_view kAddress = "127.0.0.1";
constexpr std::string_view kPassword = "1234";
// The demonstration users whose sessions an input can name: a customer and a representative.
constexpr std::string_view kUsers[] = {"AHMET", "MURAT"};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("fuzz_server_handler: " + what); }

std::filesystem::path MakeFolder() {
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  std::string pattern = (base / "zorvat-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) Fail("no temporary folder");
  return pattern;
}

sqlite3* Open(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) Fail("cannot open " + path);
  return db;
}

// Copies every page of one database into another.
void CopyDatabase(sqlite3* from, sqlite3* to) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (backup == nullptr || sqlite3_backup_step(backup, -1) != SQLITE_DONE) Fail(sqlite3_errmsg(to));
  sqlite3_backup_finish(backup);
}

// The counter SQLite moves whenever another connection commits to the database.
std::int64_t DataVersion(sqlite3* db) {
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &query, nullptr);
  if (sqlite3_step(query) != SQLITE_ROW) Fail(sqlite3_errmsg(db));
  const std::int64_t version = sqlite3_column_int64(query, 0);
  sqlite3_finalize(query);
  return version;
}

class Server {
 public:
  Server() : folder_(MakeFolder()), methods_(AllMethods()) {
    settings_.databasePath = (folder_ / "sunucu.db").string();
    settings_.requestLogPath = (folder_ / "istekler.log").string();
    {
      Database db(settings_.databasePath, /*create=*/true);
      SeedDemo(db, kStockCount);
    }
    server_ = std::make_unique<ApplicationServer>(settings_, methods_);
    for (std::string_view user : kUsers) cookies_["@" + std::string(user)] = SessionCookieHeader(LogIn(user));
    watch_ = Open(settings_.databasePath);
    pristine_ = Open(":memory:");
    CopyDatabase(watch_, pristine_);
    version_ = DataVersion(watch_);
  }

  ~Server() {
    sqlite3_close(pristine_);
    sqlite3_close(watch_);
    server_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // The Cookie header an input's session line stands for.
  std::string_view Cookie(std::string_view line) const {
    const auto found = cookies_.find(std::string(line));
    return found == cookies_.end() ? line : std::string_view(found->second);
  }

  Reply Handle(const IncomingCall& call) {
    Reply reply = server_->Handle(call);
    if (++calls_ % kRestoreEvery == 0) RestoreWhenChanged();
    return reply;
  }

 private:
  std::string LogIn(std::string_view user) {
    const std::string authorization = BasicAuthorization(user, kPassword);
    const std::string body = "{\"_parameters\":[\"DEMO-" + std::string(user) + "\"]}";
    const Reply reply = server_->Handle({"BuyukGetir", body, std::string(kAddress), authorization, ""});
    if (reply.openedSession.empty()) Fail("the login of " + std::string(user) + " failed: " + reply.body);
    return reply.openedSession;
  }

  void RestoreWhenChanged() {
    if (DataVersion(watch_) == version_) return;
    CopyDatabase(pristine_, watch_);
    version_ = DataVersion(watch_);
  }

  std::filesystem::path folder_;
  Settings settings_;
  MethodRegistry methods_;
  std::unique_ptr<ApplicationServer> server_;
  std::map<std::string, std::string> cookies_;
  sqlite3* watch_ = nullptr;
  sqlite3* pristine_ = nullptr;
  std::int64_t version_ = 0;
  std::uint64_t calls_ = 0;
};

Server& TheServer() {
  static Server server;
  return server;
}

bool DeclaredStatus(int status) {
  return status == 200 || status == 400 || status == 401 || status == 404 || status == 500;
}

// What makes the reply no answer the protocol declares for a call of that method; none
// when it is one.
const char* Malformation(std::string_view method, const Reply& reply) {
  if (!DeclaredStatus(reply.status)) return "an undeclared status";
  simdjson::dom::parser parser;
  simdjson::dom::object answer;
  if (parser.parse(reply.body).get(answer)) return "a body that is no JSON object in UTF-8";
  if (reply.status != 200) {
    std::string_view error;
    if (answer["error"].get_string().get(error) || error.empty()) return "an error without its text";
    return reply.openedSession.empty() ? nullptr : "a session opened by a failed call";
  }
  simdjson::dom::array result;
  if (answer["result"].get_array().get(result)) return "an answer without its result";
  const MethodDecl* declared = FindRemoteMethod(method);
  if (declared == nullptr || result.size() != declared->OutputCount()) return "a result of the wrong size";
  if (!reply.openedSession.empty() && method != "BuyukGetir") return "a session opened by another method";
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Server& server = TheServer();
  std::string_view body(reinterpret_cast<const char*>(data), size);
  const std::string_view method = fuzz::TakeLine(body);
  const std::string_view session = fuzz::TakeLine(body);
  const std::string_view authorization = fuzz::TakeLine(body);
  const Reply reply = server.Handle({method, body, std::string(kAddress), authorization, server.Cookie(session)});
  if (const char* fault = Malformation(method, reply)) {
    std::fprintf(stderr, "%s (HTTP %d): %s\n", fault, reply.status, reply.body.c_str());
    __builtin_trap();
  }
  return 0;
}
