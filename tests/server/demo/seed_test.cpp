// The demonstration data: the same on every run, complete enough for every page of the
// client, and consistent (invoices add up, statement rows lead to their documents).
#include "server/demo/seed.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/formats.h"
#include "server/core/passwords.h"
#include "server/store/database.h"
#include "tests/server/server_fixture.h"
#include "tests/support/temp_folder.h"

namespace zorvat::server {
namespace {

using test::TemporaryFolder;

// The fixed order of a table's rows: its rowid, or the key of a table without one.
std::string RowOrder(Database& db, const std::string& table) {
  Statement& key = db.Prepare(
      "SELECT coalesce(group_concat(name, ', '), 'rowid') FROM (SELECT name FROM pragma_table_info(?1) "
      "WHERE pk > 0 AND (SELECT wr FROM pragma_table_list(?1)) ORDER BY pk)");
  key.BindAll(table);
  key.Step();
  std::string order(key.Text(0));
  key.Reset();
  return order;
}

// Every row of every table as text, in a fixed order.
std::string Listing(Database& db) {
  std::vector<std::string> tables;
  Statement& names = db.Prepare(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' AND name NOT LIKE "
      "'stok_ara%' ORDER BY name");
  while (names.Step()) tables.emplace_back(names.Text(0));
  names.Reset();
  std::string listing;
  for (const std::string& table : tables) {
    Statement& lines = db.Prepare("SELECT * FROM \"" + table + "\" ORDER BY " + RowOrder(db, table));
    listing += table + "\n";
    while (lines.Step()) {
      for (int i = 0; i < lines.ColumnCount(); ++i) listing += std::string(lines.Text(i)) + "|";
      listing += "\n";
    }
    lines.Reset();
  }
  return listing;
}

std::int64_t Number(Database& db, const std::string& sql) {
  Statement& query = db.Prepare(sql);
  EXPECT_TRUE(query.Step()) << sql;
  const std::int64_t sayi = query.Int(0);
  query.Reset();
  return sayi;
}

TEST(SeedDemo, IsTheSameEveryTimeAndOverAnOldDatabase) {
  TemporaryFolder folder;
  Database first((folder.path() / "ilk.db").string(), true);
  SeedDemo(first, 200);
  Database second((folder.path() / "ikinci.db").string(), true);
  SeedDemo(second, 50);
  second.Execute(
      "INSERT INTO posta(zaman, bilgisayar_id, baslik, firmaadi, adres1, adres2, ilce, sehir, telefon, "
      "fax, vd, vn, yetkili, kullaniciadi, sifre, mail, kargoambar) "
      "VALUES(1, 'X', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '')");
  SeedDemo(second, 200);
  // Each password is hashed with a salt of its own: every one is 1234, none twice the same.
  for (Database* db : {&first, &second}) {
    Statement& passwords = db->Prepare("SELECT sifre FROM kullanici");
    while (passwords.Step()) EXPECT_TRUE(PasswordMatches("1234", passwords.Text(0)));
    passwords.Reset();
    EXPECT_EQ(Number(*db, "SELECT count(DISTINCT sifre) = count(*) FROM kullanici"), 1);
    db->Execute("UPDATE kullanici SET sifre = ''");
  }
  EXPECT_EQ(Listing(first), Listing(second));
}

class DemoData : public testing::Test {
 protected:
  DemoData() : db_(test::DemoDatabase(300).string()) {}
  std::int64_t Number(const std::string& sql) { return server::Number(db_, sql); }
  Database db_;
};

TEST_F(DemoData, HasEveryKindOfUser) {
  EXPECT_EQ(Number("SELECT count(DISTINCT tur) FROM kullanici WHERE aktif = 1"), 5);
  EXPECT_EQ(Number("SELECT count(*) FROM kullanici WHERE aktif = 0"), 1);
  EXPECT_EQ(Number("SELECT count(*) FROM kullanici WHERE tur IN (1, 2) AND satici_no IS NOT NULL"), 2);
  EXPECT_GE(Number("SELECT count(*) FROM cari"), 200);
  EXPECT_EQ(Number("SELECT count(DISTINCT satici_no) FROM cari"), 2);
}

TEST_F(DemoData, HasOrdersInEveryStateWithLines) {
  EXPECT_EQ(Number("SELECT count(DISTINCT durum) FROM siparis"), 6);
  EXPECT_EQ(
      Number("SELECT count(*) FROM siparis o WHERE NOT EXISTS (SELECT 1 FROM siparis_satir s WHERE s.idno = o.idno)"),
      0);
  // Both representatives' customers have orders in every state.
  EXPECT_EQ(Number("SELECT count(*) FROM (SELECT c.satici_no, o.durum FROM siparis o JOIN cari c USING (carino) "
                   "GROUP BY 1, 2)"),
            12);
  // Shipped lines are delivered and invoiced; open balances remain on some of them.
  EXPECT_EQ(
      Number("SELECT count(*) FROM siparis_satir s JOIN siparis o USING (idno) WHERE o.durum = 7 AND "
             "s.teslim_edilen <> (SELECT coalesce(sum(miktar), 0) FROM teslimat t WHERE t.satir_sirano = s.sirano)"),
      0);
  EXPECT_GT(Number("SELECT count(*) FROM siparis_satir WHERE teslim_edilen > 0 AND kalan > 0"), 0);
  EXPECT_GT(Number("SELECT count(*) FROM siparis_satir WHERE kalan = 0 AND teslim_edilen < miktar"), 0);
  EXPECT_EQ(Number("SELECT count(*) FROM siparis_satir WHERE kalan + teslim_edilen > miktar"), 0);
}

TEST_F(DemoData, InvoicesAddUpAndTheStatementLeadsToTheDocuments) {
  EXPECT_EQ(Number("SELECT count(*) FROM fatura f WHERE abs(f.kdvdahil - (SELECT sum(kdvlitutar) FROM fatura_satir s "
                   "WHERE s.idno = f.idno)) > 0.005 OR abs(f.toplam - f.toplamindirim - f.matrah) > 0.005"),
            0);
  EXPECT_EQ(Number("SELECT count(DISTINCT tur) FROM cari_hareket WHERE tur IN ('Açılış', 'Satış Faturası', "
                   "'Satış İade Faturası', 'Tahsilat', 'Tediye')"),
            5);
  EXPECT_EQ(Number("SELECT count(*) FROM cari_hareket h WHERE (h.tur LIKE '%Fatura%') <> (h.fatura_idno IS NOT NULL) "
                   "OR (h.tur IN ('Tahsilat', 'Tediye')) <> (h.tahsilat_idno IS NOT NULL)"),
            0);
  EXPECT_EQ(Number("SELECT count(*) FROM cari_hareket h JOIN fatura f ON f.idno = h.fatura_idno "
                   "WHERE abs(h.borc + h.alacak - f.kdvdahil) > 0.005 OR f.carino <> h.carino"),
            0);
  // A card payment with its receipt, behind a collection paid by card.
  EXPECT_GT(Number("SELECT count(*) FROM sanal_pos p JOIN tahsilat_satir s ON s.idno = p.tahsilat_idno "
                   "WHERE s.cins = 'Kredi Kartı' AND p.onay_kodu <> '' AND p.kart_no LIKE '%****%' AND p.carino = 1"),
            0);
  // Overdue accounts carry the dealer's warning.
  EXPECT_GT(Number("SELECT count(*) FROM cari WHERE uyari <> ''"), 0);
}

TEST_F(DemoData, PicturesAreWhatTheirPlacesExpect) {
  EXPECT_EQ(Number("SELECT count(*) FROM stok_resim WHERE hex(substr(veri, 1, 2)) <> 'FFD8' OR "
                   "hex(substr(veri, -2, 2)) <> 'FFD9' OR icerik_turu <> 'image/jpeg'"),
            0);
  EXPECT_GT(Number("SELECT count(*) FROM stok_resim"), 50);
  EXPECT_LT(Number("SELECT count(*) FROM stok_resim"), 300);
  EXPECT_EQ(Number("SELECT count(*) FROM banner WHERE yer IN (1, 2) AND substr(veri, 1, 6) = CAST('GIF89a' AS BLOB)"),
            2);
  EXPECT_EQ(Number("SELECT count(*) FROM banner WHERE yer = 3 AND substr(veri, 1, 2) = CAST('BM' AS BLOB) AND "
                   "length(veri) >= 11"),
            1);
  for (const char* table : {"duyuru", "acilis_reklam"}) {
    Statement& pictures = db_.Prepare(std::string("SELECT resim FROM ") + table + " WHERE resim <> ''");
    int adet = 0;
    while (pictures.Step()) {
      const std::vector<std::uint8_t> jpeg = HexCoz(pictures.Text(0));
      ASSERT_GT(jpeg.size(), 4u);
      EXPECT_EQ(jpeg[0], 0xFF);
      EXPECT_EQ(jpeg[1], 0xD8);
      ++adet;
    }
    pictures.Reset();
    EXPECT_GE(adet, 3) << table;
  }
  EXPECT_EQ(Number("SELECT count(*) FROM duyuru WHERE resim = ''"), 1);
  EXPECT_EQ(Number("SELECT count(*) FROM ayar WHERE anahtar = 'kayan_yazi' AND deger LIKE '<b>%'"), 1);
}

TEST_F(DemoData, IsWholeAndTheSearchIndexIsCurrent) {
  EXPECT_EQ(Number("SELECT count(*) FROM pragma_foreign_key_check"), 0);
  Statement& integrity = db_.Prepare("PRAGMA integrity_check");
  ASSERT_TRUE(integrity.Step());
  EXPECT_EQ(integrity.Text(0), "ok");
  integrity.Reset();
  EXPECT_EQ(Number("SELECT count(*) FROM stok_ara WHERE stok_ara MATCH '\"balata\"'"),
            Number("SELECT count(*) FROM stok WHERE instr(arama, 'balata') > 0"));
  EXPECT_GT(Number("SELECT count(*) FROM stok WHERE yeni = 1"), 0);
  EXPECT_GT(Number("SELECT count(*) FROM stok WHERE kampanya = 1 AND kampfiyat < listefiyat"), 0);
}

// Cross-references: two to four makers' parts share an OEM number, each maker writing it in
// its own way, and in some such group a part that cannot be had (Yok) has one in stock.
TEST_F(DemoData, HasCrossReferencedParts) {
  const std::string groups =
      "(SELECT count(*) AS items, count(DISTINCT s.ozelkod) AS makers, count(DISTINCT s.oem1) AS forms, "
      "sum(s.durum = 0) AS yok, sum(s.durum = 1 AND s.kalan > 0) AS var FROM stok_kod k JOIN stok s USING (stokno) "
      "WHERE k.tur = 5 GROUP BY k.kod HAVING count(*) > 1)";
  EXPECT_GE(Number("SELECT count(*) FROM " + groups), 10);
  EXPECT_EQ(Number("SELECT count(DISTINCT items) FROM " + groups), 3);
  EXPECT_EQ(Number("SELECT count(*) FROM " + groups + " WHERE items > 4 OR makers < items OR forms < items"), 0);
  EXPECT_GT(Number("SELECT count(*) FROM " + groups + " WHERE yok > 0 AND var > 0"), 0);
}

// One computer logs in as one user: registering the ID moves it from its last holder.

}  // namespace
}  // namespace zorvat::server
