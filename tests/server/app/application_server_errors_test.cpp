// Malformed requests get the protocol's error answers, on both ports, and the server keeps
// serving; failures of the server's own reach the caller without their cause; the web
// paths store and serve what they should and nothing more.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <random>
#include <simdjson.h>
#include <thread>
#include <unistd.h>

#include "protocol/session_headers.h"
#include "server/app/application_server.h"
#include "server/app/internal_error.h"
#include "server/app/web_server.h"
#include "server/methods/methods.h"
#include "server/methods/sessions.h"
#include "server/store/database.h"
#include "server/store/schema.h"
#include "tests/support/temp_folder.h"

namespace zorvat::server {
namespace {

// One representative on the computer "x" with a session in the new database, so calls
// reach the decoding of their bodies; the session's token.
std::string RepresentativeWithASession(Database& db) {
  // The two inserts go through one Execute call, separated by a semicolon; the kullanici row ties
  // computer "x" to satici 1 with an empty sifre, so user 1 exists for OpenSession.
  db.Execute(
      "INSERT INTO satici(satici_no, adi) VALUES(1, 'Deneme Satıcı');"
      "INSERT INTO kullanici(sirano, bilgisayar_id, adi, sifre, tur, satici_no) VALUES(1, 'x', 'DENEME', '', 1, 1)");
  return OpenSession(db, 1, "127.0.0.1");
}

// Both servers on free ports over an empty database.
class ServersOnEmptyDatabase : public ::testing::Test {
 protected:
  ServersOnEmptyDatabase() {
    // The file name carries the process id, so two test processes running at once do not share a
    // database; the remove clears any file left under the same name by an earlier run.
    settings.databasePath =
        (std::filesystem::temp_directory_path() / ("zorvat-protokol-" + std::to_string(::getpid()) + ".db")).string();
    std::filesystem::remove(settings.databasePath);
    {
      // The inner block closes this connection before the servers start and open the file
      // themselves.
      Database db(settings.databasePath, true);
      CreateSchema(db);
      // Row 101 with these four bytes is what the web test expects back for id=101.
      db.Prepare("INSERT INTO stok_resim(stokno, icerik_turu, veri) VALUES(101, 'image/jpeg', x'FFD8FFD9')").Run();
      session = RepresentativeWithASession(db);
    }
    // Port 0 lets the system pick a free port, and Bind returns the one it got; a failed bind
    // returns -1, as the port-in-use test checks.
    applicationPort = application.Bind("127.0.0.1", 0);
    webPort = web.Bind("127.0.0.1", 0);
    // Listen blocks, so each server runs on its own thread; both lambdas capture this, so the
    // fixture must outlive the threads, which the destructor ensures by joining them.
    applicationThread = std::thread([this] { application.Listen(); });
    webThread = std::thread([this] { web.Listen(); });
    // Stop before the listen loops run would leave them running: wait until both answer.
    while (!Call("EchoString", R"({"_parameters":["ping"]})"))
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    while (!httplib::Client("127.0.0.1", webPort).Get("/ip")) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Stop comes before join, since join would otherwise wait on a Listen that never returns; the
  // database file is removed only after both threads have ended.
  ~ServersOnEmptyDatabase() override {
    application.Stop();
    web.Stop();
    applicationThread.join();
    webThread.join();
    std::filesystem::remove(settings.databasePath);
  }

  // Each call opens a new client and posts with the fixture's session cookie; a connection failure
  // yields an empty Result, which the setup loop relies on to wait until the server answers.
  httplib::Result Call(const std::string& method, const std::string& body) {
    httplib::Client client("127.0.0.1", applicationPort);
    return client.Post("/datasnap/rest/TServerMethods1/" + method, {{"Cookie", SessionCookieHeader(session)}}, body,
                       "application/json");
  }

  // Settings and methods are declared before the servers built from them, because members are
  // constructed in declaration order; the setup program test changes settings after the servers
  // start and expects the web server to see the change.
  Settings settings;
  std::string session;
  MethodRegistry methods = AllMethods();
  ApplicationServer application{settings, methods};
  WebServer web{settings};
  int applicationPort = 0;
  int webPort = 0;
  std::thread applicationThread;
  std::thread webThread;
};

// Finding every published name and matching the counts together keep the registry and the
// published list the same size, so a handler under an unlisted name fails the test.
TEST(MethodRegistryTest, EveryPublishedMethodHasAHandler) {
  const MethodRegistry registry = AllMethods();
  for (const MethodDecl& method : RemoteMethods()) {
    EXPECT_NE(registry.Find(method.name), nullptr) << method.name;
  }
  EXPECT_EQ(registry.Names().size(), RemoteMethods().size());
}

// The simdjson chain yields an error when the body is not JSON, not an object, or lacks a string
// "error" member; any of these returns a placeholder carrying the body, so a failed expectation
// shows what actually came back.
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
  // Worked values: EchoString takes one parameter, so [] and ["a","b"] report 0 and 2 sent;
  // 2147483648 is one past the 32-bit signed maximum; 1e999 is beyond double range, so the JSON
  // reader itself refuses it; method names are matched case-sensitively, so echostring is 404.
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
  for (const Case& c : cases) {
    const auto result = Call(c.method, c.body);
    // ASSERT stops the test at the first case whose connection failed, since the status check
    // would read an empty result.
    ASSERT_TRUE(result) << c.name;
    EXPECT_EQ(result->status, c.status) << c.name;
    EXPECT_NE(ErrorText(result->body).find(c.messagePart), std::string::npos)
        << c.name << ": " << ErrorText(result->body);
  }
  // Still serving.
  const auto echo = Call("EchoString", R"({"_parameters":["ping"]})");
  ASSERT_TRUE(echo);
  // The exact body shows a successful answer wraps the returned value in a "result" list.
  EXPECT_EQ(echo->body, R"({"result":["ping"]})");
}

TEST_F(ServersOnEmptyDatabase, APortInUseIsRefusedNotShared) {
  ApplicationServer second(settings, methods);
  // A second server asking for a port the running one holds must get -1 instead of listening on it
  // too, on both kinds of server.
  EXPECT_EQ(second.Bind("127.0.0.1", applicationPort), -1);
  WebServer secondWeb(settings);
  EXPECT_EQ(secondWeb.Bind("127.0.0.1", webPort), -1);
}

// {"_parameters":[...]} of `count` texts, the last one `size` bytes long.
std::string TextsWithALongLast(int count, std::size_t size) {
  // Example: count 3 and size 2 give {"_parameters":["x","x","xx"]}.
  std::string body = R"({"_parameters":[)";
  for (int i = 1; i < count; ++i) body += R"("x",)";
  return body + '"' + std::string(size, 'x') + R"("]})";
}

