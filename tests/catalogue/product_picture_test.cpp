// Product pictures: the server's JPEG of a stock item through ResimVer5 against the reference
// server and its failures.
#include "catalogue/product_picture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/connection.h"
#include "net/connection_check.h"
#include "server/app/internal_error.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The demonstration data has a picture for every third stock item from the first on.
constexpr std::int32_t kWithPicture = 1;
// The picture starts as kPrevious in every test, so a test can tell whether it was replaced.
constexpr std::int32_t kWithoutPicture = 2;
const std::string kPrevious = "önceki resim";

// Two uppercase digits per byte, high half first; byte 200 gives 200 >> 4 = 12, 'C', and 200 & 15
// = 8, '8', so "C8". This is the form SQL hex() returns, so the two can be compared as text.
std::string Hexadecimal(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char byteValue : bytes) {
    text += kDigits[byteValue >> 4];
    text += kDigits[byteValue & 15];
  }
  return text;
}

class ResimYukleTest : public testing::Test {
 protected:
  ResimYukleTest() : bagc(f.ConnectionParameters()) {
    f.RecordOf("DEMO-AHMET");
    Image1.SetBytes(kPrevious);
  }

  test::SessionFixture f;
  Connection bagc;
  PictureState Image1;
};

TEST_F(ResimYukleTest, TheServersJpegBecomesThePictureAndTheConnectionIsClosed) {
  ResimYukle(bagc, kWithPicture, Image1);
  ASSERT_GT(Image1.Bytes().size(), 100u);
  // Comparing the hex text checks that the picture is the stored blob byte for byte.
  EXPECT_EQ(Hexadecimal(Image1.Bytes()),
            f.Lines("SELECT hex(veri) FROM stok_resim WHERE stokno = " + std::to_string(kWithPicture)).at(0).at(0));
  // The connection is closed after each load, whether it succeeds or fails.
  EXPECT_FALSE(bagc.Connected());
  EXPECT_THAT(f.services.dialogs.plainMessages, IsEmpty());
}

TEST_F(ResimYukleTest, NoPictureLeavesThePictureAsItWasWithoutAWord) {
  // Two ways of having no picture: an item with none stored, and an empty blob.
  ResimYukle(bagc, kWithoutPicture, Image1);
  f.Sql("UPDATE stok_resim SET veri = X'' WHERE stokno = " + std::to_string(kWithPicture));
  ResimYukle(bagc, kWithPicture, Image1);
  EXPECT_EQ(Image1.Bytes(), kPrevious);
  EXPECT_THAT(f.services.dialogs.plainMessages, IsEmpty());
  EXPECT_THAT(f.services.dialogs.shownDialogs, IsEmpty());
  EXPECT_FALSE(bagc.Connected());
}

TEST_F(ResimYukleTest, ACutJpegAPngOrAServerErrorIsReportedByKindAndThePictureStays) {
  struct Sample {
    const char* sql;
    const char* mesaj;
  } const samples[] = {
      // A JPEG cut off on its way keeps its signature but is no picture.
      {"UPDATE stok_resim SET veri = substr(veri, 1, length(veri) / 2) WHERE stokno = 1",
       "EJPEG: Resim verisi geçerli bir JPEG değil"},
      {"UPDATE stok_resim SET veri = X'89504E470D0A1A0A0000000D49484452' WHERE stokno = 1",
       "EJPEG: Resim verisi geçerli bir JPEG değil"},
      {"DROP TABLE stok_resim", "ServerError: "},
  };
  // The statements build on one another, as nothing restores the data between samples. The last
  // one drops the table so the server call itself fails.
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.sql);
    // The messages are cleared per sample, so each check sees only that sample's message.
    f.services.dialogs.plainMessages.clear();
    f.Sql(sample.sql);
    ResimYukle(bagc, kWithPicture, Image1);
    // Each failure gives exactly one message, which starts with its kind.
    EXPECT_THAT(f.services.dialogs.plainMessages, ElementsAre(testing::StartsWith(sample.mesaj)));
    EXPECT_EQ(Image1.Bytes(), kPrevious);
    EXPECT_FALSE(bagc.Connected());
  }
  // The user reads that the server could not answer, never the database's own words.
  EXPECT_THAT(f.services.dialogs.plainMessages,
              ElementsAre(testing::AllOf(testing::HasSubstr(std::string(server::kInternalErrorText)),
                                         testing::Not(testing::HasSubstr("stok_resim")))));
}

TEST_F(ResimYukleTest, AServerThatCannotBeReachedShowsTheConnectionTestsMessage) {
  ConnectionParams closed = f.ConnectionParameters();
  closed.Port = std::to_string(test::FreePort());
  Connection none(closed);
  // The failure is reported through the connection check's dialog. The picture stays as it was.
  ResimYukle(none, kWithPicture, Image1);
  EXPECT_EQ(Image1.Bytes(), kPrevious);
  ASSERT_EQ(f.services.dialogs.shownDialogs.size(), 1u);
  EXPECT_EQ(f.services.dialogs.shownDialogs[0].text, kConnectionFailed);
  // The transport error's own text never reaches the user.
  for (const std::string& mesaj : f.services.dialogs.plainMessages) {
    EXPECT_THAT(mesaj, testing::Not(testing::StartsWith("TransportError")));
  }
}

}  // namespace
}  // namespace zorvat
