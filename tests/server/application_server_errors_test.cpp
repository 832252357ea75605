// Malformed requests get the protocol's error answers, on both ports, and the server keeps
// serving.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <simdjson.h>
#include <thread>
#include <unistd.h>

#include "server/application_server.h"
#include "server/database.h"
#include "server/methods.h"
#include "server/schema.h"
#include "server/web_server.h"

namespace zorvat::server {
namespace {

// Both servers on free ports over an empty database.
class ServersOnEmptyDatabase : public ::testing::Test {
 protected:
  // The database file is named after the process id, so two test processes never open the same
  // file. It gets the schema and one picture row before both servers are bound.
  ServersOnEmptyDatabase() {
    settings.databasePath =
        (std::filesystem::temp_directory_path() / ("zorvat-protokol-" + std::to_string(::getpid()) + ".db")).string();
    // A file left at this path from an earlier run would keep its rows, so it is removed before
    // CreateSchema runs.
    std::filesystem::remove(settings.databasePath);
    {
      // The scope closes this handle before either server is bound and opens the same file.
      Database db(settings.databasePath, true);
      CreateSchema(db);
      // Stock 101 gets these four bytes, which WebServerServesOnlyItsOwnPaths expects back for
      // id=101. No row exists for 102, so that id answers 404.
      db.Prepare("INSERT INTO stok_resim(stokno, icerik_turu, veri) VALUES(101, 'image/jpeg', x'FFD8FFD9')").Run();
    }
    // Port 0 lets the system pick a free port, and Bind returns the one chosen.
    // APortInUseIsRefusedNotShared relies on -1 when the port is taken.
    applicationPort = application.Bind("127.0.0.1", 0);
    webPort = web.Bind("127.0.0.1", 0);
    applicationThread = std::thread([this] { application.Listen(); });
    webThread = std::thread([this] { web.Listen(); });
    // Stop before the listen loops run would leave them running: wait until both answer.
    while (!Call("EchoString", R"({"_parameters":["ping"]})"))
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    while (!httplib::Client("127.0.0.1", webPort).Get("/ip")) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Stop ends each Listen loop so that the joins return. The file is removed only after neither
  // thread can touch it.
  ~ServersOnEmptyDatabase() override {
    application.Stop();
    web.Stop();
    applicationThread.join();
    webThread.join();
    std::filesystem::remove(settings.databasePath);
  }

  // Each call builds its own client, so every test call runs on a new connection to the
  // application port.
  httplib::Result Call(const std::string& method, const std::string& body) {
    httplib::Client client("127.0.0.1", applicationPort);
    return client.Post("/datasnap/rest/TServerMethods1/" + method, body, "application/json");
  }

  // These are declared before application and web, which are built from them, because members are
  // constructed in declaration order.
  Settings settings;
  MethodRegistry methods = AllMethods();
  ApplicationServer application{settings, methods};
  WebServer web{settings};
  int applicationPort = 0;
  int webPort = 0;
  std::thread applicationThread;
  std::thread webThread;
};

// Every declared method must resolve to a handler. Equal counts then rule out extra registered
// names, as long as RemoteMethods lists no name twice.
TEST(MethodRegistryTest, EveryPublishedMethodHasAHandler) {
  const MethodRegistry registry = AllMethods();
  for (const MethodDecl& method : RemoteMethods()) {
    EXPECT_NE(registry.Find(method.name), nullptr) << method.name;
  }
  EXPECT_EQ(registry.Names().size(), RemoteMethods().size());
}

// get() returns an error code, which is true when the body is not JSON, not an object, has no
// "error" member, or holds a non-string there. The marker then puts the raw body into the failure
// message.
std::string ErrorText(const std::string& body) {
  simdjson::dom::parser parser;
  std::string_view text;
  if (parser.parse(body).get_object()["error"].get_string().get(text)) return "<no error member: " + body + ">";
  return std::string(text);
}

TEST_F(ServersOnEmptyDatabase, MalformedCallsGetTheirClearError) {
  struct Case {
    const char* name;
    std::string method;
    std::string body;
    int status;
    const char* messagePart;
  };
  // 2147483648 is one more than the largest 32-bit int, so it is refused as an integer. 1e999 does
  // not fit a double, so it fails as JSON. Method names match case-sensitively, so echostring is
  // not found.
  const std::vector<Case> cases = {
      {"not JSON", "EchoString", "ping", 400, "geçerli JSON değil"},
      {"no parameter list", "EchoString", R"({"params":["ping"]})", 400, "_parameters"},
      {"parameters not a list", "EchoString", R"({"_parameters":"ping"})", 400, "_parameters"},
      {"too few", "EchoString", R"({"_parameters":[]})", 400, "1 parametre alır, 0 gönderildi"},
      {"too many", "EchoString", R"({"_parameters":["a","b"]})", 400, "1 parametre alır, 2 gönderildi"},
      {"wrong kind", "EchoString", R"({"_parameters":[5]})", 400, "Parametre 0 (Value): metin"},
      {"integer out of range", "YenilerVer2", R"({"_parameters":[2147483648]})", 400,
       "Parametre 0 (carino): 32 bitlik"},
      {"fraction for an integer", "YenilerVer2", R"({"_parameters":[1.5]})", 400, "32 bitlik"},
      {"number out of double range", "RaporAlinanSiparisler", R"({"_parameters":[null,1e999,1]})", 400, "JSON"},
      {"record not an object", "SepetSayisi", R"({"_parameters":[[1]]})", 400, "Parametre 0 (bil)"},
      {"record of another class", "SepetSayisi",
       R"({"_parameters":[{"type":"baglantiu.TTusSonuclari","id":1,"fields":{}}]})", 400, "Beklenmeyen kayıt türü"},
      {"unknown method", "YokBoyleBirMetot", R"({"_parameters":[]})", 404,
       "Method TServerMethods1.YokBoyleBirMetot not found"},
      {"method name in the wrong case", "echostring", R"({"_parameters":["x"]})", 404, "not found"},
  };
  // Each case checks its status and its error text. The echo after the loop shows that none of the
  // malformed calls stopped the server.
  for (const Case& c : cases) {
    const auto result = Call(c.method, c.body);
    ASSERT_TRUE(result) << c.name;
    EXPECT_EQ(result->status, c.status) << c.name;
    EXPECT_NE(ErrorText(result->body).find(c.messagePart), std::string::npos)
        << c.name << ": " << ErrorText(result->body);
  }
  // Still serving.
  const auto echo = Call("EchoString", R"({"_parameters":["ping"]})");
  ASSERT_TRUE(echo);
  EXPECT_EQ(echo->body, R"({"result":["ping"]})");
}

// A second server bound to a port that is already listening must get -1 instead of sharing the
// port with the first.
TEST_F(ServersOnEmptyDatabase, APortInUseIsRefusedNotShared) {
  ApplicationServer second(settings, methods);
  EXPECT_EQ(second.Bind("127.0.0.1", applicationPort), -1);
  WebServer secondWeb(settings);
  EXPECT_EQ(secondWeb.Bind("127.0.0.1", webPort), -1);
}

// {"_parameters":[...]} of `count` texts, the last one `size` bytes long.
std::string TextsWithALongLast(int count, std::size_t size) {
  // For example, count 3 and size 2 give {"_parameters":["x","x","xx"]}: count - 1 one-letter
  // texts, then the long one.
  std::string body = R"({"_parameters":[)";
  for (int i = 1; i < count; ++i) body += R"("x",)";
  return body + '"' + std::string(size, 'x') + R"("]})";
}