// An order pad list of the representative of the session: `lines` codes of 100 letters.
std::string OrderPadList(int lines) {
  std::string codes;
  // The backslash-n is two characters in the JSON text, decoded to a newline, so each line costs
  // 102 body bytes: 1000 lines make about 102,000 bytes, under 256 KiB (262,144), and 3000 make
  // about 306,000, over it.
  for (int i = 0; i < lines; ++i) codes += std::string(100, 'x') + "\\n";
  // FSirano 1 names the user the session belongs to.
  return R"({"_parameters":[{"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FSirano":1}},")" + codes + R"("]})";
}

// Each method takes a body as large as its largest honest call; a body over that is refused
// with 413 as it comes in, whether its length is announced or it comes in chunks, and the
// sender still reads the refusal.
TEST_F(ServersOnEmptyDatabase, BodiesAreHeldToTheirMethodsLimitChunkedOrNot) {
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
  // Worked limits: 40 KiB fits EchoString's 64 KiB even in chunks, 100 KiB does not; bodies of 17
  // and 30 MiB still report EchoString's 64 KiB; sixteen short texts plus 600 KiB fit the mail
  // method's 1 MiB, while 1.5 MiB in chunks is refused.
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
      {"the order pad's longest list", "HizliSiparisCoz", OrderPadList(1000), false, 200, nullptr},
      {"an order pad list over its limit", "HizliSiparisCoz", OrderPadList(3000), false, 413,
       "HizliSiparisCoz için 256 KiB"},
  };
  // One client serves every case; after each case, Call checks on its own connection that the
  // server still answers.
  httplib::Client client("127.0.0.1", applicationPort);
  const httplib::Headers cookie = {{"Cookie", SessionCookieHeader(session)}};
  for (const Case& c : cases) {
    const std::string path = "/datasnap/rest/TServerMethods1/" + c.method;
    // A content provider without a length makes httplib send the body chunked; the other branch
    // announces the length up front.
    const auto result = c.chunked
                            ? client.Post(
                                  path, cookie,
                                  [&](std::size_t offset, httplib::DataSink& sink) {
                                    // Offset counts bytes already sent, so each piece is 64 KiB or
                                    // whatever remains; at zero the sink is closed, and a failed
                                    // write returns false, ending the upload when the server has
                                    // stopped reading.
                                    const std::size_t piece = std::min<std::size_t>(64 * kKiB, c.body.size() - offset);
                                    if (piece == 0) sink.done();
                                    return piece == 0 || sink.write(c.body.data() + offset, piece);
                                  },
                                  "application/json")
                            : client.Post(path, cookie, c.body, "application/json");
    // Even a refusal sent mid-upload must reach the sender as a response; otherwise the transport
    // error is printed.
    ASSERT_TRUE(result) << c.name << ": " << httplib::to_string(result.error());
    EXPECT_EQ(result->status, c.status) << c.name;
    // Accepted cases carry nullptr and their body is not checked.
    if (c.messagePart != nullptr) {
      EXPECT_NE(ErrorText(result->body).find(c.messagePart), std::string::npos) << c.name << ": " << result->body;
    }
    EXPECT_TRUE(Call("EchoString", R"({"_parameters":["ping"]})")) << "still serving after " << c.name;
  }
}

