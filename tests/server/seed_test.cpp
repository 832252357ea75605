// The demonstration data: the same on every run, complete enough for every page of the
// client, and consistent (invoices add up, statement rows lead to their documents).
#include "server/seed.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/formats.h"
#include "server/database.h"
#include "tests/server/server_fixture.h"
#include "tests/support/temp_folder.h"

namespace zorvat::server {
namespace {

using test::GeciciKlasor;

// Every row of every table as text, in a fixed order.
std::string Dokum(Database& db) {
  std::vector<std::string> tablolar;
  // Tables named sqlite_* and the ones starting with stok_ara, the search index queried with MATCH
  // below, are left out of the dump.
  Statement& adlar = db.Prepare(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' AND name NOT LIKE "
      "'stok_ara%' ORDER BY name");
  while (adlar.Step()) tablolar.emplace_back(adlar.Text(0));
  // Each statement is reset once its rows are read, before the next Prepare.
  adlar.Reset();
  std::string dokum;
  for (const std::string& tablo : tablolar) {
    // Ordering by rowid fixes the row order, so two databases seeded alike give identical dumps;
    // the table name is quoted as an identifier.
    Statement& satirlar = db.Prepare("SELECT * FROM \"" + tablo + "\" ORDER BY rowid");
    dokum += tablo + "\n";
    while (satirlar.Step()) {
      // Every value ends with a bar, so the row (1, 'A') becomes "1|A|".
      for (int i = 0; i < satirlar.ColumnCount(); ++i) dokum += std::string(satirlar.Text(i)) + "|";
      dokum += "\n";
    }
    satirlar.Reset();
  }
  return dokum;
}

// The first column of the first row as an integer; a query that yields no row is recorded as a
// failure naming the SQL.
std::int64_t Sayi(Database& db, const std::string& sql) {
  Statement& sorgu = db.Prepare(sql);
  EXPECT_TRUE(sorgu.Step()) << sql;
  const std::int64_t sayi = sorgu.Int(0);
  sorgu.Reset();
  return sayi;
}

// One database is seeded once with 200 items; the other gets a 50-item seed, a stray posta row,
// then the 200-item seed. Equal dumps mean seeding replaces all earlier rows, even ones it never
// wrote, and depends on nothing but the count.
TEST(SeedDemo, IsTheSameEveryTimeAndOverAnOldDatabase) {
  GeciciKlasor klasor;
  Database ilk((klasor.yol() / "ilk.db").string(), true);
  SeedDemo(ilk, 200);
  Database ikinci((klasor.yol() / "ikinci.db").string(), true);
  SeedDemo(ikinci, 50);
  ikinci.Execute(
      "INSERT INTO posta(zaman, bilgisayar_id, baslik, firmaadi, adres1, adres2, ilce, sehir, telefon, "
      "fax, vd, vn, yetkili, kullaniciadi, sifre, mail, kargoambar) "
      "VALUES(1, 'X', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '')");
  SeedDemo(ikinci, 200);
  EXPECT_EQ(Dokum(ilk), Dokum(ikinci));
}

// Each test reads the 300-item demonstration database through db_, and Sayi runs its queries
// there.
class DemoVerisi : public testing::Test {
 protected:
  DemoVerisi() : db_(test::DemoVeritabani(300).string()) {}
  std::int64_t Sayi(const std::string& sql) { return server::Sayi(db_, sql); }
  Database db_;
};

// Five kinds of active user, exactly one inactive user, two users of kind 1 or 2 with a
// representative number, and at least 200 accounts shared between two representatives.
TEST_F(DemoVerisi, HasEveryKindOfUser) {
  EXPECT_EQ(Sayi("SELECT count(DISTINCT tur) FROM kullanici WHERE aktif = 1"), 5);
  EXPECT_EQ(Sayi("SELECT count(*) FROM kullanici WHERE aktif = 0"), 1);
  EXPECT_EQ(Sayi("SELECT count(*) FROM kullanici WHERE tur IN (1, 2) AND satici_no IS NOT NULL"), 2);
  EXPECT_GE(Sayi("SELECT count(*) FROM cari"), 200);
  EXPECT_EQ(Sayi("SELECT count(DISTINCT satici_no) FROM cari"), 2);
}

TEST_F(DemoVerisi, HasOrdersInEveryStateWithLines) {
  EXPECT_EQ(Sayi("SELECT count(DISTINCT durum) FROM siparis"), 6);
  // No order is without lines.
  EXPECT_EQ(
      Sayi("SELECT count(*) FROM siparis o WHERE NOT EXISTS (SELECT 1 FROM siparis_satir s WHERE s.idno = o.idno)"), 0);
  // Both representatives' customers have orders in every state.
  EXPECT_EQ(Sayi("SELECT count(*) FROM (SELECT c.satici_no, o.durum FROM siparis o JOIN cari c USING (carino) "
                 "GROUP BY 1, 2)"),
            12);
  // Shipped lines are delivered and invoiced; open balances remain on some of them.
  EXPECT_EQ(
      Sayi("SELECT count(*) FROM siparis_satir s JOIN siparis o USING (idno) WHERE o.durum = 7 AND "
           "s.teslim_edilen <> (SELECT coalesce(sum(miktar), 0) FROM teslimat t WHERE t.satir_sirano = s.sirano)"),
      0);
  // Some lines are partly delivered with quantity still open, some are closed with less delivered
  // than ordered, and none has delivered plus open above the ordered quantity.
  EXPECT_GT(Sayi("SELECT count(*) FROM siparis_satir WHERE teslim_edilen > 0 AND kalan > 0"), 0);
  EXPECT_GT(Sayi("SELECT count(*) FROM siparis_satir WHERE kalan = 0 AND teslim_edilen < miktar"), 0);
  EXPECT_EQ(Sayi("SELECT count(*) FROM siparis_satir WHERE kalan + teslim_edilen > miktar"), 0);
}

TEST_F(DemoVerisi, InvoicesAddUpAndTheStatementLeadsToTheDocuments) {
  // An invoice's VAT-inclusive total must equal the sum of its lines, and total minus discount its
  // tax base, both within half a cent.
  EXPECT_EQ(Sayi("SELECT count(*) FROM fatura f WHERE abs(f.kdvdahil - (SELECT sum(kdvlitutar) FROM fatura_satir s "
                 "WHERE s.idno = f.idno)) > 0.005 OR abs(f.toplam - f.toplamindirim - f.matrah) > 0.005"),
            0);
  EXPECT_EQ(Sayi("SELECT count(DISTINCT tur) FROM cari_hareket WHERE tur IN ('Açılış', 'Satış Faturası', "
                 "'Satış İade Faturası', 'Tahsilat', 'Tediye')"),
            5);
  // Comparing the two conditions with <> catches both a document kind without its link and a link
  // on a row of another kind.
  EXPECT_EQ(Sayi("SELECT count(*) FROM cari_hareket h WHERE (h.tur LIKE '%Fatura%') <> (h.fatura_idno IS NOT NULL) "
                 "OR (h.tur IN ('Tahsilat', 'Tediye')) <> (h.tahsilat_idno IS NOT NULL)"),
            0);
  // A statement row for an invoice carries the invoice's total and belongs to the same account.
  EXPECT_EQ(Sayi("SELECT count(*) FROM cari_hareket h JOIN fatura f ON f.idno = h.fatura_idno "
                 "WHERE abs(h.borc + h.alacak - f.kdvdahil) > 0.005 OR f.carino <> h.carino"),
            0);
  // A card payment with its receipt, behind a collection paid by card.
  EXPECT_GT(Sayi("SELECT count(*) FROM sanal_pos p JOIN tahsilat_satir s ON s.idno = p.tahsilat_idno "
                 "WHERE s.cins = 'Kredi Kartı' AND p.onay_kodu <> '' AND p.kart_no LIKE '%****%' AND p.carino = 1"),
            0);
  // Overdue accounts carry the dealer's warning.
  EXPECT_GT(Sayi("SELECT count(*) FROM cari WHERE uyari <> ''"), 0);
}

TEST_F(DemoVerisi, PicturesAreWhatTheirPlacesExpect) {
  // Every stock picture must begin with the JPEG marker FFD8, end with FFD9 and say image/jpeg;
  // between 50 and 300 pictures means only some items have one.
  EXPECT_EQ(Sayi("SELECT count(*) FROM stok_resim WHERE hex(substr(veri, 1, 2)) <> 'FFD8' OR "
                 "hex(substr(veri, -2, 2)) <> 'FFD9' OR icerik_turu <> 'image/jpeg'"),
            0);
  EXPECT_GT(Sayi("SELECT count(*) FROM stok_resim"), 50);
  EXPECT_LT(Sayi("SELECT count(*) FROM stok_resim"), 300);
  // Banner places 1 and 2 hold GIF89a images; place 3 holds one BMP of at least 11 bytes.
  EXPECT_EQ(Sayi("SELECT count(*) FROM banner WHERE yer IN (1, 2) AND substr(veri, 1, 6) = CAST('GIF89a' AS BLOB)"), 2);
  EXPECT_EQ(Sayi("SELECT count(*) FROM banner WHERE yer = 3 AND substr(veri, 1, 2) = CAST('BM' AS BLOB) AND "
                 "length(veri) >= 11"),
            1);
  // Announcement and opening advert pictures are stored as hex text, so each is decoded before its
  // JPEG start is checked; each table needs at least three.
  for (const char* tablo : {"duyuru", "acilis_reklam"}) {
    Statement& resimler = db_.Prepare(std::string("SELECT resim FROM ") + tablo + " WHERE resim <> ''");
    int adet = 0;
    while (resimler.Step()) {
      const std::vector<std::uint8_t> jpeg = HexCoz(resimler.Text(0));
      ASSERT_GT(jpeg.size(), 4u);
      EXPECT_EQ(jpeg[0], 0xFF);
      EXPECT_EQ(jpeg[1], 0xD8);
      ++adet;
    }
    resimler.Reset();
    EXPECT_GE(adet, 3) << tablo;
  }
  // Exactly one announcement has no picture, and the scrolling text starts with a bold tag.
  EXPECT_EQ(Sayi("SELECT count(*) FROM duyuru WHERE resim = ''"), 1);
  EXPECT_EQ(Sayi("SELECT count(*) FROM ayar WHERE anahtar = 'kayan_yazi' AND deger LIKE '<b>%'"), 1);
}

TEST_F(DemoVerisi, IsWholeAndTheSearchIndexIsCurrent) {
  // The foreign key check must list no rows and the integrity check must answer ok.
  EXPECT_EQ(Sayi("SELECT count(*) FROM pragma_foreign_key_check"), 0);
  Statement& butunluk = db_.Prepare("PRAGMA integrity_check");
  ASSERT_TRUE(butunluk.Step());
  EXPECT_EQ(butunluk.Text(0), "ok");
  butunluk.Reset();
  // The index must find as many items for balata as a plain substring search of the arama column,
  // so it matches the stock table.
  EXPECT_EQ(Sayi("SELECT count(*) FROM stok_ara WHERE stok_ara MATCH '\"balata\"'"),
            Sayi("SELECT count(*) FROM stok WHERE instr(arama, 'balata') > 0"));
  // At least one new item, and at least one campaign item priced below its list price.
  EXPECT_GT(Sayi("SELECT count(*) FROM stok WHERE yeni = 1"), 0);
  EXPECT_GT(Sayi("SELECT count(*) FROM stok WHERE kampanya = 1 AND kampfiyat < listefiyat"), 0);
}

// One computer logs in as one user: registering the ID moves it from its last holder.

}  // namespace
}  // namespace zorvat::server
