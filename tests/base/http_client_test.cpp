/*
 * Tests the HTTP helpers of base/http_client.h. It covers defaulting and splitting the URL scheme,
 * the certificate checks in OpenHttpClient against local TLS servers, and the byte and time caps
 * of PostWithinLimits. For the caps it uses a raw server that writes scripted pieces with a set
 * delay between them. The TLS fixture makes a temporary folder with two test CAs for each test,
 * and a new server is built for every case, so each case uses its own certificate.
 */
#include "base/http_client.h"

#include <chrono>
#include <gtest/gtest.h>
#include <httplib.h>

#include "tests/support/raw_answer_server.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_certificates.h"
#include "tests/support/tls_web_server.h"

namespace zorvat {
namespace {

// A text without a scheme is given http, never https, and a scheme that is written out is kept as
// it is.
TEST(WithScheme, ABareHostIsPlainAndANamedSchemeStays) {
  EXPECT_EQ(WithScheme("127.0.0.1:8080"), "http://127.0.0.1:8080");
  EXPECT_EQ(WithScheme("www.example.com.tr"), "http://www.example.com.tr");
  EXPECT_EQ(WithScheme("https://b2b.example.com.tr"), "https://b2b.example.com.tr");
  EXPECT_EQ(WithScheme("http://10.0.0.5:8080"), "http://10.0.0.5:8080");
}

// The server part keeps the scheme and the port, and the path keeps the query. When there is no
// path the path is '/', and a text without a scheme is split the same way.
TEST(SplitUrl, ServerAndPath) {
  struct Case {
    std::string url;
    std::string server;
    std::string path;
  };
  for (const Case& c : {Case{"https://host:8443/ip?x=1", "https://host:8443", "/ip?x=1"},
                        Case{"http://host/exe/a.exe", "http://host", "/exe/a.exe"},
                        Case{"http://host:8080", "http://host:8080", "/"}, Case{"host/ip", "host", "/ip"}}) {
    EXPECT_EQ(SplitUrl(c.url), std::make_pair(c.server, c.path)) << c.url;
  }
}

class OpenHttpClientTest : public testing::Test {
 protected:
  test::TemporaryFolder folder;
  // Both CAs are declared after folder because members are built in declaration order, and each CA
  // writes its files under folder's path.
  test::TestCa trusted{folder.path(), "Guvenilir Kok"};
  test::TestCa stranger{folder.path(), "Yabanci Kok"};
};

TEST_F(OpenHttpClientTest, TrustsTheNamedCaFile) {
  test::TlsWebServer server(trusted.IssueServerCertificate("web"));
  // The server's certificate comes from the trusted CA, so naming that CA's file is enough for the
  // client to verify it.
  const auto reply = OpenHttpClient(server.Address(), trusted.CertificateFile())->Get("/ip");
  ASSERT_TRUE(reply) << httplib::to_string(reply.error());
  EXPECT_EQ(reply->body, "127.0.0.1");
}

TEST_F(OpenHttpClientTest, RefusesACertificateItCannotVerify) {
  struct Case {
    const char* name;
    test::TlsFilePair serverFiles;
    std::string caFile;
  };
  // There are three ways verification must fail: a different issuer, an empty CA file that leaves
  // only the system store (which does not hold the test CA), and a certificate made out for
  // another host name.
  const std::vector<Case> cases = {
      {"another CA signed it", stranger.IssueServerCertificate("yabanci"), trusted.CertificateFile()},
      {"no CA file: the system's store alone", trusted.IssueServerCertificate("web"), ""},
      {"made for another host", trusted.IssueServerCertificate("baska", "DNS:b2b.example.com.tr"),
       trusted.CertificateFile()},
  };
  for (const Case& c : cases) {
    test::TlsWebServer server(c.serverFiles);
    const auto reply = OpenHttpClient(server.Address(), c.caFile)->Get("/ip");
    ASSERT_FALSE(reply) << c.name;
    EXPECT_EQ(reply.error(), httplib::Error::SSLServerVerification) << c.name;
    // CauseText turns the error code into the message the user sees. Each case must produce the
    // certificate-verification wording.
    EXPECT_NE(CauseText(reply.error()).find("sertifikası doğrulanamadı"), std::string::npos) << c.name;
  }
}

// An unsupported scheme gives a null pointer rather than a client.
TEST(OpenHttpClient, AnUnknownSchemeGivesNone) { EXPECT_EQ(OpenHttpClient("ftp://127.0.0.1:21"), nullptr); }

// Limits small enough for a test: a few kilobytes, a fraction of a second.
constexpr AnswerLimits kSmallLimits{4000, std::chrono::milliseconds(300)};

// Posts a fixed JSON body under kSmallLimits to whatever the raw server has been scripted to send.
// The result holds either the response or a non-empty failure text.
LimitedAnswer PostTo(const test::RawAnswerServer& server) {
  const auto client = OpenHttpClient(server.Address());
  return PostWithinLimits(*client, "/x", {}, R"({"_parameters":[]})", "application/json", kSmallLimits);
}

// Builds a server script: the first piece, usually the status line and headers, followed by count
// copies of each.
std::vector<std::string> Pieces(std::string first, std::size_t count, const std::string& each) {
  std::vector<std::string> pieces{std::move(first)};
  pieces.insert(pieces.end(), count, each);
  return pieces;
}

TEST(PostWithinLimits, AnAnswerUpToTheCapComesWhole) {
  // A body of exactly maxBytes must pass whole, so the cap includes its own limit.
  const std::string body(kSmallLimits.maxBytes, 'a');
  test::RawAnswerServer server({"HTTP/1.1 200 OK\r\nContent-Length: 4000\r\n\r\n", body}, std::chrono::milliseconds(0));
  const LimitedAnswer answer = PostTo(server);
  ASSERT_EQ(answer.failure, "");
  EXPECT_EQ(answer.response.status, 200);
  EXPECT_EQ(answer.response.body, body);
}

TEST(PostWithinLimits, AnAnswerOverTheCapIsCutHoweverItIsSent) {
  const std::string kilobyte(1000, 'a');
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
  };
  // Ten 1000-byte pieces go past the 4000-byte cap in every framing. The cases are an announced
  // length far above the cap, chunks whose size line matches the piece, a body read until the
  // connection closes, and an error status. The cap applies whatever the status.
  const std::vector<Case> cases = {
      {"announced length", Pieces("HTTP/1.1 200 OK\r\nContent-Length: 1000000000\r\n\r\n", 10, kilobyte)},
      {"chunked", Pieces("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", 10, "3e8\r\n" + kilobyte + "\r\n")},
      {"until the connection closes", Pieces("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", 10, kilobyte)},
      {"an error status", Pieces("HTTP/1.1 500 Hata\r\nContent-Length: 10000\r\n\r\n", 10, kilobyte)},
  };
  for (const Case& c : cases) {
    test::RawAnswerServer server(c.pieces, std::chrono::milliseconds(0));
    const LimitedAnswer answer = PostTo(server);
    EXPECT_EQ(answer.failure, "sunucunun yanıtı çok büyük (en çok 4000 bayt olabilir)") << c.name;
  }
}

TEST(PostWithinLimits, ATricklingAnswerEndsAtTheDeadline) {
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
  };
  // At 20 ms apart, the 200 pieces go far past the 300 ms in kSmallLimits. No single gap trips a
  // per-read time-out, so only an overall deadline can stop them, and both the header phase and
  // the body phase are covered.
  const std::vector<Case> cases = {
      {"headers", Pieces("HTTP/1.1 200 OK\r\n", 200, "X-Bekle: 1\r\n")},
      {"body", Pieces("HTTP/1.1 200 OK\r\nContent-Length: 200\r\n\r\n", 200, "a")},
  };
  for (const Case& c : cases) {
    // Each piece comes well inside the read time-out; all of them take four seconds.
    test::RawAnswerServer server(c.pieces, std::chrono::milliseconds(20));
    const LimitedAnswer answer = PostTo(server);
    EXPECT_NE(answer.failure.find("sunucu yanıtını zamanında tamamlamadı"), std::string::npos)
        << c.name << ": " << answer.failure;
  }
}

}  // namespace
}  // namespace zorvat