// Reversing must work on characters rather than bytes: "ŞİŞLİ ığ" reversed letter by letter gives
// "ğı İLŞİŞ", and the echo returns escaped quotes and backslashes escaped again, with the slash
// left as it was.
TEST_F(ServersOnEmptyDatabase, TurkishTextTravelsIntact) {
  const auto result = Call("ReverseString", R"({"_parameters":["abc"]})");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->body, R"({"result":["cba"]})");
  const auto reversed = Call("ReverseString", R"({"_parameters":["ŞİŞLİ ığ"]})");
  ASSERT_TRUE(reversed);
  EXPECT_EQ(reversed->body, R"({"result":["ğı İLŞİŞ"]})");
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
  // Only the listed pages and stored picture ids answer; an unknown or non-numeric id and a
  // missing id get 404, the setup program is 404 because the fixture configures none, and plain or
  // percent-encoded climbs out of the served folder all get 404.
  const std::vector<Case> cases = {
      {"/resimgoster.ashx?id=101", 200, "image/jpeg"},
      {"/resimgoster.ashx?id=102", 404, ""},
      {"/resimgoster.ashx?id=abc", 404, ""},
      {"/resimgoster.ashx", 404, ""},
      {"/", 200, "text/html; charset=utf-8"},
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
    // Whatever the status, no answer may contain text of the system password file.
    EXPECT_EQ(result->body.find("root:"), std::string::npos) << c.path;
  }
  const auto picture = client.Get("/resimgoster.ashx?id=101");
  // The picture comes back byte for byte as stored in row 101.
  EXPECT_EQ(picture->body, std::string("\xFF\xD8\xFF\xD9"));
  // The firmasi value decodes to a script tag; the page must show it HTML-escaped, never as
  // markup.
  const auto payment = client.Get("/pelikart2.html?firmasi=%3Cscript%3Ealert(1)%3C%2Fscript%3E&carino=1");
  EXPECT_EQ(payment->body.find("<script>"), std::string::npos);
  EXPECT_NE(payment->body.find("&lt;script&gt;"), std::string::npos);
  const auto ip = client.Get("/ip");
  // The /ip page answers with the caller's address as its whole body.
  EXPECT_EQ(ip->body, "127.0.0.1");
}