// Each method takes a body as large as its largest honest call; a body over that is refused
// with 413 as it comes in, whether its length is announced or it comes in chunks, and the
// sender still reads the refusal.
TEST_F(ServersOnEmptyDatabase, BodiesAreHeldToTheirMethodsLimitChunkedOrNot) {
  // The limits under test are 64 KiB for EchoString and 1 MiB for MailGonserCariNormal.
  constexpr std::size_t kKiB = 1024;
  constexpr std::size_t kMiB = 1024 * kKiB;
  struct Case {
    const char* name;
    std::string method;
    std::string body;
    bool chunked;
    int status;
    const char* messagePart;
  };
  // A 40 KiB text fits under 64 KiB, while 100 KiB goes over it, chunked or not. The 17 and 30 MiB
  // cases go past the overall ceiling, yet the message still names the method's 64 KiB. The mail's
  // sixteen short texts plus 600 KiB stay under 1 MiB, and 1.5 MiB goes over.
  const std::vector<Case> cases = {
      {"a common call in chunks", "EchoString", TextsWithALongLast(1, 40 * kKiB), true, 200, nullptr},
      {"a common call over its limit", "EchoString", TextsWithALongLast(1, 100 * kKiB), false, 413,
       "EchoString için 64 KiB sınırını aşıyor"},
      {"the same in chunks", "EchoString", TextsWithALongLast(1, 100 * kKiB), true, 413, "EchoString için 64 KiB"},
      {"over the ceiling", "EchoString", TextsWithALongLast(1, 17 * kMiB), false, 413, "64 KiB"},
      {"over the ceiling in chunks", "EchoString", TextsWithALongLast(1, 30 * kMiB), true, 413, "64 KiB"},
      {"a mail with a long message", "MailGonserCariNormal", TextsWithALongLast(17, 600 * kKiB), false, 200, nullptr},
      {"a mail over its limit, in chunks", "MailGonserCariNormal", TextsWithALongLast(17, 3 * kMiB / 2), true, 413,
       "MailGonserCariNormal için 1 MiB"},
  };
  httplib::Client client("127.0.0.1", applicationPort);
  for (const Case& c : cases) {
    const std::string path = "/datasnap/rest/TServerMethods1/" + c.method;
    const auto result = c.chunked
                            ? client.Post(
                                  path,
                                  [&](std::size_t offset, httplib::DataSink& sink) {
                                    // The upload sends at most 64 KiB from offset. A body of 100
                                    // KiB and a few bytes goes as 64 KiB and then the rest. The
                                    // next call finds nothing left and ends the stream with
                                    // done().
                                    const std::size_t piece = std::min<std::size_t>(64 * kKiB, c.body.size() - offset);
                                    if (piece == 0) sink.done();
                                    // A failed write returns false and cuts the upload short. The
                                    // case still expects the refusal to be read as an answer.
                                    return piece == 0 || sink.write(c.body.data() + offset, piece);
                                  },
                                  "application/json")
                            : client.Post(path, c.body, "application/json");
    ASSERT_TRUE(result) << c.name << ": " << httplib::to_string(result.error());
    EXPECT_EQ(result->status, c.status) << c.name;
    if (c.messagePart != nullptr) {
      EXPECT_NE(ErrorText(result->body).find(c.messagePart), std::string::npos) << c.name << ": " << result->body;
    }
    // A new connection after every case shows that the server is still serving after a refused or
    // a chunked body.
    EXPECT_TRUE(Call("EchoString", R"({"_parameters":["ping"]})")) << "still serving after " << c.name;
  }
}

