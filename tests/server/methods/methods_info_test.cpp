// What the dealer shows around the pages: the scrolling text, the page counters, the
// announcements, the banners and the opening advertisements.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/formats.h"
#include "protocol/records.h"
#include "tests/server/result_checks.h"

namespace zorvat::test {
namespace {

using enum FieldType;

// A JPEG file starts with FF D8.
bool JpegMi(const std::string& hexText) {
  const std::vector<std::uint8_t> bytes = HexCoz(hexText);
  return bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
}

class InfoMethods : public testing::Test {
 protected:
  InfoMethods() { server_.LogInAs("AHMET"); }

  std::int64_t Number(const std::string& sql) const { return server_.NumberFromTheDatabase(sql); }
  void Run(const std::string& sql) const {
    server::Database db(server_.DatabasePath());
    db.Execute(sql);
  }

  ServerFixture server_;
};

TEST_F(InfoMethods, ScrollingTextIsTheDealersHtml) {
  const Result result = server_.Call("KayanYaziGetir", Parameters());
  ASSERT_EQ(result.State(), 200);
  EXPECT_NE(result.TextOf(0).find("<b>Zorvat Oto B2B</b>"), std::string::npos) << result.TextOf(0);

  Run("DELETE FROM ayar WHERE anahtar = 'kayan_yazi'");
  EXPECT_EQ(server_.Call("KayanYaziGetir", Parameters()).TextOf(0), "");
}

// Each counter is the number of rows its page lists when it loads, so the badge and the
// page agree; users of kind 4 get no campaign items.
TEST_F(InfoMethods, PageCountersMatchWhatThePagesList) {
  struct Sample {
    const char* name;
    TSonucBilgisi session;
  };
  const Sample samples[] = {{"müşteri", Session(3, 1, 0)}, {"kampanyasız müşteri", Session(5, 3, 4)}};
  for (const Sample& o : samples) {
    SCOPED_TRACE(o.name);
    server_.LogInAsUser(o.session.Sirano());
    const std::int32_t carino = o.session.CARINO();
    const auto balloon = SuccessfulTable(server_, "BalonGetir", Parameters(o.session));
    CheckColumns(
        *balloon,
        {{"SEPET", Integer}, {"YENI", Integer}, {"KAMPANYA", Integer}, {"DUYURU", Integer}, {"BAKIYE", Float}});
    ASSERT_EQ(balloon->RecordCount(), 1u);
    const auto value = [&](std::size_t i) { return balloon->Fields(i).FloatAt(0); };
    const auto lineCount = [&](const char* method, const std::string& body) {
      return static_cast<double>(SuccessfulTable(server_, method, body)->RecordCount());
    };
    EXPECT_EQ(value(0), lineCount("SepetVer2", Parameters(carino)));
    EXPECT_EQ(value(1), lineCount("YenilerVer2", Parameters(carino)));
    EXPECT_EQ(value(2), lineCount("KampanyaliVer2", Parameters(carino, o.session.MusteriTipi())));
    const auto duyurular = server_.Call("AcilisEkranlarVer2", Parameters()).TakeRecord<TAcilisEkranlariki>(0);
    EXPECT_EQ(value(3), static_cast<double>(duyurular.Ekranlar().size()));
    // The quantity still to be delivered on the balances page.
    const auto balances = SuccessfulTable(server_, "BakiyelerVer2", Parameters(carino));
    double remaining = 0;
    for (std::size_t i = 0; i < balances->RecordCount(); ++i) remaining += balances->FieldByName("KALAN").FloatAt(i);
    EXPECT_DOUBLE_EQ(value(4), remaining);
    EXPECT_GT(remaining, 0);
  }
  server_.LogInAs("AHMET");
  EXPECT_GT(SuccessfulTable(server_, "BalonGetir", Parameters(Session(3, 1, 0)))->Fields(2).FloatAt(0), 0);
}

TEST_F(InfoMethods, PageCountersOnlyForTheUsersOwnAccounts) {
  const Result someoneElse = server_.Call("BalonGetir", Parameters(Session(3, 2, 0)));
  EXPECT_EQ(someoneElse.State(), 500);
  EXPECT_EQ(someoneElse.Error(), "Bu cari hesapta işlem yetkiniz yok !");
  // A representative who has not picked a customer yet sees empty account counters.
  server_.LogInAs("MURAT");
  const auto unticked = SuccessfulTable(server_, "BalonGetir", Parameters(Session(1, 0, 1)));
  ASSERT_EQ(unticked->RecordCount(), 1u);
  EXPECT_EQ(unticked->FieldByName("SEPET").LargeIntAt(0), 0);
  EXPECT_EQ(unticked->FieldByName("BAKIYE").FloatAt(0), 0);
}

// The announcements in the dealer's order, pictures as JPEG files in hexadecimal text; one
// without a picture comes with an empty text.
TEST_F(InfoMethods, AnnouncementsWithHexPictures) {
  const Result result = server_.Call("AcilisEkranlarVer2", Parameters());
  ASSERT_EQ(result.State(), 200) << result.Body();
  EXPECT_EQ(result.Value(0)["type"].get_string().value(), "mobilstokunit.TAcilisEkranlariki");
  const std::vector<TAcilisEkran> screens = result.TakeRecord<TAcilisEkranlariki>(0).Ekranlar();
  ASSERT_EQ(static_cast<std::int64_t>(screens.size()), Number("SELECT count(*) FROM duyuru"));
  ASSERT_GE(screens.size(), 2u);
  EXPECT_EQ(screens.front().Arama(), "#KAMPANYA#");
  EXPECT_FALSE(screens.front().Baslik().empty());
  EXPECT_TRUE(JpegMi(screens.front().Resim()));
  EXPECT_EQ(screens.back().Resim(), "");
  for (std::size_t i = 1; i < screens.size(); ++i) EXPECT_GT(screens[i].SiraNo(), screens[i - 1].SiraNo());

  Run("DELETE FROM duyuru");
  EXPECT_TRUE(server_.Call("AcilisEkranlarVer2", Parameters()).TakeRecord<TAcilisEkranlariki>(0).Ekranlar().empty());
}

// Each banner's bytes with their length; a place without a banner announces length 0.
TEST_F(InfoMethods, BannersOfTheirPlaces) {
  struct Sample {
    const char* method;
    int place;
    std::string signature;  // how the file starts
  };
  const Sample samples[] = {
      {"BannerResimVer", 1, "GIF8"}, {"BannerResimVer2", 2, "GIF8"}, {"BannerResimVer3", 3, "BM"}};
  for (const Sample& o : samples) {
    SCOPED_TRACE(o.method);
    const std::string bytes = StreamBytes(server_.Call(o.method, Parameters()));
    EXPECT_TRUE(bytes.starts_with(o.signature));
    EXPECT_EQ(static_cast<std::int64_t>(bytes.size()),
              Number("SELECT length(veri) FROM banner WHERE yer = " + std::to_string(o.place)));
    Run("DELETE FROM banner WHERE yer = " + std::to_string(o.place));
    const Result none = server_.Call(o.method, Parameters());
    ASSERT_EQ(none.State(), 200);
    EXPECT_EQ(none.IntegerOf(0), 0);
    EXPECT_EQ(none.TextOf(1), "");
  }
}

// Positions count from 0 in the dealer's order; a position out of range is an error, so
// the window keeps the advertisement it shows.
TEST_F(InfoMethods, OpeningAdvertisementsByPosition) {
  const Result adet = server_.Call("AcilisReklamAdet", Parameters());
  ASSERT_EQ(adet.State(), 200);
  ASSERT_EQ(adet.IntegerOf(0), Number("SELECT count(*) FROM acilis_reklam"));
  ASSERT_GT(adet.IntegerOf(0), 1);
  for (int sira = 0; sira < adet.IntegerOf(0); ++sira) {
    const Result advert = server_.Call("AcilisREklamVer", Parameters(sira));
    ASSERT_EQ(advert.State(), 200) << advert.Body();
    EXPECT_EQ(advert.Value(0)["type"].get_string().value(), "mobilstokunit.TAcilisEkran");
    const auto display = advert.TakeRecord<TAcilisEkran>(0);
    EXPECT_EQ(display.SiraNo(),
              Number("SELECT sirano FROM acilis_reklam ORDER BY sirano LIMIT 1 OFFSET " + std::to_string(sira)));
    EXPECT_FALSE(display.Baslik().empty());
    EXPECT_TRUE(JpegMi(display.Resim()));
  }
  for (const int sira : {static_cast<int>(adet.IntegerOf(0)), -1}) {
    const Result none = server_.Call("AcilisREklamVer", Parameters(sira));
    EXPECT_EQ(none.State(), 500);
    EXPECT_EQ(none.Error(), "Açılış reklamı bulunamadı: sıra " + std::to_string(sira));
  }
}

}  // namespace
}  // namespace zorvat::test