// What the posts of the request form leave in the table: the form's fields one per line, and
// never a line a caller forged.
TEST_F(ServersOnEmptyDatabase, PostedAccessRequestStoresTheFormsFieldsOnePerLine) {
  struct Case {
    const char* name;
    httplib::Params fields;
    int status;
    const char* stored;  // nullptr: nothing stored
  };
  // Worked storage: the five form fields are stored in a fixed order, one "name=value" line each,
  // empty when not posted; in the note a line feed and a carriage return each become backslash-n,
  // a CR LF pair only one, and a backslash is doubled; a line break in any one-line field or the
  // id refuses the post with 400; only the first firma counts and unknown names are dropped.
  const std::vector<Case> cases = {
      {"the form as a browser posts it",
       {{"id", "ZV-9"}, {"firma", "ÖZ GÜNEŞ OTO"}, {"telefon", "0212"}, {"not", "Sabah\r\narayın"}},
       200,
       "firma=ÖZ GÜNEŞ OTO\nyetkili=\ntelefon=0212\neposta=\nnot=Sabah\\narayın\n"},
      {"a line forged into a one-line field", {{"id", "ZV-9"}, {"firma", "ACME\nyetkili=SAHTE"}}, 400, nullptr},
      {"a carriage return in a one-line field", {{"id", "ZV-9"}, {"telefon", "0212\r"}}, 400, nullptr},
      {"a line break in the computer ID", {{"id", "ZV-9\r\nfirma=SAHTE"}, {"firma", "ACME"}}, 400, nullptr},
      {"a note that looks like fields",
       {{"id", "ZV-9"}, {"not", "a\nyetkili=SAHTE\rb\\n"}},
       200,
       "firma=\nyetkili=\ntelefon=\neposta=\nnot=a\\nyetkili=SAHTE\\nb\\\\n\n"},
      {"fields the form does not have, and a repeat",
       {{"id", "ZV-9"}, {"firma", "ACME"}, {"firma", "SAHTE"}, {"onay", "evet"}, {"firma\nonay", "evet"}},
       200,
       "firma=ACME\nyetkili=\ntelefon=\neposta=\nnot=\n"},
  };
  httplib::Client client("127.0.0.1", webPort);
  Database db(settings.databasePath);
  for (const Case& c : cases) {
    // Emptying the table before each case leaves at most the row that case stored.
    db.Execute("DELETE FROM erisim_istegi");
    const auto result = client.Post("/formmailgonder.aspx", c.fields);
    ASSERT_TRUE(result) << c.name;
    EXPECT_EQ(result->status, c.status) << c.name;
    Statement& stored = db.Prepare("SELECT bilgisayar_id, alanlar FROM erisim_istegi");
    if (c.stored == nullptr) {
      EXPECT_FALSE(stored.Step()) << c.name;
    } else {
      ASSERT_TRUE(stored.Step()) << c.name;
      EXPECT_EQ(stored.Text(0), "ZV-9") << c.name;
      EXPECT_EQ(stored.Text(1), c.stored) << c.name;
    }
    // The statement is reset after its row is read, the pattern the count lambda below follows
    // too.
    stored.Reset();
  }
}