TEST_F(ServersOnEmptyDatabase, TurkishTextTravelsIntact) {
  // Reversing "abc" to "cba" shows that the reply comes from the method and is not a copy of the
  // input.
  const auto result = Call("ReverseString", R"({"_parameters":["abc"]})");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->body, R"({"result":["cba"]})");
  // Escaped quotes and the backslash must come back escaped, the slash as it was sent, and the
  // Turkish letters as the same UTF-8 bytes.
  const auto echo = Call("EchoString", R"({"_parameters":["ŞİŞLİ \"ığüçö\" \\ /"]})");
  ASSERT_TRUE(echo);
  EXPECT_EQ(echo->body, R"({"result":["ŞİŞLİ \"ığüçö\" \\ /"]})");
}

TEST_F(ServersOnEmptyDatabase, WebServerServesOnlyItsOwnPaths) {
  httplib::Client client("127.0.0.1", webPort);
  struct Case {
    std::string path;
    int status;
    std::string contentType;
  };
  // Traversal paths, raw or percent-encoded, and source-tree paths all get 404. The setup program
  // gets 404 too, because none is configured in this fixture.
  const std::vector<Case> cases = {
      {"/resimgoster.ashx?id=101", 200, "image/jpeg"},
      {"/resimgoster.ashx?id=102", 404, ""},
      {"/resimgoster.ashx?id=abc", 404, ""},
      {"/resimgoster.ashx", 404, ""},
      {"/iletisim.html", 200, "text/html; charset=utf-8"},
      {"/formmailgonder.aspx?carino=0&kullanici=%20&id=ZV-1", 200, "text/html; charset=utf-8"},
      {"/pelikart2.html?carino=1042&sube=MERKEZ&firmasi=A%26B%20OTOMOT%C4%B0V&bakiye=1.250%2C50", 200,
       "text/html; charset=utf-8"},
      {"/exe/ZorvatOtoSetup.exe", 404, ""},
      {"/../../../etc/passwd", 404, ""},
      {"/exe/../../../../etc/passwd", 404, ""},
      {"/%2e%2e/%2e%2e/etc/passwd", 404, ""},
      {"/server/main.cpp", 404, ""},
  };
  for (const Case& c : cases) {
    const auto result = client.Get(c.path);
    ASSERT_TRUE(result) << c.path;
    EXPECT_EQ(result->status, c.status) << c.path;
    if (!c.contentType.empty()) {
      EXPECT_EQ(result->get_header_value("Content-Type"), c.contentType) << c.path;
    }
    // No answer may hold a passwd file's "root:" line, whatever its status.
    EXPECT_EQ(result->body.find("root:"), std::string::npos) << c.path;
  }
  const auto picture = client.Get("/resimgoster.ashx?id=101");
  EXPECT_EQ(picture->body, std::string("\xFF\xD8\xFF\xD9"));
  // A script tag passed in firmasi must come back HTML-escaped and never as live markup.
  const auto payment = client.Get("/pelikart2.html?firmasi=%3Cscript%3Ealert(1)%3C%2Fscript%3E&carino=1");
  EXPECT_EQ(payment->body.find("<script>"), std::string::npos);
  EXPECT_NE(payment->body.find("&lt;script&gt;"), std::string::npos);
  const auto ip = client.Get("/ip");
  // /ip answers with the caller's address as plain text.
  EXPECT_EQ(ip->body, "127.0.0.1");
}

