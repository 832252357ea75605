// The connection over TLS: with the host given as "https://host" it opens and calls methods
// on a server whose certificate its CA file vouches for, and so does a copy of it; a
// certificate it cannot verify is refused with a message that names that cause.
#include <gtest/gtest.h>

#include "net/connection.h"
#include "net/proxim.h"
#include "protocol/errors.h"
#include "protocol/session_record.h"
#include "protocol/table_codec.h"
#include "tests/server/server_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_certificates.h"

namespace zorvat {
namespace {

class ConnectionOverTls : public testing::Test {
 protected:
  ConnectionParams ParamsTrusting(const std::string& caFile) const {
    ConnectionParams params;
    params.HostName = "https://127.0.0.1";
    params.Port = std::to_string(server.Port());
    params.caFile = caFile;
    return params;
  }

  test::TemporaryFolder folder;
  test::TestCa dealersCa{folder.path(), "Bayi Kok"};
  test::TestCa strangersCa{folder.path(), "Yabanci Kok"};
  test::TlsFilePair serverFiles = dealersCa.IssueServerCertificate("uygulama");
  test::ServerFixture server{300, {serverFiles.certificate, serverFiles.key}, dealersCa.CertificateFile()};
};

TEST_F(ConnectionOverTls, OpensAndCallsMethodsAndSoDoesACopy) {
  Connection connection(ParamsTrusting(dealersCa.CertificateFile()));
  connection.Open();
  TServerMethods1Client proxy(&connection);
  EXPECT_EQ(proxy.EchoString("ŞİŞLİ ığüçö"), "ŞİŞLİ ığüçö");
  EXPECT_TRUE(proxy.BuyukGetir("DEMO-AHMET")->Varmi());

  const std::unique_ptr<Connection> copy = connection.Clone();
  copy->Open();
  TServerMethods1Client copysProxy(copy.get());
  EXPECT_EQ(copysProxy.EchoString("kopya"), "kopya");
}

// The whole way of an order over TLS: the login with the typed name and password opens the
// session, a search finds parts, one goes to the basket and the order holds it.
TEST_F(ConnectionOverTls, LogsInSearchesAndOrders) {
  Connection connection(ParamsTrusting(dealersCa.CertificateFile()));
  connection.Open();
  connection.Params().session->SetCredentials("AHMET", "1234");
  TServerMethods1Client proxy(&connection);
  TSonucBilgisi bilgi;
  bilgi.Kopyala(*proxy.BuyukGetir("DEMO-AHMET"));
  ASSERT_EQ(bilgi.SIFRE(), "1234");
  EXPECT_FALSE(connection.Params().session->Cookie().empty());

  MemTable stok;
  AssignPacket(proxy.StokAraGetir("FREN", FreshCopy(bilgi)), stok);
  ASSERT_GT(stok.RecordCount(), 0u);
  const auto stokno = static_cast<std::int32_t>(stok.FieldByName("STOK_STOKNO").LargeIntAt(0));
  proxy.SepetHepsiniSil(FreshCopy(bilgi));
  EXPECT_EQ(proxy.SepetEkle2(FreshCopy(bilgi), bilgi.CARINO(), stokno, "", "", 2, 20, 0, 0, bilgi.Sirano(), 0, 0, 0, 0),
            1);
  EXPECT_TRUE(proxy.SiparisKaydet(FreshCopy(bilgi), bilgi.CARINO(), 2, 1, "TLS üzerinden", bilgi.Sirano(), 2));
  EXPECT_EQ(server.NumberFromTheDatabase("SELECT count(*) FROM siparis_satir ss JOIN siparis o USING (idno) "
                                         "WHERE o.aciklama = 'TLS üzerinden' AND ss.stokno = " +
                                         std::to_string(stokno)),
            1);
}

TEST_F(ConnectionOverTls, ACertificateItCannotVerifyIsRefusedWithAMessageThatSaysSo) {
  struct Case {
    const char* name;
    std::string caFile;
  };
  for (const Case& c : {Case{"another CA", strangersCa.CertificateFile()}, Case{"the system's store alone", ""}}) {
    Connection connection(ParamsTrusting(c.caFile));
    try {
      connection.Open();
      ADD_FAILURE() << c.name << ": opened";
    } catch (const TransportError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("https://127.0.0.1:" + std::to_string(server.Port())), std::string::npos) << message;
      EXPECT_NE(message.find("sunucunun sertifikası doğrulanamadı"), std::string::npos) << message;
    }
    EXPECT_FALSE(connection.Connected()) << c.name;
  }
}

}  // namespace
}  // namespace zorvat