// The request form is open to anyone: a computer whose requests wait gets no fourth one
// kept, posts from one address stop after five (refused ones among them), and each refusal is a Turkish page that says
// why; nothing of a refused post is stored.
TEST_F(ServersOnEmptyDatabase, AccessRequestsAreThrottledPerAddressAndCappedPerComputer) {
  struct Post {
    const char* computer;
    int status;
    const char* says;
  };
  constexpr const char* kWaits = "değerlendirilmeyi bekliyor";
  constexpr const char* kTooMany = "çok sayıda istek gönderildi";
  // Three posts for ZV-1 are kept and the fourth gets 429 because three wait; ZV-2 is the fifth
  // post and is kept; the sixth and seventh from the same address get 429 for too many posts,
  // leaving four rows.
  const std::vector<Post> posts = {
      {"ZV-1", 200, "İsteğiniz alındı"}, {"ZV-1", 200, "İsteğiniz alındı"}, {"ZV-1", 200, "İsteğiniz alındı"},
      {"ZV-1", 429, kWaits},             {"ZV-2", 200, "İsteğiniz alındı"}, {"ZV-3", 429, kTooMany},
      {"ZV-4", 429, kTooMany},
  };
  httplib::Client client("127.0.0.1", webPort);
  for (std::size_t i = 0; i < posts.size(); ++i) {
    // Each failure is tagged with the index of the post that caused it.
    SCOPED_TRACE(i);
    const auto result = client.Post("/formmailgonder.aspx", httplib::Params{{"id", posts[i].computer}, {"firma", "A"}});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, posts[i].status);
    EXPECT_NE(result->body.find(posts[i].says), std::string::npos) << result->body;
  }
  Database db(settings.databasePath);
  Statement& stored = db.Prepare("SELECT count(*) FROM erisim_istegi");
  stored.Step();
  EXPECT_EQ(stored.Int(0), 4);
  stored.Reset();
}

// The setup program goes out exactly, whole or the one plain range a resumed download asks
// for, in more pieces than one; several ranges get the whole file, never an answer of many
// parts; without a readable file there is none.
TEST_F(ServersOnEmptyDatabase, SetupProgramIsServedWhenConfigured) {
  test::TemporaryFolder folder;
  // 307,207 bytes from a fixed seed: every run serves the same content, and random bytes, unlike
  // zeros, show any misplaced offset as a difference.
  std::string bytes(300 * 1024 + 7, '\0');
  std::mt19937 random(7);
  for (char& byte : bytes) byte = static_cast<char>(random());
  settings.setupProgram = folder.Write("ZorvatOtoSetup.exe", bytes).string();
  httplib::Client client("127.0.0.1", webPort);
  const std::string size = std::to_string(bytes.size());
  struct Case {
    const char* name;
    httplib::Headers headers;
    int status;
    std::string body;
    std::string contentRange;
  };
  const std::vector<Case> cases = {
      {"whole", {}, 200, bytes, ""},
      {"the rest from an offset",
       {{"Range", "bytes=100000-"}},
       206,
       bytes.substr(100000),
       "bytes 100000-" + std::to_string(bytes.size() - 1) + "/" + size},
      {"a piece", {{"Range", "bytes=10-19"}}, 206, bytes.substr(10, 10), "bytes 10-19/" + size},
      {"the last bytes", {{"Range", "bytes=-5"}}, 206, bytes.substr(bytes.size() - 5), ""},
      {"a piece past the end, cut there", {{"Range", "bytes=307200-999999"}}, 206, bytes.substr(307200), ""},
      {"several pieces", {{"Range", "bytes=0-9,20-29"}}, 200, bytes, ""},
      {"a piece of another version", {{"Range", "bytes=10-19"}, {"If-Range", "\"eski\""}}, 200, bytes, ""},
      {"a piece of another unit", {{"Range", "satir=1-2"}}, 200, bytes, ""},
      {"a piece beyond the end", {{"Range", "bytes=400000-"}}, 416, "", "bytes */" + size},
  };
  for (const Case& c : cases) {
    const auto result = client.Get("/exe/ZorvatOtoSetup.exe", c.headers);
    ASSERT_TRUE(result) << c.name;
    EXPECT_EQ(result->status, c.status) << c.name;
    if (c.status == 416) {
      EXPECT_EQ(result->get_header_value("Content-Type"), "text/html; charset=utf-8") << c.name;
    } else {
      EXPECT_EQ(result->get_header_value("Content-Type"), "application/octet-stream") << c.name;
      // Comparing with EXPECT_TRUE keeps a failure from printing 300 KiB of bytes.
      EXPECT_TRUE(result->body == c.body) << c.name << ": the served bytes differ from the file's";
    }
    if (!c.contentRange.empty()) {
      EXPECT_EQ(result->get_header_value("Content-Range"), c.contentRange) << c.name;
    }
  }
  // HEAD reports the full size without sending the file.
  const auto head = client.Head("/exe/ZorvatOtoSetup.exe");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->get_header_value("Content-Length"), size);

  // A missing file and an existing folder both give 404: neither is a readable file.
  for (const std::filesystem::path& missing : {folder.path() / "yok.exe", folder.path()}) {
    settings.setupProgram = missing.string();
    const auto result = client.Get("/exe/ZorvatOtoSetup.exe");
    ASSERT_TRUE(result) << missing;
    EXPECT_EQ(result->status, 404) << missing;
  }
}