TEST_F(ServersOnEmptyDatabase, PostedAccessRequestIsStored) {
  httplib::Client client("127.0.0.1", webPort);
  // httplib sends these params form-encoded. The stored field text holds them as name=value, which
  // the find of "firma=" checks.
  const auto result = client.Post("/formmailgonder.aspx",
                                  httplib::Params{{"id", "ZV-9"}, {"firma", "ÖZ GÜNEŞ OTO"}, {"telefon", "0212"}});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  // A second handle opened after the post reads what the web server wrote to the same file.
  Database db(settings.databasePath);
  Statement& stored = db.Prepare("SELECT bilgisayar_id, alanlar FROM erisim_istegi");
  ASSERT_TRUE(stored.Step());
  EXPECT_EQ(stored.Text(0), "ZV-9");
  EXPECT_NE(std::string(stored.Text(1)).find("firma=ÖZ GÜNEŞ OTO"), std::string::npos);
}

TEST_F(ServersOnEmptyDatabase, SetupProgramIsServedWhenConfigured) {
  // The setup program is named after the database file, so it sits in the temp directory. It is
  // removed at the end.
  const std::string setup = settings.databasePath + ".exe";
  {
    std::ofstream file(setup, std::ios::binary);
    file << "MZ kurulum";
  }
  // This is set after both servers are already listening, and the request below expects the web
  // server to serve the new file.
  settings.setupProgram = setup;
  httplib::Client client("127.0.0.1", webPort);
  const auto result = client.Get("/exe/ZorvatOtoSetup.exe");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->body, "MZ kurulum");
  std::filesystem::remove(setup);
}

}  // namespace
}  // namespace zorvat::server
