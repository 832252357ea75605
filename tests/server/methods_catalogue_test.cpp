// The catalogue's answers: what a search finds, the account's prices, the new and campaign
// lists and the stock movements.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "base/formats.h"
#include "server/search_text.h"
#include "tests/server/server_fixture.h"

namespace zorvat::test {
namespace {

// Default session for Ara; the price test checks IND1 = 10, IND2 = 5 and the text "10+5" against
// this account.
const TSonucBilgisi kAhmet = Oturum(3, 1, 0);  // account 1: rates 10 + 5

// gtest builds a new fixture for each test, so each test starts with its own server and database.
class Katalog : public testing::Test {
 protected:
  // Calls StokAraGetir and returns its first table. A status other than 200 is recorded as a
  // non-fatal failure with the body printed, so the calling test still goes on.
  std::unique_ptr<MemTable> Ara(const std::string& metin, const TSonucBilgisi& oturum = kAhmet) {
    const Sonuc sonuc = sunucu_.Cagir("StokAraGetir", Parametreler(metin, oturum));
    EXPECT_EQ(sonuc.Durum(), 200) << sonuc.Govde();
    return sonuc.Tablo(0);
  }

  // Turns the rows into a set of STOK_STOKNO values, so two searches can be compared whatever
  // their row order and however often a stock number repeats.
  static std::set<std::int64_t> Stoklar(const MemTable& tablo) {
    std::set<std::int64_t> stoklar;
    const Field& stokno = tablo.FieldByName("STOK_STOKNO");
    for (std::size_t i = 0; i < tablo.RecordCount(); ++i) stoklar.insert(stokno.LargeIntAt(i));
    return stoklar;
  }

  // The folded codes, OEM numbers and names of a row, with the codes also without their
  // separators, as a user may type them.
  static std::string Metinleri(const MemTable& tablo, std::size_t satir) {
    // Each field goes in twice, one per line: as stored, and without spaces, hyphens, dots and
    // slashes. For example "AB-12.3" adds both "AB-12.3" and "AB123".
    std::string metin;
    for (const char* ad : {"BARKOD", "OEM1", "OEM2", "OEM3", "OEM4", "FINISHKOD", "URETICIKODU", "ADI", "DIGERADI",
                           "MARKA", "MODEL", "OZELKOD"}) {
      std::string deger = tablo.FieldByName(ad).StringAt(satir);
      metin += deger + "\n";
      std::erase_if(deger, [](char c) { return c == ' ' || c == '-' || c == '.' || c == '/'; });
      metin += deger + "\n";
    }
    // The whole text is folded by server::SearchText, so it can be searched for the words that
    // server::SearchWords gives for the query.
    return server::SearchText(metin);
  }