// A failure of the database reaches the caller as the bare fact, on both ports; the operator
// reads the cause.
TEST_F(ServersOnEmptyDatabase, DatabaseFailureShowsTheCallerNoCause) {
  {
    Database db(settings.databasePath);
    // Dropping the tables after the servers started makes the next TeslimVer call and form post
    // fail inside the database; the block closes this connection first.
    db.Execute("DROP TABLE teslim_durumu; DROP TABLE erisim_istegi;");
  }
  // Standard error is captured around both requests so the logged causes can be checked.
  testing::internal::CaptureStderr();
  const auto call = Call("TeslimVer", R"({"_parameters":[]})");
  const auto post = httplib::Client("127.0.0.1", webPort).Post("/formmailgonder.aspx", httplib::Params{{"id", "ZV-9"}});
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(call);
  EXPECT_EQ(call->status, 500);
  // The caller gets only the fixed internal error text.
  EXPECT_EQ(ErrorText(call->body), kInternalErrorText);
  ASSERT_TRUE(post);
  EXPECT_EQ(post->status, 500);
  // The web page escapes the text, so it is searched in its escaped form, and the table name must
  // not appear in it.
  EXPECT_NE(post->body.find(HtmlEscape(kInternalErrorText)), std::string::npos) << post->body;
  EXPECT_EQ(post->body.find("erisim_istegi"), std::string::npos) << post->body;
  // Whether preparing or running the statement finds the table gone depends on what the
  // worker's connection read before: the log holds SQLite's own words either way.
  EXPECT_NE(log.find("zorvatoto-server: TeslimVer: "), std::string::npos) << log;
  EXPECT_NE(log.find("no such table: teslim_durumu\n"), std::string::npos) << log;
  EXPECT_NE(log.find("zorvatoto-server: web /formmailgonder.aspx: "), std::string::npos) << log;
  EXPECT_NE(log.find("no such table: erisim_istegi"), std::string::npos) << log;
}

