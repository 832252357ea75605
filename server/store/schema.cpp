/*
 * Creates the server's SQLite schema, keeps the derived data around it up to date, and carries out
 * administrative changes to users. CreateSchema runs the table script, then adds the catalogue
 * version counter and its triggers, builds the folded-code table stok_kod with the triggers that
 * maintain it, and hashes any passwords still held as plain text. The other exported functions
 * read or set the catalogue and client versions, bind a computer ID to a user, set a password, or
 * apply a password change request stored in posta. The public functions that write run inside a
 * Transaction. Queries copy what they need and then Reset their cached statement.
 */
#include "server/store/schema.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/core/passwords.h"

namespace zorvat::server {

namespace {

// Dates and times are day serials (days since 30 December 1899, the fraction the time of
// day), as they travel. Money is REAL, rounded to two decimals where it is computed.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS ayar(
  anahtar TEXT PRIMARY KEY,
  deger TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS stok_resim(
  stokno INTEGER PRIMARY KEY,
  icerik_turu TEXT NOT NULL,
  veri BLOB NOT NULL
);
-- Access requests posted from the web form. alanlar holds one "name=value" line per field
-- of the form (firma, yetkili, telefon, eposta, not); in the note a line break is written
-- as \n and a backslash as \\.
CREATE TABLE IF NOT EXISTS erisim_istegi(
  sirano INTEGER PRIMARY KEY,
  bilgisayar_id TEXT NOT NULL,
  alanlar TEXT NOT NULL,
  zaman TEXT NOT NULL DEFAULT (datetime('now'))
);
-- A computer's requests and the day's, counted against their caps.
CREATE INDEX IF NOT EXISTS erisim_istegi_bilgisayar ON erisim_istegi(bilgisayar_id);
CREATE INDEX IF NOT EXISTS erisim_istegi_zaman ON erisim_istegi(zaman);

-- Sales representatives.
CREATE TABLE IF NOT EXISTS satici(
  satici_no INTEGER PRIMARY KEY,
  adi TEXT NOT NULL,
  telefon TEXT NOT NULL DEFAULT '',
  mail TEXT NOT NULL DEFAULT ''
);

-- Customer accounts with their four chained discount rates, due days and representative.
-- The balance is the sum of the account's statement movements (cari_hareket).
CREATE TABLE IF NOT EXISTS cari(
  carino INTEGER PRIMARY KEY,
  carikod TEXT NOT NULL UNIQUE,
  cariadi TEXT NOT NULL,
  ozelkod TEXT NOT NULL DEFAULT '',
  anagrup TEXT NOT NULL DEFAULT '',
  altgrup TEXT NOT NULL DEFAULT '',
  kod1 TEXT NOT NULL DEFAULT '',
  kod2 TEXT NOT NULL DEFAULT '',
  kod3 TEXT NOT NULL DEFAULT '',
  kod4 TEXT NOT NULL DEFAULT '',
  kod5 TEXT NOT NULL DEFAULT '',
  adres1 TEXT NOT NULL DEFAULT '',
  adres2 TEXT NOT NULL DEFAULT '',
  ilce TEXT NOT NULL DEFAULT '',
  il TEXT NOT NULL DEFAULT '',
  ulke TEXT NOT NULL DEFAULT 'Türkiye',
  tel1 TEXT NOT NULL DEFAULT '',
  tel2 TEXT NOT NULL DEFAULT '',
  fax1 TEXT NOT NULL DEFAULT '',
  fax2 TEXT NOT NULL DEFAULT '',
  gsm TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  yetkili TEXT NOT NULL DEFAULT '',
  vergidairesi TEXT NOT NULL DEFAULT '',
  vergino TEXT NOT NULL DEFAULT '',
  satici_no INTEGER REFERENCES satici(satici_no),
  ind1 REAL NOT NULL DEFAULT 0,
  ind2 REAL NOT NULL DEFAULT 0,
  ind3 REAL NOT NULL DEFAULT 0,
  ind4 REAL NOT NULL DEFAULT 0,
  vade INTEGER NOT NULL DEFAULT 30,
  vadekontrolgun INTEGER NOT NULL DEFAULT 0,
  vadekontrolay INTEGER NOT NULL DEFAULT 0,
  -- The dealer's own warning for the account, shown with the overdue warning.
  uyari TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS cari_satici ON cari(satici_no);

-- Users, one per computer ID. Kinds 1 and 2 are sales representatives and act for the
-- customers of their satici_no; the other kinds are users of their account carino.
CREATE TABLE IF NOT EXISTS kullanici(
  sirano INTEGER PRIMARY KEY,
  bilgisayar_id TEXT UNIQUE,
  adi TEXT NOT NULL UNIQUE,
  sifre TEXT NOT NULL,
  mail TEXT NOT NULL DEFAULT '',
  tur INTEGER NOT NULL CHECK (tur BETWEEN 0 AND 4),
  aktif INTEGER NOT NULL DEFAULT 1 CHECK (aktif IN (0, 1)),
  carino INTEGER REFERENCES cari(carino),
  satici_no INTEGER REFERENCES satici(satici_no),
  CHECK (CASE WHEN tur IN (1, 2) THEN satici_no IS NOT NULL ELSE carino IS NOT NULL END)
);
CREATE INDEX IF NOT EXISTS kullanici_cari ON kullanici(carino);

-- The catalogue. durum: 0 Yok, 1 Var, 2 Telefon Açınız, 3 Yolda, 4 Özel Sipariş,
-- 5 Tedarik Sürecinde. arama: the folded text of the codes, OEM numbers and names that
-- the search matches; stok_ara indexes it by trigrams.
CREATE TABLE IF NOT EXISTS stok(
  stokno INTEGER PRIMARY KEY,
  barkod TEXT NOT NULL UNIQUE,
  barkodno TEXT NOT NULL DEFAULT '',
  finishkod TEXT NOT NULL DEFAULT '',
  ureticikodu TEXT NOT NULL DEFAULT '',
  oem1 TEXT NOT NULL DEFAULT '',
  oem2 TEXT NOT NULL DEFAULT '',
  oem3 TEXT NOT NULL DEFAULT '',
  oem4 TEXT NOT NULL DEFAULT '',
  oemno TEXT NOT NULL DEFAULT '',
  dpkod TEXT NOT NULL DEFAULT '',
  pkod TEXT NOT NULL DEFAULT '',
  adi TEXT NOT NULL,
  digeradi TEXT NOT NULL DEFAULT '',
  birim TEXT NOT NULL DEFAULT 'ADET',
  marka TEXT NOT NULL DEFAULT '',
  model TEXT NOT NULL DEFAULT '',
  anagrup TEXT NOT NULL DEFAULT '',
  ozelkod TEXT NOT NULL DEFAULT '',
  kdv REAL NOT NULL DEFAULT 20,
  listefiyat REAL NOT NULL CHECK (listefiyat >= 0),
  kampfiyat REAL NOT NULL DEFAULT 0,
  yeni INTEGER NOT NULL DEFAULT 0 CHECK (yeni IN (0, 1)),
  kampanya INTEGER NOT NULL DEFAULT 0 CHECK (kampanya IN (0, 1)),
  durum INTEGER NOT NULL DEFAULT 1 CHECK (durum BETWEEN 0 AND 5),
  depo2 TEXT NOT NULL DEFAULT 'YOK' CHECK (depo2 IN ('VAR', 'YOK')),
  kalan REAL NOT NULL DEFAULT 0,
  verilen_siparis REAL NOT NULL DEFAULT 0,
  arama TEXT NOT NULL,
  CHECK (kampanya = 0 OR kampfiyat > 0)
);
CREATE INDEX IF NOT EXISTS stok_yeni ON stok(adi) WHERE yeni = 1;
CREATE INDEX IF NOT EXISTS stok_kampanya ON stok(adi) WHERE kampanya = 1;
-- A vehicle's items, for the search by vehicle and its lists.
CREATE INDEX IF NOT EXISTS stok_arac ON stok(marka, model, anagrup);
-- Stock rows change only through the demonstration seed, which rebuilds this index.
CREATE VIRTUAL TABLE IF NOT EXISTS stok_ara USING fts5(
  arama, content='stok', content_rowid='stokno', tokenize='trigram');

-- Baskets: one per account. sec is the tick: ticked lines go into the next order.
CREATE TABLE IF NOT EXISTS sepet(
  sirano INTEGER PRIMARY KEY AUTOINCREMENT,
  carino INTEGER NOT NULL REFERENCES cari(carino),
  stokno INTEGER NOT NULL REFERENCES stok(stokno),
  barkod TEXT NOT NULL,
  stokadi TEXT NOT NULL,
  miktar REAL NOT NULL CHECK (miktar > 0),
  birimfiyat REAL NOT NULL,
  ind1 REAL NOT NULL DEFAULT 0,
  ind2 REAL NOT NULL DEFAULT 0,
  ind3 REAL NOT NULL DEFAULT 0,
  ind4 REAL NOT NULL DEFAULT 0,
  kdv REAL NOT NULL,
  kampanya INTEGER NOT NULL DEFAULT 0,
  tutar REAL NOT NULL,
  indirimtutar REAL NOT NULL,
  nettutar REAL NOT NULL,
  netbirimfiyat REAL NOT NULL,
  vergitutari REAL NOT NULL,
  kdvlitutar REAL NOT NULL,
  sec INTEGER NOT NULL DEFAULT 1 CHECK (sec IN (0, 1)),
  verilis_tarihi REAL NOT NULL,
  veren_id INTEGER NOT NULL REFERENCES kullanici(sirano),
  aciklama TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS sepet_cari ON sepet(carino, sec);

-- Choices of an order.
CREATE TABLE IF NOT EXISTS teslim_durumu(
  kod INTEGER PRIMARY KEY,
  adi TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS kargo_turu(
  kod INTEGER PRIMARY KEY,
  adi TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS kargo(
  sirano INTEGER PRIMARY KEY,
  kargo_turu INTEGER NOT NULL REFERENCES kargo_turu(kod),
  adi TEXT NOT NULL,
  uyari TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS kargo_tur ON kargo(kargo_turu);

-- Order states, numbered as the customer selection window's buttons ask for them
-- (1 is the basket); sira is the order in which an order runs through them.
CREATE TABLE IF NOT EXISTS siparis_durumu(
  kod INTEGER PRIMARY KEY CHECK (kod BETWEEN 2 AND 7),
  adi TEXT NOT NULL,
  sira INTEGER NOT NULL UNIQUE
);

-- Orders. aciklama is the orderer's note, alan_notu the note of who took the order.
CREATE TABLE IF NOT EXISTS siparis(
  idno INTEGER PRIMARY KEY AUTOINCREMENT,
  carino INTEGER NOT NULL REFERENCES cari(carino),
  tarih REAL NOT NULL,
  durum INTEGER NOT NULL REFERENCES siparis_durumu(kod),
  veren_id INTEGER NOT NULL REFERENCES kullanici(sirano),
  teslim INTEGER NOT NULL REFERENCES teslim_durumu(kod),
  kargo_turu INTEGER NOT NULL REFERENCES kargo_turu(kod),
  kargo INTEGER NOT NULL REFERENCES kargo(sirano),
  aciklama TEXT NOT NULL DEFAULT '',
  alan_notu TEXT NOT NULL DEFAULT '',
  satici_notu TEXT NOT NULL DEFAULT '',
  kur TEXT NOT NULL DEFAULT 'TL',
  kurtl REAL NOT NULL DEFAULT 1
);
CREATE INDEX IF NOT EXISTS siparis_cari ON siparis(carino, durum);
CREATE INDEX IF NOT EXISTS siparis_durum ON siparis(durum);

-- Order lines. sepet_sirano is the basket line the order line came from; ilk_fiyat the
-- unit price at ordering, which later price changes leave as it was. kalan is the open
-- balance: what is still to be delivered, 0 once delivered in full or closed.
CREATE TABLE IF NOT EXISTS siparis_satir(
  sirano INTEGER PRIMARY KEY AUTOINCREMENT,
  idno INTEGER NOT NULL REFERENCES siparis(idno),
  sepet_sirano INTEGER NOT NULL,
  stokno INTEGER NOT NULL REFERENCES stok(stokno),
  barkod TEXT NOT NULL,
  stokadi TEXT NOT NULL,
  miktar REAL NOT NULL CHECK (miktar > 0),
  birimfiyat REAL NOT NULL,
  ilk_fiyat REAL NOT NULL,
  ind1 REAL NOT NULL DEFAULT 0,
  ind2 REAL NOT NULL DEFAULT 0,
  ind3 REAL NOT NULL DEFAULT 0,
  ind4 REAL NOT NULL DEFAULT 0,
  kdv REAL NOT NULL,
  kampanya INTEGER NOT NULL DEFAULT 0,
  tutar REAL NOT NULL,
  indirimtutar REAL NOT NULL,
  nettutar REAL NOT NULL,
  netbirimfiyat REAL NOT NULL,
  vergitutari REAL NOT NULL,
  kdvlitutar REAL NOT NULL,
  verilis_tarihi REAL NOT NULL,
  veren_id INTEGER NOT NULL REFERENCES kullanici(sirano),
  aciklama TEXT NOT NULL DEFAULT '',
  teslim_edilen REAL NOT NULL DEFAULT 0,
  kalan REAL NOT NULL CHECK (kalan >= 0)
);
CREATE INDEX IF NOT EXISTS siparis_satir_siparis ON siparis_satir(idno);
CREATE INDEX IF NOT EXISTS siparis_satir_stok ON siparis_satir(stokno);

-- Invoices with their totals, and their lines (the stock movements of an account).
CREATE TABLE IF NOT EXISTS fatura(
  idno INTEGER PRIMARY KEY,
  carino INTEGER NOT NULL REFERENCES cari(carino),
  tarih REAL NOT NULL,
  tur TEXT NOT NULL,
  evrak_seri TEXT NOT NULL,
  evrak_sira INTEGER NOT NULL,
  irsaliye_no TEXT NOT NULL DEFAULT '',
  irsaliye_tarihi REAL,
  satici_no INTEGER REFERENCES satici(satici_no),
  vade INTEGER NOT NULL DEFAULT 0,
  toplam REAL NOT NULL,
  toplamindirim REAL NOT NULL,
  matrah REAL NOT NULL,
  kdvtutar REAL NOT NULL,
  kdvdahil REAL NOT NULL,
  UNIQUE (evrak_seri, evrak_sira)
);
CREATE INDEX IF NOT EXISTS fatura_cari ON fatura(carino, tarih);
CREATE TABLE IF NOT EXISTS fatura_satir(
  sirano INTEGER PRIMARY KEY,
  idno INTEGER NOT NULL REFERENCES fatura(idno),
  stokno INTEGER NOT NULL REFERENCES stok(stokno),
  siparis_satir INTEGER REFERENCES siparis_satir(sirano),
  miktar REAL NOT NULL,
  birimfiyat REAL NOT NULL,
  ind1 REAL NOT NULL DEFAULT 0,
  ind2 REAL NOT NULL DEFAULT 0,
  ind3 REAL NOT NULL DEFAULT 0,
  ind4 REAL NOT NULL DEFAULT 0,
  kdv REAL NOT NULL,
  tutar REAL NOT NULL,
  indirimtutar REAL NOT NULL,
  nettutar REAL NOT NULL,
  netbirimfiyat REAL NOT NULL,
  vergitutari REAL NOT NULL,
  kdvlitutar REAL NOT NULL,
  masraf1 REAL NOT NULL DEFAULT 0,
  masraf2 REAL NOT NULL DEFAULT 0,
  toplammasraf REAL NOT NULL DEFAULT 0,
  aciklama TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS fatura_satir_fatura ON fatura_satir(idno);
CREATE INDEX IF NOT EXISTS fatura_satir_stok ON fatura_satir(stokno);

-- Deliveries of order lines, with the invoice they were billed on.
CREATE TABLE IF NOT EXISTS teslimat(
  sirano INTEGER PRIMARY KEY,
  satir_sirano INTEGER NOT NULL REFERENCES siparis_satir(sirano),
  tarih REAL NOT NULL,
  miktar REAL NOT NULL CHECK (miktar > 0),
  fatura_idno INTEGER REFERENCES fatura(idno)
);
CREATE INDEX IF NOT EXISTS teslimat_satir ON teslimat(satir_sirano);

-- Collections ("Tahsilat") and payments to the customer ("Tediye"), with their entries.
CREATE TABLE IF NOT EXISTS tahsilat(
  idno INTEGER PRIMARY KEY,
  carino INTEGER NOT NULL REFERENCES cari(carino),
  tarih REAL NOT NULL,
  tur TEXT NOT NULL CHECK (tur IN ('Tahsilat', 'Tediye')),
  evrak_no TEXT NOT NULL,
  aciklama TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS tahsilat_cari ON tahsilat(carino, tarih);
CREATE TABLE IF NOT EXISTS tahsilat_satir(
  sirano INTEGER PRIMARY KEY,
  idno INTEGER NOT NULL REFERENCES tahsilat(idno),
  cins TEXT NOT NULL,
  vade REAL NOT NULL,
  tutar REAL NOT NULL,
  ref TEXT NOT NULL DEFAULT '',
  aciklama TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS tahsilat_satir_tahsilat ON tahsilat_satir(idno);

-- Card payments made through the dealer's virtual point of sale, with the receipt data.
CREATE TABLE IF NOT EXISTS sanal_pos(
  sirano INTEGER PRIMARY KEY,
  tahsilat_idno INTEGER NOT NULL UNIQUE REFERENCES tahsilat(idno),
  carino INTEGER NOT NULL REFERENCES cari(carino),
  tarih REAL NOT NULL,
  kart_sahibi TEXT NOT NULL,
  kart_no TEXT NOT NULL,
  banka TEXT NOT NULL,
  taksit INTEGER NOT NULL DEFAULT 1,
  tutar REAL NOT NULL,
  onay_kodu TEXT NOT NULL,
  referans_no TEXT NOT NULL,
  ip TEXT NOT NULL DEFAULT ''
);

-- Statement movements in date order. A debit falls due on vade_tarihi. fatura_idno or
-- tahsilat_idno leads to the document behind the movement.
CREATE TABLE IF NOT EXISTS cari_hareket(
  sirano INTEGER PRIMARY KEY,
  carino INTEGER NOT NULL REFERENCES cari(carino),
  tarih REAL NOT NULL,
  tur TEXT NOT NULL,
  evrak_no TEXT NOT NULL DEFAULT '',
  borc REAL NOT NULL DEFAULT 0,
  alacak REAL NOT NULL DEFAULT 0,
  vade_tarihi REAL NOT NULL,
  kur TEXT NOT NULL DEFAULT 'TL',
  aciklama TEXT NOT NULL DEFAULT '',
  fatura_idno INTEGER REFERENCES fatura(idno),
  tahsilat_idno INTEGER REFERENCES tahsilat(idno),
  CHECK (fatura_idno IS NULL OR tahsilat_idno IS NULL)
);
CREATE INDEX IF NOT EXISTS cari_hareket_cari ON cari_hareket(carino, tarih);

-- Announcements and opening advertisements, in sirano order; resim is a JPEG file as
-- hexadecimal text, arama "#KAMPANYA#", "#YENİ#" or a search text.
CREATE TABLE IF NOT EXISTS duyuru(
  sirano INTEGER PRIMARY KEY,
  baslik TEXT NOT NULL,
  arama TEXT NOT NULL DEFAULT '',
  resim TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS acilis_reklam(
  sirano INTEGER PRIMARY KEY,
  baslik TEXT NOT NULL,
  arama TEXT NOT NULL DEFAULT '',
  resim TEXT NOT NULL DEFAULT ''
);

-- The three banners: 1 the header (GIF), 2 the top strip (GIF), 3 the bottom strip (BMP).
-- The scrolling text (HTML) is the setting 'kayan_yazi' of ayar.
CREATE TABLE IF NOT EXISTS banner(
  yer INTEGER PRIMARY KEY CHECK (yer IN (1, 2, 3)),
  icerik_turu TEXT NOT NULL,
  veri BLOB NOT NULL
);

-- Mail sent through the server: password change requests and the mail form.
CREATE TABLE IF NOT EXISTS posta(
  sirano INTEGER PRIMARY KEY,
  zaman REAL NOT NULL,
  bilgisayar_id TEXT NOT NULL,
  baslik TEXT NOT NULL,
  firmaadi TEXT NOT NULL,
  adres1 TEXT NOT NULL,
  adres2 TEXT NOT NULL,
  ilce TEXT NOT NULL,
  sehir TEXT NOT NULL,
  telefon TEXT NOT NULL,
  fax TEXT NOT NULL,
  vd TEXT NOT NULL,
  vn TEXT NOT NULL,
  yetkili TEXT NOT NULL,
  kullaniciadi TEXT NOT NULL,
  sifre TEXT NOT NULL,
  mail TEXT NOT NULL,
  kargoambar TEXT NOT NULL,
  konu TEXT NOT NULL DEFAULT ''
);
-- A user's mails of the last day, counted against his quota.
CREATE INDEX IF NOT EXISTS posta_bilgisayar ON posta(bilgisayar_id, zaman);

-- Sessions of logged-in users: only the SHA-256 of each token, times in Unix seconds.
CREATE TABLE IF NOT EXISTS oturum(
  ozet TEXT PRIMARY KEY,
  sirano INTEGER NOT NULL REFERENCES kullanici(sirano) ON DELETE CASCADE,
  adres TEXT NOT NULL,
  acilis INTEGER NOT NULL,
  son_kullanim INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS oturum_kullanici ON oturum(sirano);
)sql";

// A database written before passwords were hashed keeps them in plain text, in the column
// sifre of the table's rows (numbered sirano) that `which` selects: hash them.
void HashPlainPasswords(Database& db, const std::string& table, const std::string& which) {
  // The rows are gathered before any UPDATE runs, so the table is never changed while the SELECT
  // is still stepping over it.
  std::vector<std::pair<std::int64_t, std::string>> plain;
  // Both `table` and `which` are pasted into the SQL as text, not bound. CreateSchema passes "1"
  // to select every row, or a condition that skips mails with no password.
  Statement& query = db.Prepare("SELECT sirano, sifre FROM " + table + " WHERE " + which);
  while (query.Step()) {
    // Only values that IsPasswordHash rejects are kept. Rows already holding a hash are skipped,
    // so running this again changes nothing once every row is hashed.
    if (!IsPasswordHash(query.Text(1))) plain.emplace_back(query.Int(0), std::string(query.Text(1)));
  }
  // Resetting ends the read before the writing transaction begins on the same connection.
  query.Reset();
  // When nothing needs hashing, no transaction is opened at all.
  if (plain.empty()) return;
  // All the collected rows are rewritten in one transaction. If any update throws, the Transaction
  // destructor rolls back, so either every collected row is stored hashed or none is.
  Transaction transaction(db);
  for (const auto& [sirano, sifre] : plain) {
    // Prepare hands back the same cached statement on each pass and resets it. BindAll puts sirano
    // in ?1 and the new hash in ?2, matching the numbered parameters.
    db.Prepare("UPDATE " + table + " SET sifre = ?2 WHERE sirano = ?1").BindAll(sirano, HashPassword(sifre)).Run();
  }
  transaction.Commit();
}

// Looks up a user's sirano by name, passing both the stored and the given name through
// katla_ascii. Only the first row read is used. If no row matches, it resets the statement and
// throws a DatabaseError of kind Other. Callers run it inside their own transaction.
std::int64_t UserNumber(Database& db, const std::string& userName) {
  Statement& user = db.Prepare("SELECT sirano FROM kullanici WHERE katla_ascii(adi) = katla_ascii(?1)");
  user.BindAll(userName);
  if (!user.Step()) {
    user.Reset();
    throw DatabaseError("Kullanıcı bulunamadı: " + userName);
  }
  const std::int64_t sirano = user.Int(0);
  user.Reset();
  return sirano;
}

// Every change to what a stock list shows (the items, their pictures, the open order lines,
// the accounts' rates) counts up the catalogue version, whoever makes it: this server, a
// command of it or another program writing the file.
void CountCatalogueChanges(Database& db) {
  // katalog_surumu is meant to hold one row. The guarded INSERT adds the starting 0 only to an
  // empty table, so running this again neither adds a second row nor resets the count.
  db.Execute(
      "CREATE TABLE IF NOT EXISTS katalog_surumu(surum INTEGER NOT NULL);"
      "INSERT INTO katalog_surumu(surum) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM katalog_surumu);");
  // Creates twelve triggers, one for each table and event, named like stok_UPDATE_surum. SQLite
  // triggers run once per row, so an UPDATE touching 10 stok rows raises the version by 10. IF NOT
  // EXISTS leaves any existing trigger of the same name untouched.
  for (const char* table : {"stok", "stok_resim", "siparis_satir", "cari"}) {
    for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
      db.Execute(std::string("CREATE TRIGGER IF NOT EXISTS ") + table + "_" + event + "_surum AFTER " + event +
                 " ON " + table + " BEGIN UPDATE katalog_surumu SET surum = surum + 1; END;");
    }
  }
}

// The SQL of a code as stok_kod keeps it: FoldedCode's rule in SQLite's own functions, whose
// upper() changes only ASCII letters, so any program that writes stok can run the triggers.
std::string FoldedCodeSql(std::string_view column) {
  return "upper(replace(replace(replace(replace(replace(" + std::string(column) +
         ", ' ', ''), '.', ''), '-', ''), 'ı', 'I'), 'İ', 'I'))";
}

// The columns of stok that hold an item's codes, and the kind each is kept as.
constexpr std::pair<const char*, CodeKind> kCodeColumns[] = {
    {"barkod", CodeKind::DealerCode},    {"barkodno", CodeKind::Barcode}, {"ureticikodu", CodeKind::MakerCode},
    {"finishkod", CodeKind::FinishCode}, {"oem1", CodeKind::OemNumber},   {"oem2", CodeKind::OemNumber},
    {"oem3", CodeKind::OemNumber},       {"oem4", CodeKind::OemNumber},   {"oemno", CodeKind::OemNumber}};

// The statement that puts the folded codes of the items of `row` into stok_kod: `row` is
// "new" in a trigger, or "stok" with `from` " FROM stok" for every item. An OEM number that
// two of the item's columns hold is kept once; an empty code not at all.
std::string InsertCodes(std::string_view row, std::string_view from) {
  // Builds one SELECT per entry of kCodeColumns, joined by UNION. UNION, unlike UNION ALL, drops
  // duplicate (kod, tur, stokno) rows, so an OEM number found in both oem1 and oemno appears once,
  // since both columns have the kind OemNumber. The same text in barkod and barkodno is kept twice
  // because their tur differs.
  std::string codes;
  for (const auto& [column, kind] : kCodeColumns) {
    if (!codes.empty()) codes += " UNION ";
    // With row "new" and an empty `from`, each part reads the single triggering row. With "stok"
    // and " FROM stok", each part scans the whole table. The tur value is the SQL literal that
    // SqlNumber gives for the column's kind.
    codes += "SELECT " + FoldedCodeSql(std::string(row) + "." + column) + " AS kod, " + SqlNumber(kind) + " AS tur, " +
             std::string(row) + ".stokno AS stokno" + std::string(from);
  }
  // The empty-code filter is applied after folding, so a code made only of spaces, dots and dashes
  // is dropped as well. Without the UNION's deduplication, a repeated code would collide with
  // stok_kod's primary key.
  return "INSERT INTO stok_kod(kod, tur, stokno) SELECT kod, tur, stokno FROM (" + codes +
         ") AS kodlar WHERE kod <> ''";
}

// Only an entry of type 'table' counts, so an index or view with that name does not. The statement
// is reset before returning.
bool TableExists(Database& db, std::string_view name) {
  Statement& query = db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
  query.BindAll(name);
  const bool exists = query.Step();
  query.Reset();
  return exists;
}

// The folded codes of every item (codes, barcodes, OEM numbers), so that a pasted code finds
// its items through an index and not by folding the whole catalogue. Triggers on stok keep
// it, whoever writes the items: this server, the demonstration seed or the dealer's own
// program. A database made before the table existed gets it filled in the transaction that
// creates it, so a table that exists is always whole.
void IndexCodes(Database& db) {
  // The existence check, the creation of the table and triggers, and the first fill share one
  // transaction. If the fill fails, the table's creation rolls back too, and the next call starts
  // again from an absent table.
  Transaction transaction(db);
  // This must be read before the CREATE TABLE IF NOT EXISTS, because after that statement the
  // table always exists. The result decides whether the full fill at the end runs.
  const bool existed = TableExists(db, "stok_kod");
  // The whole (kod, tur, stokno) triple is the key, so a pasted code is found through the key's
  // leading kod. The stok_kod_stok index serves the per-item deletes the triggers run.
  db.Execute(
      "CREATE TABLE IF NOT EXISTS stok_kod(kod TEXT NOT NULL, tur INTEGER NOT NULL, stokno INTEGER NOT NULL, "
      "PRIMARY KEY (kod, tur, stokno)) WITHOUT ROWID;"
      "CREATE INDEX IF NOT EXISTS stok_kod_stok ON stok_kod(stokno);");
  // An INSERT OR REPLACE of an existing item deletes the old row without the delete trigger:
  // its old codes go with the new row's insert.
  db.Execute(
      "CREATE TRIGGER IF NOT EXISTS stok_kod_ekle AFTER INSERT ON stok BEGIN "
      "DELETE FROM stok_kod WHERE stokno = new.stokno; " +
      InsertCodes("new", "") + "; END;");
  // The update trigger fires only when stokno or a code column changes, so a change to a price
  // such as listefiyat leaves stok_kod alone. After the loop the list reads "stokno, barkod,
  // barkodno, ureticikodu, finishkod, oem1, oem2, oem3, oem4, oemno".
  std::string changed = "stokno";
  for (const auto& [column, kind] : kCodeColumns) changed += std::string(", ") + column;
  // The trigger deletes by old.stokno and inserts under new.stokno, so an item whose number
  // changes takes its codes along.
  db.Execute("CREATE TRIGGER IF NOT EXISTS stok_kod_degistir AFTER UPDATE OF " + changed +
             " ON stok BEGIN DELETE FROM stok_kod WHERE stokno = old.stokno; " + InsertCodes("new", "") + "; END;");
  // An item that is deleted leaves no codes behind.
  db.Execute(
      "CREATE TRIGGER IF NOT EXISTS stok_kod_sil AFTER DELETE ON stok BEGIN "
      "DELETE FROM stok_kod WHERE stokno = old.stokno; END;");
  // Only a newly created table is filled from stok. A table that already existed has been kept
  // current by the triggers created above, which were set up before this fill inside the same
  // transaction.
  if (!existed) db.Execute(InsertCodes("stok", " FROM stok"));
  transaction.Commit();
}

// The user's password becomes the one of the stored form, and the sessions the old one
// opened end.
void StorePasswordHash(Database& db, std::int64_t sirano, const std::string& hash) {
  // Opens no transaction of its own. Each caller wraps it so that the new hash and the session
  // deletion commit together. Every oturum row of the user is removed, and `hash` is stored
  // exactly as given.
  db.Prepare("UPDATE kullanici SET sifre = ?2 WHERE sirano = ?1").BindAll(sirano, hash).Run();
  db.Prepare("DELETE FROM oturum WHERE sirano = ?1").BindAll(sirano).Run();
}

// A password change request as kept in posta, with the user now registered for the computer
// that sent it.
struct PasswordRequest {
  // The password value stored in the posta row, checked with IsPasswordHash before it is used.
  std::string hash;
  // The posta row's bilgisayar_id, the computer that sent the request.
  std::string computerId;
  // Empty when no user is now registered for that computer ID.
  std::optional<std::int64_t> sirano;
  // The registered user's name, or an empty string when no user matched the computer ID.
  std::string userName;
  // Whether the user name typed in the request is his.
  bool namesTheUser = false;
};

// The LEFT JOIN keeps the request even when no user holds its computer ID; sirano is then NULL and
// coalesce turns the name into ''. At most one user can join, because kullanici.bilgisayar_id is
// UNIQUE and posta's is NOT NULL.
PasswordRequest FindPasswordRequest(Database& db, std::int64_t requestNo) {
  Statement& query = db.Prepare(
      "SELECT p.sifre, p.bilgisayar_id, k.sirano, coalesce(k.adi, ''), "
      "CASE WHEN katla_ascii(k.adi) = katla_ascii(p.kullaniciadi) THEN 1 ELSE 0 END "
      "FROM posta p LEFT JOIN kullanici k ON k.bilgisayar_id = p.bilgisayar_id WHERE p.sirano = ?1");
  query.BindAll(requestNo);
  if (!query.Step()) {
    query.Reset();
    // An unknown request number is reported as a DatabaseError of kind Other, after the statement
    // is reset.
    throw DatabaseError("Şifre değiştirme isteği bulunamadı: " + std::to_string(requestNo));
  }
  // Text views stay valid only until the next Step or Reset, so every value is copied into a
  // std::string before the Reset below.
  PasswordRequest request{.hash = std::string(query.Text(0)),
                          .computerId = std::string(query.Text(1)),
                          .sirano = query.IsNull(2) ? std::nullopt : std::optional(query.Int(2)),
                          .userName = std::string(query.Text(3)),
                          .namesTheUser = query.Int(4) != 0};
  query.Reset();
  return request;
}

// Why the request cannot be applied; empty when it can.
std::string RequestRefusal(const PasswordRequest& request, std::int64_t requestNo) {
  // The checks run in a fixed order: no usable hash, then no registered user, then a name
  // mismatch. The first one that fails gives the message.
  const std::string named = "İstek " + std::to_string(requestNo);
  if (!IsPasswordHash(request.hash)) {
    return named + " uygulanacak bir şifre taşımıyor (şifre isteği değil ya da uygulanmış)";
  }
  if (!request.sirano) return named + " gönderen bilgisayar (" + request.computerId + ") artık kimseye kayıtlı değil";
  // The typed name is not shown: it is the caller's text, and this goes to the dealer's terminal.
  if (!request.namesTheUser) {
    // The message names the user registered for the computer, read from kullanici, instead of the
    // name typed in the request.
    return named + " başka bir kullanıcının adını taşıyor, gönderen bilgisayar ise " + request.userName +
           " kullanıcısına kayıtlı; şifreyi kullanıcıyla konuşup --set-password ile verin";
  }
  // An empty string means the request can be applied; ApplyPasswordRequest tests it with empty().
  return {};
}

}  // namespace

// Tables come first, because the triggers and the code index refer to stok, stok_resim,
// siparis_satir and cari. Each step uses IF NOT EXISTS or skips rows that are already hashed, so
// the whole function can run again on an existing database.
void CreateSchema(Database& db) {
  db.Execute(kSchema);
  CountCatalogueChanges(db);
  IndexCodes(db);
  // "1" as the condition selects every user row.
  HashPlainPasswords(db, "kullanici", "1");
  // The passwords that password change requests ask for; a mail without one keeps none.
  HashPlainPasswords(db, "posta", "sifre <> ''");
}

// Reads the counter that the catalogue triggers raise. It returns 0 when katalog_surumu has no
// row.
std::int64_t CatalogueVersion(Database& db) {
  Statement& query = db.Prepare("SELECT surum FROM katalog_surumu");
  const std::int64_t version = query.Step() ? query.Int(0) : 0;
  query.Reset();
  return version;
}

int ClientVersion(Database& db) {
  Statement& query = db.Prepare("SELECT deger FROM ayar WHERE anahtar = 'istemci_surumu'");
  // Defaults to 3 when no istemci_surumu setting exists. std::stoi reads the leading digits, so
  // "12abc" gives 12, and it throws when the text does not start with a number.
  const int version = query.Step() ? std::stoi(std::string(query.Text(0))) : 3;
  query.Reset();
  return version;
}

// An upsert on the primary key anahtar. The first call inserts the row, and later calls replace
// deger with the number as text, which ClientVersion parses back.
void SetClientVersion(Database& db, int version) {
  Transaction transaction(db);
  db.Prepare(
        "INSERT INTO ayar(anahtar, deger) VALUES('istemci_surumu', ?1) "
        "ON CONFLICT(anahtar) DO UPDATE SET deger = excluded.deger")
      .BindAll(std::to_string(version))
      .Run();
  transaction.Commit();
}

void RegisterComputer(Database& db, const std::string& computerId, const std::string& userName) {
  // An empty ID is refused before any transaction opens.
  if (computerId.empty()) throw DatabaseError("Bilgisayar kimliği boş olamaz");
  Transaction transaction(db);
  // The lookup runs inside the transaction, so an unknown name throws and rolls back before
  // anything is written.
  const std::int64_t sirano = UserNumber(db, userName);
  // One computer logs in as one user: the ID leaves whoever held it.
  db.Prepare("UPDATE kullanici SET bilgisayar_id = NULL WHERE bilgisayar_id = ?1 AND sirano <> ?2")
      .BindAll(computerId, sirano)
      .Run();
  // This can succeed only after the clearing step, because kullanici.bilgisayar_id is UNIQUE and
  // setting it while another user holds it would raise a constraint error. Any ID the user held
  // before is overwritten. Registering the same ID for the same user again changes nothing.
  db.Prepare("UPDATE kullanici SET bilgisayar_id = ?1 WHERE sirano = ?2").BindAll(computerId, sirano).Run();
  transaction.Commit();
}

void SetPassword(Database& db, const std::string& userName, const std::string& password) {
  // An empty password is refused before anything is hashed or written.
  if (password.empty()) throw DatabaseError("Şifre boş olamaz");
  // The hash is computed before the Transaction starts, so the write transaction is not held open
  // while hashing.
  const std::string hash = HashPassword(password);
  Transaction transaction(db);
  // If UserNumber throws, the transaction rolls back and the user's sessions are left as they
  // were.
  StorePasswordHash(db, UserNumber(db, userName), hash);
  transaction.Commit();
}

std::string ApplyPasswordRequest(Database& db, std::int64_t requestNo) {
  // Finding, checking, storing and clearing the request share one transaction. A refusal throws a
  // DatabaseError before anything is written, and the destructor rolls back.
  Transaction transaction(db);
  const PasswordRequest request = FindPasswordRequest(db, requestNo);
  if (const std::string refusal = RequestRefusal(request, requestNo); !refusal.empty()) throw DatabaseError(refusal);
  // sirano is present here, because RequestRefusal rejects a request that has none.
  StorePasswordHash(db, *request.sirano, request.hash);
  // Applied once: a later password of the user's own is never overwritten by an old request.
  db.Prepare("UPDATE posta SET sifre = '' WHERE sirano = ?1").BindAll(requestNo).Run();
  transaction.Commit();
  // Returns the registered user's name from kullanici, not the name typed in the request.
  return request.userName;
}

}  // namespace zorvat::server
