#include "base/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "tests/support/temp_folder.h"
#include "tests/support/test_certificates.h"
#include "tests/support/tls_web_server.h"

namespace zorvat {
namespace {

TEST(WithScheme, ABareHostIsPlainAndANamedSchemeStays) {
  EXPECT_EQ(WithScheme("127.0.0.1:8080"), "http://127.0.0.1:8080");
  EXPECT_EQ(WithScheme("www.example.com.tr"), "http://www.example.com.tr");
  EXPECT_EQ(WithScheme("https://b2b.example.com.tr"), "https://b2b.example.com.tr");
  EXPECT_EQ(WithScheme("http://10.0.0.5:8080"), "http://10.0.0.5:8080");
}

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
  test::TestCa trusted{folder.path(), "Guvenilir Kok"};
  test::TestCa stranger{folder.path(), "Yabanci Kok"};
};

TEST_F(OpenHttpClientTest, TrustsTheNamedCaFile) {
  test::TlsWebServer server(trusted.IssueServerCertificate("web"));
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
    EXPECT_NE(CauseText(reply.error()).find("sertifikası doğrulanamadı"), std::string::npos) << c.name;
  }
}

TEST(OpenHttpClient, AnUnknownSchemeGivesNone) { EXPECT_EQ(OpenHttpClient("ftp://127.0.0.1:21"), nullptr); }

}  // namespace
}  // namespace zorvat