  SunucuFiksturu sunucu_;
};

// Every row holds every word of the search text, whatever the letters' Turkish forms and
// case, and short words (which the trigram index cannot serve) count too.
TEST_F(Katalog, EveryWordMatchesCodesOemNumbersOrNames) {
  // These cases mix upper, lower and title case, Turkish and plain letters, and numbers with a
  // dot.
  for (const char* metin : {"FREN BALATASI", "ön fren", "Debriyaj Seti", "ON 14", "KORA 1.4", "amortisör"}) {
    SCOPED_TRACE(metin);
    const auto tablo = Ara(metin);
    ASSERT_GT(tablo->RecordCount(), 0u);
    for (std::size_t i = 0; i < tablo->RecordCount(); ++i) {
      const std::string metinleri = Metinleri(*tablo, i);
      // Each word only has to appear as a substring of the row's text, so it may also match inside
      // a longer word or code.
      for (const std::string& kelime : server::SearchWords(metin)) {
        EXPECT_NE(metinleri.find(kelime), std::string::npos) << kelime << " satır " << i;
      }
    }
  }
}

// The all-capitals Turkish spelling sets the reference. Lower case, "S" for "Ş" and mixed "ı" must
// give exactly the same stock set, so the folding makes those letters equal.
TEST_F(Katalog, TurkishLettersAndCaseFindTheSameItems) {
  const std::set<std::int64_t> beklenen = Stoklar(*Ara("ŞANZIMAN TAKOZU"));
  ASSERT_FALSE(beklenen.empty());
  for (const char* metin : {"şanzıman takozu", "SANZIMAN TAKOZU", "Sanzıman Takozu"}) {
    EXPECT_EQ(Stoklar(*Ara(metin)), beklenen) << metin;
  }
}

// Takes the first brake pad row whose OEM1 holds a hyphen or dot. It then searches that number as
// stored and with those separators removed, and expects the same stock set both times.
TEST_F(Katalog, CodesAreFoundWithAndWithoutTheirSeparators) {
  const auto tablo = Ara("ÖN FREN BALATASI");
  const MemTable& balatalar = *tablo;
  std::size_t satir = 0;
  while (satir < balatalar.RecordCount() &&
         balatalar.FieldByName("OEM1").StringAt(satir).find_first_of("-.") == std::string::npos) {
    ++satir;
  }
  // This needs seed data with at least one separated OEM number among these rows.
  ASSERT_LT(satir, balatalar.RecordCount()) << "ayraçlı OEM numarası yok";
  const std::string oem = balatalar.FieldByName("OEM1").StringAt(satir);
  std::string yalin = oem;
  std::erase_if(yalin, [](char c) { return c == '-' || c == '.'; });
  const std::set<std::int64_t> oemIle = Stoklar(*Ara(oem));
  EXPECT_TRUE(oemIle.contains(balatalar.FieldByName("STOK_STOKNO").LargeIntAt(satir)));
  EXPECT_EQ(Stoklar(*Ara(yalin)), oemIle) << oem;
  // A barcode must pick out a single item.
  EXPECT_EQ(Ara(balatalar.FieldByName("BARKOD").StringAt(satir))->RecordCount(), 1u);
}

// A text longer than any search is refused with a message, not run.
TEST_F(Katalog, OverlongTextIsRefused) {
  // 5000 letters plus a second word is over the limit, so the call fails with status 500 and the
  // message instead of a table.
  const Sonuc sonuc = sunucu_.Cagir("StokAraGetir", Parametreler(std::string(5000, 'a') + " b", kAhmet));
  ASSERT_EQ(sonuc.Durum(), 500);
  EXPECT_EQ(sonuc.Hata(), "Arama metni en fazla 100 harf olabilir !");
  // Exactly 100 letters is still accepted (Ara expects 200) and only finds nothing, so the limit
  // is inclusive.
  EXPECT_EQ(Ara(std::string(100, 'x'))->RecordCount(), 0u);
}

TEST_F(Katalog, NoWordOrNoMatchListsNothing) {
  // "fren QQQ" lists nothing although "fren" alone matches, because every word must match.
  for (const char* metin : {"", "   ", "QQQZZZ", "fren QQQ"}) {
    const auto tablo = Ara(metin);
    EXPECT_EQ(tablo->RecordCount(), 0u) << "'" << metin << "'";
    // Even an empty result carries the full column set, so the window can still lay out its grid.
    EXPECT_GT(tablo->FieldCount(), 30u);
  }
}

// Prices are the calling account's: its chained rates on list prices; campaign items at
// their campaign price without further discount.
TEST_F(Katalog, PricesAreTheCallingAccounts) {
  // The same query from two sessions. The second gets no discount, as its empty INDIRIMYAZI shows.
  const auto listeTablosu = Ara("FREN", Oturum(3, 1, 0));
  const auto indirimsizTablosu = Ara("FREN", Oturum(1, 0, 1));
  const MemTable& liste = *listeTablosu;
  const MemTable& indirimsiz = *indirimsizTablosu;
  // Rows are paired by index below, so the two results must list the same items in the same order.
  ASSERT_EQ(liste.RecordCount(), indirimsiz.RecordCount());
  bool kampanyaGoruldu = false;
  for (std::size_t i = 0; i < liste.RecordCount(); ++i) {
    const auto deger = [&](const MemTable& t, const char* ad) { return t.FieldByName(ad).FloatAt(i); };
    // K = 1 marks a campaign row; those skip every discount check below.
    const bool kampanya = liste.FieldByName("K").LargeIntAt(i) == 1;
    if (kampanya) {
      kampanyaGoruldu = true;
      EXPECT_EQ(deger(liste, "FIYAT"), deger(liste, "KAMPFIYAT"));
      EXPECT_LT(deger(liste, "KAMPFIYAT"), deger(liste, "LISTEFIYAT1"));
      EXPECT_EQ(deger(liste, "IND1"), 0);
      EXPECT_EQ(deger(liste, "NETFIYAT"), deger(liste, "FIYAT"));
      continue;
    }
    EXPECT_EQ(deger(liste, "FIYAT"), deger(liste, "LISTEFIYAT1"));
    EXPECT_EQ(deger(liste, "IND1"), 10);
    EXPECT_EQ(deger(liste, "IND2"), 5);
    EXPECT_EQ(liste.FieldByName("INDIRIMYAZI").StringAt(i), "10+5");
    // The add dialog's cascade for one piece: N = N - N x rate / 100, then the VAT.
    double net = deger(liste, "FIYAT");
    // With FIYAT 100: 100 − 10 = 90, then 90 − 4.5 = 85.5. So NETFIYAT is 85.5 and KDVDAHIL is
    // 85.5 × 1.2 = 102.6.
    for (double oran : {10.0, 5.0}) net -= net * oran / 100;
    EXPECT_EQ(deger(liste, "NETFIYAT"), Yuvarla2(net));
    // Every non-campaign row here is expected to carry 20 % VAT.
    EXPECT_EQ(deger(liste, "KDVDAHIL"), Yuvarla2(deger(liste, "NETFIYAT") * (20.0 / 100 + 1)));
    EXPECT_EQ(deger(indirimsiz, "NETFIYAT"), deger(indirimsiz, "FIYAT"));
    EXPECT_EQ(indirimsiz.FieldByName("INDIRIMYAZI").StringAt(i), "");
  }
  // The seeded FREN items must include a campaign item, or the campaign branch would go untested.
  EXPECT_TRUE(kampanyaGoruldu);
}

TEST_F(Katalog, NewAndCampaignItems) {
  MemTable yeniler;
  // The new-items list must hold every stock flagged yeni = 1, priced for account 2.
  sunucu_.Cagir("YenilerVer2", Parametreler(2)).Tablo(0, yeniler);
  EXPECT_EQ(static_cast<std::int64_t>(yeniler.RecordCount()),
            sunucu_.VeritabanindanSayi("SELECT count(*) FROM stok WHERE yeni = 1"));
  for (std::size_t i = 0; i < yeniler.RecordCount(); ++i) {
    const bool kampanya = yeniler.FieldByName("K").LargeIntAt(i) == 1;
    EXPECT_EQ(yeniler.FieldByName("IND1").FloatAt(i), kampanya ? 0 : 15);  // account 2 has 15 %
  }

  MemTable kampanyalilar;
  // Every listed item must be a campaign item, priced below its old price.
  sunucu_.Cagir("KampanyaliVer2", Parametreler(2, 1)).Tablo(0, kampanyalilar);
  ASSERT_EQ(static_cast<std::int64_t>(kampanyalilar.RecordCount()),
            sunucu_.VeritabanindanSayi("SELECT count(*) FROM stok WHERE kampanya = 1"));
  for (std::size_t i = 0; i < kampanyalilar.RecordCount(); ++i) {
    EXPECT_EQ(kampanyalilar.FieldByName("K").LargeIntAt(i), 1);
    EXPECT_LT(kampanyalilar.FieldByName("FIYAT").FloatAt(i), kampanyalilar.FieldByName("ESKIFIYAT").FloatAt(i));
  }

  // Users of kind 4 work without campaigns.
  MemTable dorduncuTur;
  sunucu_.Cagir("KampanyaliVer2", Parametreler(3, 4)).Tablo(0, dorduncuTur);
  EXPECT_EQ(dorduncuTur.RecordCount(), 0u);
}

TEST_F(Katalog, StockMovementsAreTheAccountsInvoiceLines) {
  // Picks the stock number of account 1's first invoice line, so the movements list cannot be
  // empty.
  const std::int64_t stokno = sunucu_.VeritabanindanSayi(
      "SELECT fs.stokno FROM fatura_satir fs JOIN fatura f USING (idno) WHERE f.carino = 1 ORDER BY fs.sirano LIMIT 1");
  MemTable hareketler;
  sunucu_.Cagir("StokHareketVer", Parametreler(1, stokno)).Tablo(0, hareketler);
  ASSERT_GT(hareketler.RecordCount(), 0u);
  EXPECT_EQ(static_cast<std::int64_t>(hareketler.RecordCount()),
            sunucu_.VeritabanindanSayi("SELECT count(*) FROM fatura_satir fs JOIN fatura f USING (idno) "
                                       "WHERE f.carino = 1 AND fs.stokno = " +
                                       std::to_string(stokno)));
  // The first row carries the account's code, and its type names an invoice ("Fatura").
  EXPECT_EQ(hareketler.FieldByName("STOKCARIKOD").StringAt(0), "120.01.1001");
  EXPECT_NE(hareketler.FieldByName("TURU").StringAt(0).find("Fatura"), std::string::npos);

  MemTable baskasi;
  // An unknown stock number gives an empty table, not an error.
  sunucu_.Cagir("StokHareketVer", Parametreler(1, 999999)).Tablo(0, baskasi);
  EXPECT_EQ(baskasi.RecordCount(), 0u);
}

}  // namespace
}  // namespace zorvat::test