// Only a method's deliberate refusal and a rejected request carry their own text; anything
// else a handler throws is logged with the method and answered with the bare fact.
TEST(ApplicationServerFailures, OnlyDeliberateErrorsReachTheCaller) {
  test::TemporaryFolder folder;
  Settings settings;
  settings.databasePath = (folder.path() / "sunucu.db").string();
  std::string session;
  {
    // This test calls Handle directly, without sockets, with handlers that each fail in a
    // different way.
    Database db(settings.databasePath, /*create=*/true);
    CreateSchema(db);
    // Here session holds the whole cookie header value, passed as the request's last field.
    session = SessionCookieHeader(RepresentativeWithASession(db));
  }
  MethodRegistry methods;
  // Preparing a query on a missing column throws from the database layer; only the log gets its
  // message.
  methods.Add("EchoString", [](MethodContext& call) { call.Db().Prepare("SELECT eksik_sutun FROM siparis"); });
  // A MethodError is a deliberate refusal: its own text reaches the caller with status 500, and
  // nothing is logged.
  methods.Add("ReverseString", [](MethodContext&) { throw MethodError("Bu cari hesapta işlem yetkiniz yok !"); });
  methods.Add("TeslimVer", [](MethodContext&) { throw std::logic_error("TeslimVer 1 değer yerine 0 değer yazdı"); });
  // Throwing an int, which is no exception object, is logged with a fixed text.
  methods.Add("KargoVer", [](MethodContext&) { throw 42; });
  ApplicationServer server(settings, methods);
  struct Case {
    const char* method;
    const char* body;
    int status;
    std::string_view error;
    const char* logged;  // nullptr: nothing logged
  };
  // The last case is a decoding refusal: 400 with its own text and no log.
  const Case cases[] = {
      {"EchoString", R"({"_parameters":["x"]})", 500, kInternalErrorText,
       "zorvatoto-server: EchoString: Sorgu hazırlanamadı: no such column: eksik_sutun\n"},
      {"ReverseString", R"({"_parameters":["x"]})", 500, "Bu cari hesapta işlem yetkiniz yok !", nullptr},
      {"TeslimVer", R"({"_parameters":[]})", 500, kInternalErrorText,
       "zorvatoto-server: TeslimVer: TeslimVer 1 değer yerine 0 değer yazdı\n"},
      {"KargoVer", R"({"_parameters":[]})", 500, kInternalErrorText,
       "zorvatoto-server: KargoVer: bilinmeyen bir istisna\n"},
      {"EchoString", R"({"_parameters":[]})", 400, "EchoString 1 parametre alır, 0 gönderildi", nullptr},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    const Reply reply = server.Handle({c.method, c.body, "127.0.0.1", "", session});
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reply.status, c.status) << c.method;
    EXPECT_EQ(ErrorText(reply.body), c.error) << c.method;
    // The whole captured log must equal the expected line, so exactly one line or nothing is
    // written.
    EXPECT_EQ(log, c.logged ? c.logged : "") << c.method;
  }
}

// A method that only reads sees the database as it was at its first read: a change another
// connection commits in between does not show in its later reads.
TEST(ApplicationServerSnapshots, AReadingMethodSeesOneSnapshot) {
  test::TemporaryFolder folder;
  Settings settings;
  settings.databasePath = (folder.path() / "sunucu.db").string();
  std::string session;
  {
    Database db(settings.databasePath, /*create=*/true);
    CreateSchema(db);
    session = SessionCookieHeader(RepresentativeWithASession(db));
  }
  // The statement is reset after each read so the same Database can step it again.
  const auto count = [](Database& db) {
    Statement& query = db.Prepare("SELECT count(*) FROM acilis_reklam");
    query.Step();
    const std::int64_t rows = query.Int(0);
    query.Reset();
    return rows;
  };
  MethodRegistry methods;
  // The handler counts, lets a second connection insert and commit, then counts again; a
  // difference of 0 means both reads saw one snapshot.
  methods.Add("AcilisReklamAdet", [&](MethodContext& call) {
    const std::int64_t before = count(call.Db());
    Database other(settings.databasePath);
    other.Execute("INSERT INTO acilis_reklam(baslik) VALUES('araya giren')");
    call.ReturnInteger(static_cast<std::int32_t>(count(call.Db()) - before));
  });
  ApplicationServer server(settings, methods);
  const Reply reply = server.Handle({"AcilisReklamAdet", R"({"_parameters":[]})", "127.0.0.1", "", session});
  EXPECT_EQ(reply.status, 200) << reply.body;
  // The result 0 shows the second count missed the committed row.
  EXPECT_EQ(reply.body, R"({"result":[0]})");
  Database db(settings.databasePath);
  // A fresh connection sees one row, so the insert was committed and only hidden from the running
  // method.
  EXPECT_EQ(count(db), 1) << "the other connection's change was committed";
}

}  // namespace
}  // namespace zorvat::server
