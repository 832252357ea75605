// The shape of every answer of the catalogue, basket, order, login and customer
// selection methods over raw HTTP: status, number of results, and for tables every column
// the calling window names, in its order and of its kind (money as float).
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "protocol/base64.h"
#include "protocol/records.h"
#include "tests/server/server_fixture.h"

namespace zorvat::test {
namespace {

using enum FieldType;

// A column the test expects: its name and its FieldType. With `using enum FieldType`, the lists
// below can write String, Float and the rest without the enum prefix.
struct Kolon {
  const char* ad;
  FieldType tur;
};

// One method call to check: the method name, the request body Parametreler built for it, and the
// columns its table must start with. The loop compares only as many leading fields as kolonlar
// lists, so a method may return more columns after them.
struct TabloCagrisi {
  const char* metot;
  std::string govde;
  std::vector<Kolon> kolonlar;  // the named columns, in order; more may follow
};

// The same Oturum triples stand for the customer AHMET and the representative MURAT in the reports
// tests. Using both lets a customer session and a representative session reach the methods that
// take a session.
const TSonucBilgisi kAhmet = Oturum(3, 1, 0);
const TSonucBilgisi kMurat = Oturum(1, 1, 1);

// StokAraGetir's columns, compared index by index, so a reordered or renamed column fails as much
// as a missing one. Money and quantities such as KALAN, FIYAT and IND1..IND4 must come as Float.
// DURUM, RESIM, Y and K must come as SmallInt.
const std::vector<Kolon> kStokListesi = {{"DURUM", SmallInt},
                                         {"DEPO2", String},
                                         {"OEM1", String},
                                         {"OEM2", String},
                                         {"OEM3", String},
                                         {"BARKOD", String},
                                         {"ADI", String},
                                         {"OEM4", String},
                                         {"STOK_STOKNO", Integer},
                                         {"FINISHKOD", String},
                                         {"URETICIKODU", String},
                                         {"RESIM", SmallInt},
                                         {"BARKOD_BARKODNO", String},
                                         {"DIGERADI", String},
                                         {"DPKOD", String},
                                         {"OEMNO", String},
                                         {"BIRIM", String},
                                         {"MARKA", String},
                                         {"MODEL", String},
                                         {"ANAGRUP", String},
                                         {"OZELKOD", String},
                                         {"KALAN", Float},
                                         {"PKOD", String},
                                         {"KDV", Integer},
                                         {"ALINANSIPARIS", Float},
                                         {"VERILENSIPARIS", Float},
                                         {"LISTEFIYAT1", Float},
                                         {"KAMPFIYAT", Float},
                                         {"FIYAT", Float},
                                         {"Y", SmallInt},
                                         {"K", SmallInt},
                                         {"INDIRIMYAZI", String},
                                         {"NETFIYAT", Float},
                                         {"KDVDAHIL", Float},
                                         {"IND1", Float},
                                         {"IND2", Float},
                                         {"IND3", Float},
                                         {"IND4", Float}};

// YenilerVer2's columns. Unlike the stock search, it starts at OEM1 and has INDIRIM between
// INDIRIMYAZI and NETFIYAT. IND1..IND4 are not in this prefix: NewAndCampaignListsCarryTheRates
// finds them by name wherever they follow.
const std::vector<Kolon> kYeniler = {{"OEM1", String},          {"OEM2", String},
                                     {"OEM3", String},          {"BARKOD", String},
                                     {"ADI", String},           {"OEM4", String},
                                     {"STOK_STOKNO", Integer},  {"FINISHKOD", String},
                                     {"URETICIKODU", String},   {"BARKOD_BARKODNO", String},
                                     {"DIGERADI", String},      {"DPKOD", String},
                                     {"OEMNO", String},         {"BIRIM", String},
                                     {"MARKA", String},         {"MODEL", String},
                                     {"ANAGRUP", String},       {"OZELKOD", String},
                                     {"KALAN", Float},          {"PKOD", String},
                                     {"KDV", Integer},          {"ALINANSIPARIS", Float},
                                     {"VERILENSIPARIS", Float}, {"FIYAT", Float},
                                     {"K", SmallInt},           {"LISTEFIYAT1", Float},
                                     {"KAMPFIYAT", Float},      {"INDIRIMYAZI", String},
                                     {"INDIRIM", Float},        {"NETFIYAT", Float},
                                     {"KDVDAHIL", Float}};

// KampanyaliVer2's columns. ESKIFIYAT comes just before FIYAT, INDIRIM comes before INDIRIMYAZI
// (the reverse of kYeniler), and DURUM comes last rather than first.
const std::vector<Kolon> kKampanyalilar = {{"OEM1", String},
                                           {"OEM2", String},
                                           {"OEM3", String},
                                           {"BARKOD", String},
                                           {"ADI", String},
                                           {"OEM4", String},
                                           {"STOK_STOKNO", Integer},
                                           {"RESIM", SmallInt},
                                           {"FINISHKOD", String},
                                           {"URETICIKODU", String},
                                           {"BARKOD_BARKODNO", String},
                                           {"DIGERADI", String},
                                           {"DPKOD", String},
                                           {"OEMNO", String},
                                           {"BIRIM", String},
                                           {"MARKA", String},
                                           {"MODEL", String},
                                           {"ANAGRUP", String},
                                           {"OZELKOD", String},
                                           {"KALAN", Float},
                                           {"PKOD", String},
                                           {"KDV", Integer},
                                           {"ALINANSIPARIS", Float},
                                           {"VERILENSIPARIS", Float},
                                           {"ESKIFIYAT", Float},
                                           {"FIYAT", Float},
                                           {"Y", SmallInt},
                                           {"K", SmallInt},
                                           {"INDIRIM", Float},
                                           {"INDIRIMYAZI", String},
                                           {"NETFIYAT", Float},
                                           {"KDVDAHIL", Float},
                                           {"DURUM", SmallInt}};

// SepetVer2's columns. VERILISTARIHI and TARIH must be Date and SAAT must be Time, not strings or
// floats. INDIRIMORANI4 is checked at the very end, apart from the first three rates.
const std::vector<Kolon> kSepet = {
    {"SEC", SmallInt},        {"VERILISTARIHI", Date},  {"SIRANO", Integer},      {"SIPARISNO", Integer},
    {"CARINO", Integer},      {"TARIH", Date},          {"AKTAR", SmallInt},      {"STOKNO", Integer},
    {"BARKOD", String},       {"FINISHKOD", String},    {"OEMNO", String},        {"STOKADI", String},
    {"MIKTAR", Float},        {"BIRIMFIYAT", Float},    {"TUTAR", Float},         {"INDIRIMYAZI", String},
    {"INDIRIMORANI1", Float}, {"INDIRIMORANI2", Float}, {"INDIRIMORANI3", Float}, {"INDIRIMTUTAR", Float},
    {"NETBIRIMFIYAT", Float}, {"KDV", Float},           {"VERGITUTARI", Float},   {"NETTUTAR", Float},
    {"KUR", String},          {"KURTL", Float},         {"VERENIDNO", Integer},   {"SAAT", Time},
    {"TESLIMID", Integer},    {"KARGOID", Integer},     {"ACIKLAMA", String},     {"IDNO", Integer},
    {"VERENSIRANO", Integer}, {"KDVLITUTAR", Float},    {"VEREN", String},        {"CARIKOD", String},
    {"CARIADI", String},      {"OEM1", String},         {"OEM2", String},         {"OEM3", String},
    {"OEM4", String},         {"DIGERADI", String},     {"DPKOD", String},        {"PKOD", String},
    {"STOK_STOKNO", Integer}, {"URETICIKODU", String},  {"MARKA", String},        {"MODEL", String},
    {"ANAGRUP", String},      {"OZELKOD", String},      {"DURUM", SmallInt},      {"KALAN", Float},
    {"INDIRIMORANI4", Float}};

// StokHareketVer's columns. Money is Float, EVRAKSIRA is Integer, and TARIH and VADE are Date.
const std::vector<Kolon> kStokHareketleri = {{"BARKOD", String},       {"TARIH", Date},
                                             {"TURU", String},         {"EVRAKSERI", String},
                                             {"EVRAKSIRA", Integer},   {"MIKTAR", Float},
                                             {"TLBIRIMFIYAT", Float},  {"TLVERGI", Float},
                                             {"TLTUTAR", Float},       {"INDIRIM1", Float},
                                             {"INDIRIM2", Float},      {"INDIRIM3", Float},
                                             {"INDIRIM4", Float},      {"INDIRIM5", Float},
                                             {"INDIRIM6", Float},      {"INDIRIM7", Float},
                                             {"INDIRIM8", Float},      {"TOPLAMINDIRIM", Float},
                                             {"MASRAF1", Float},       {"MASRAF2", Float},
                                             {"TOPLAMMASRAF", Float},  {"NETBIRIMFIYAT", Float},
                                             {"NETTLTUTAR", Float},    {"VADE", Date},
                                             {"STOKCARIKOD", String},  {"KDVDAHILBIRIMFIYAT", Float},
                                             {"KDVDAHILTUTAR", Float}, {"SATICI", String}};

// Shared by CariAra and CariSepetVer, which must give the same column layout. DURUM here is a
// String, unlike the SmallInt DURUM of the stock lists. INDIRIM is a String too.
const std::vector<Kolon> kCariler = {{"CARIKOD", String},
                                     {"CARIADI", String},
                                     {"SATICISI", String},
                                     {"TLBAKIYE", Float},
                                     {"DURUM", String},
                                     {"SEPET", Integer},
                                     {"CARINO", Integer},
                                     {"OZELKOD", String},
                                     {"KOD1", String},
                                     {"KOD2", String},
                                     {"KOD3", String},
                                     {"KOD4", String},
                                     {"KOD5", String},
                                     {"TEL1", String},
                                     {"TEL2", String},
                                     {"ILCE", String},
                                     {"IL", String},
                                     {"GSM", String},
                                     {"YETKILI", String},
                                     {"INDIRIM", String},
                                     {"VADE", Integer},
                                     {"VADEKONTROLGUN", Integer},
                                     {"VADEKONTROLAY", Integer},
                                     {"VERGIDAIRESI", String},
                                     {"VERGINO", String},
                                     {"ADRES1", String},
                                     {"ADRES2", String},
                                     {"ANAGRUP", String},
                                     {"ALTGRUP", String},
                                     {"FAX1", String},
                                     {"FAX2", String},
                                     {"EMAIL", String},
                                     {"ALINDI", Integer},
                                     {"ONAYLANDI", Integer},
                                     {"GORULDU", Integer},
                                     {"HAZIRLANDI", Integer},
                                     {"PARCALIHAZIRLANDI", Integer}};

// The key-and-name pair of the delivery and cargo lists. KargolarVer is listed inline because it
// adds UYARI after the pair.
const std::vector<Kolon> kAnahtarAd = {{"SIRANO", Integer}, {"ADI", String}};

// Each method must answer 200 with exactly one result: a table whose leading columns match the
// list and which has at least one row in the demonstration data.
TEST(MetotSekilleri, TablesCarryTheNamedColumnsInOrderAndKind) {
  SunucuFiksturu sunucu;
  // A stock number taken from one of account 1's invoice lines. StokHareketVer then gets an item
  // with movements, so the row-count expectation can hold for it.
  const std::int64_t faturaliStok = sunucu.VeritabanindanSayi(
      "SELECT fs.stokno FROM fatura_satir fs JOIN fatura f USING (idno) WHERE f.carino = 1 LIMIT 1");
  // Some bodies lead with a session (kAhmet, kMurat) and others with bare numbers. CariAra gets an
  // empty search text, and the row-count expectation below must still hold for it.
  const TabloCagrisi cagrilar[] = {
      {"StokAraGetir", Parametreler("FREN", kAhmet), kStokListesi},
      {"YenilerVer2", Parametreler(1), kYeniler},
      {"KampanyaliVer2", Parametreler(1, 0), kKampanyalilar},
      {"StokHareketVer", Parametreler(1, faturaliStok), kStokHareketleri},
      {"SepetVer2", Parametreler(1), kSepet},
      {"TeslimVer", Parametreler(), kAnahtarAd},
      {"KargoVer", Parametreler(), kAnahtarAd},
      {"KargolarVer", Parametreler(1), {{"SIRANO", Integer}, {"ADI", String}, {"UYARI", String}}},
      {"CariAra", Parametreler(kMurat, ""), kCariler},
      {"CariSepetVer", Parametreler(kMurat, 2), kCariler},
  };
  // All calls share one fixture, so its database is the same for every method in the list.
  for (const TabloCagrisi& cagri : cagrilar) {
    // SCOPED_TRACE names the method in every failure message raised inside this iteration.
    SCOPED_TRACE(cagri.metot);
    const Sonuc sonuc = sunucu.Cagir(cagri.metot, cagri.govde);
    // ASSERT_* returns from the whole test body, so a failing call stops the checks of every later
    // call in the array.
    ASSERT_EQ(sonuc.Durum(), 200) << sonuc.Govde();
    // Exactly one result: a second value, or none, means the window would not find its table at
    // index 0.
    ASSERT_EQ(sonuc.Adet(), 1u);
    MemTable tablo;
    // Fills the MemTable from result 0.
    sonuc.Tablo(0, tablo);
    // At least as many fields as listed. This guard keeps Fields(i) below in range for every
    // listed index.
    ASSERT_GE(tablo.FieldCount(), cagri.kolonlar.size());
    for (std::size_t i = 0; i < cagri.kolonlar.size(); ++i) {
      EXPECT_EQ(tablo.Fields(i).FieldName(), cagri.kolonlar[i].ad) << "sütun " << i;
      // The kind is checked by name in the message, so for example a money column sent as String
      // reports that column's name.
      EXPECT_EQ(tablo.Fields(i).DataType(), cagri.kolonlar[i].tur) << cagri.kolonlar[i].ad;
    }
    // An empty table would pass the column checks without showing that the method reads the
    // demonstration data.
    EXPECT_GT(tablo.RecordCount(), 0u);
  }
}

// The add dialog reads the four rates from whichever list it was opened on.
TEST(MetotSekilleri, NewAndCampaignListsCarryTheRates) {
  // A fresh fixture, so nothing from the previous test's calls carries over.
  SunucuFiksturu sunucu;
  // KampanyaliVer2 is called here with (1, 1), while the shape test calls it with (1, 0). Both
  // forms are therefore exercised.
  for (const auto& [metot, govde] :
       {std::pair{"YenilerVer2", Parametreler(1)}, std::pair{"KampanyaliVer2", Parametreler(1, 1)}}) {
    MemTable tablo;
    sunucu.Cagir(metot, govde).Tablo(0, tablo);
    for (const char* ad : {"IND1", "IND2", "IND3", "IND4"}) {
      // FindField looks a column up by name at any position and gives nullptr when it is absent.
      // The rates may therefore sit anywhere after the listed prefix.
      const Field* alan = tablo.FindField(ad);
      // Stops the test before the null pointer would be dereferenced on the next line.
      ASSERT_NE(alan, nullptr) << metot << " " << ad;
      EXPECT_EQ(alan->DataType(), Float);
    }
  }
}

// Records come as objects whose "type" member carries the class name qualified by its unit.
// KayitAl<T> reads such an object back into T.
TEST(MetotSekilleri, RecordsComeAsTheirClasses) {
  SunucuFiksturu sunucu;
  // The session record for the login text "DEMO-AHMET". Varmi() must be true for a known login.
  const Sonuc oturum = sunucu.Cagir("BuyukGetir", Parametreler("DEMO-AHMET"));
  ASSERT_EQ(oturum.Durum(), 200);
  EXPECT_EQ(oturum.Deger(0)["type"].get_string().value(), "baglantiu.TSonucBilgisi");
  EXPECT_TRUE(oturum.KayitAl<TSonucBilgisi>(0).Varmi());

  // The customer card for the same login must point at account 1, AHMET's account.
  const Sonuc kart = sunucu.Cagir("MobilCariBilgisiGetir", Parametreler(0, "DEMO-AHMET"));
  ASSERT_EQ(kart.Durum(), 200);
  EXPECT_EQ(kart.Deger(0)["type"].get_string().value(), "mobilstokunit.TMobilCariBilgisi");
  EXPECT_EQ(kart.KayitAl<TMobilCariBilgisi>(0).CARINO(), 1);

  // The button totals for MURAT. SevkEdildi above zero relies on the demonstration data holding
  // shipped orders for that session.
  const Sonuc tuslar = sunucu.Cagir("TusSonuclariVer", Parametreler(kMurat));
  ASSERT_EQ(tuslar.Durum(), 200);
  EXPECT_EQ(tuslar.Deger(0)["type"].get_string().value(), "baglantiu.TTusSonuclari");
  EXPECT_GT(tuslar.KayitAl<TTusSonuclari>(0).SevkEdildi(), 0);
}

// Methods whose answer is a single scalar, or nothing at all. Each is checked for the JSON kind of
// result 0.
TEST(MetotSekilleri, ScalarsAndStreams) {
  SunucuFiksturu sunucu;
  // The overdue warning comes as a string even when it has nothing to say.
  const Sonuc uyari = sunucu.Cagir("CariVadeGunGecmismiBul", Parametreler(1));
  ASSERT_EQ(uyari.Durum(), 200);
  EXPECT_TRUE(uyari.Deger(0).is_string());

  // Sixteen string parameters. The method answers 1 as an integer when it accepts them.
  const Sonuc posta = sunucu.Cagir("MailGonserCari", Parametreler("ID", "Şifre Değiştirme İsteği", "F", "A1", "A2", "İ",
                                                                  "Ş", "T", "F", "VD", "VN", "Y", "K", "S", "M", "KA"));
  ASSERT_EQ(posta.Durum(), 200) << posta.Govde();
  EXPECT_EQ(posta.Tamsayi(0), 1);

  // Adds one line to AHMET's basket. This runs before SiparisKaydet and SepetHepsiniSil, which
  // work on the same fixture's baskets.
  const Sonuc ekle =
      sunucu.Cagir("SepetEkle2", Parametreler(kAhmet, 1, 1, "B", "A", 1.0, 20.0, 10.0, 0.0, 3, 0, 0.0, 0.0, 0.0));
  ASSERT_EQ(ekle.Durum(), 200) << ekle.Govde();
  EXPECT_EQ(ekle.Tamsayi(0), 1);

  // A call with no return value: status 200 and zero results, not an empty string or null.
  const Sonuc secim = sunucu.Cagir("SepetSecimGuncelle", Parametreler(1, 0));
  ASSERT_EQ(secim.Durum(), 200);
  EXPECT_EQ(secim.Adet(), 0u);

  // MURAT's basket count must be positive, which rests on baskets of his accounts in the data.
  const Sonuc sayi = sunucu.Cagir("SepetSayisi", Parametreler(kMurat));
  ASSERT_EQ(sayi.Durum(), 200);
  EXPECT_GT(sayi.Tamsayi(0), 0);

  // Saving the order answers a boolean, not an integer.
  const Sonuc kaydet = sunucu.Cagir("SiparisKaydet", Parametreler(kAhmet, 1, 2, 1, "Not", 3, 1));
  ASSERT_EQ(kaydet.Durum(), 200) << kaydet.Govde();
  EXPECT_TRUE(kaydet.Deger(0).is_bool());

  // Emptying AHMET's basket answers an int64, which is checked for its kind only.
  const Sonuc sil = sunucu.Cagir("SepetHepsiniSil", Parametreler(kAhmet));
  ASSERT_EQ(sil.Durum(), 200);
  EXPECT_TRUE(sil.Deger(0).is_int64());
}

// A picture: its length, then its bytes in base64; an item without one announces 0.
TEST(MetotSekilleri, PictureStreamAnnouncesItsLength) {
  // A fresh fixture, so the picture of item 1 is read from unchanged data.
  SunucuFiksturu sunucu;
  const Sonuc resim = sunucu.Cagir("ResimVer5", Parametreler(1));
  ASSERT_EQ(resim.Durum(), 200);
  // Two results: result 0 is the byte length and result 1 is the base64 text.
  ASSERT_EQ(resim.Adet(), 2u);
  const std::vector<std::uint8_t> baytlar = Base64Decode(resim.Metin(1)).value();
  // The announced length must equal the decoded size. For example, 4 base64 characters decode to 3
  // bytes, so the announced value must then be 3.
  EXPECT_EQ(resim.Tamsayi(0), static_cast<std::int64_t>(baytlar.size()));
  // Guarantees that indexes 0 and 1 exist before they are read on the next lines.
  ASSERT_GT(baytlar.size(), 2u);
  EXPECT_EQ(baytlar[0], 0xFF);
  EXPECT_EQ(baytlar[1], 0xD8);

  // Item 2 has no picture. It still gives both results: length 0 and an empty text, not a missing
  // second result.
  const Sonuc yok = sunucu.Cagir("ResimVer5", Parametreler(2));
  ASSERT_EQ(yok.Durum(), 200);
  EXPECT_EQ(yok.Tamsayi(0), 0);
  EXPECT_EQ(yok.Metin(1), "");
}

}  // namespace
}  // namespace zorvat::test
