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

// One expected column: the name must equal the table's field name at the same index, and the kind
// must equal that field's DataType, so each list below is checked strictly by position.
struct ExpectedColumn {
  const char* name;
  FieldType kind;
};

// One call for the shape test to make, naming the login that makes it, the method, the body, and
// the columns that must lead its single table.
struct TableCall {
  const char* user;  // who calls
  const char* method;
  std::string body;
  std::vector<ExpectedColumn> columns;  // the named columns, in order; more may follow
};

// The customer and the representative sessions, with the same values the reports test uses. They
// travel inside the request body as data. The HTTP login is made separately by LogInAs with the
// matching user name before each call.
const TSonucBilgisi kAhmet = Session(3, 1, 0);
const TSonucBilgisi kMurat = Session(1, 1, 1);

// The leading columns of StokAraGetir. The order is part of the contract because the test compares
// index by index. Prices, quantities and the four rates IND1 to IND4 must come as Float. Flags
// such as DURUM, RESIM, Y and K must come as SmallInt.
const std::vector<ExpectedColumn> kStockList = {{"DURUM", SmallInt},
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

// The leading columns of YenilerVer2. Unlike the stock search, it starts at OEM1 and has no DEPO2,
// RESIM or Y, and it carries INDIRIM before NETFIYAT. Its IND1 to IND4 are not in this prefix and
// are checked by name in NewAndCampaignListsCarryTheRates.
const std::vector<ExpectedColumn> kNewItems = {{"OEM1", String},          {"OEM2", String},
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

// The leading columns of KampanyaliVer2. ESKIFIYAT sits just before FIYAT, INDIRIM comes before
// INDIRIMYAZI (the reverse of the stock search), and DURUM is last instead of first.
const std::vector<ExpectedColumn> kCampaignItems = {{"OEM1", String},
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

// The leading columns of SepetVer2. This is the widest prefix, and it mixes Date (VERILISTARIHI,
// TARIH), Time (SAAT), Integer keys and Float money. The basket's KDV is Float here, while the
// stock lists give KDV as Integer.
const std::vector<ExpectedColumn> kBasket = {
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

// The leading columns of StokHareketVer, ending with SATICI. The call below asks for a stock taken
// from an invoice line of account 1, so this list is checked against at least one real row.
const std::vector<ExpectedColumn> kStockMovements = {{"BARKOD", String},       {"TARIH", Date},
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

// One list shared by CariAra and CariSepetVer. Both calls must lead with the same columns, so a
// change to either method's table breaks the test for both.
const std::vector<ExpectedColumn> kCustomers = {{"CARIKOD", String},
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

// The two columns shared by TeslimVer and KargoVer. KargolarVer is given the same two plus UYARI
// inline in the call list.
const std::vector<ExpectedColumn> kKeyName = {{"SIRANO", Integer}, {"ADI", String}};

TEST(MethodShapes, TablesCarryTheNamedColumnsInOrderAndKind) {
  ServerFixture server;
  // Picks the stock number of any one invoice line of account 1; LIMIT 1 without ORDER BY takes
  // whichever row SQLite finds first. StokHareketVer then has movements to return, which the
  // record count check at the end of the loop relies on.
  const std::int64_t invoicedStock = server.NumberFromTheDatabase(
      "SELECT fs.stokno FROM fatura_satir fs JOIN fatura f USING (idno) WHERE f.carino = 1 LIMIT 1");
  // The order matters. All calls run against one fixture and one database, so a call sees whatever
  // the calls before it left.
  const TableCall calls[] = {
      {"AHMET", "StokAraGetir", Parameters("FREN", kAhmet), kStockList},
      {"AHMET", "YenilerVer2", Parameters(1), kNewItems},
      {"AHMET", "KampanyaliVer2", Parameters(1, 0), kCampaignItems},
      {"AHMET", "StokHareketVer", Parameters(1, invoicedStock), kStockMovements},
      {"AHMET", "SepetVer2", Parameters(1), kBasket},
      {"AHMET", "TeslimVer", Parameters(), kKeyName},
      {"AHMET", "KargoVer", Parameters(), kKeyName},
      {"AHMET", "KargolarVer", Parameters(1), {{"SIRANO", Integer}, {"ADI", String}, {"UYARI", String}}},
      {"MURAT", "CariAra", Parameters(kMurat, ""), kCustomers},
      {"MURAT", "CariSepetVer", Parameters(kMurat, 2), kCustomers},
  };
  for (const TableCall& callRecord : calls) {
    SCOPED_TRACE(callRecord.method);
    // Logs in again for every call because the user switches from AHMET to MURAT partway through
    // the list.
    server.LogInAs(callRecord.user);
    const Result result = server.Call(callRecord.method, callRecord.body);
    // An ASSERT inside the loop returns from the whole test. The first call that fails here or
    // below leaves every later call in the list unchecked.
    ASSERT_EQ(result.State(), 200) << result.Body();
    // Exactly one result, the table. An extra scalar or a second table fails here before the table
    // is read.
    ASSERT_EQ(result.Adet(), 1u);
    MemTable table;
    result.TableOf(0, table);
    // At least, not exactly, so a method may append columns after the named prefix. The reports
    // test instead requires the exact count.
    ASSERT_GE(table.FieldCount(), callRecord.columns.size());
    for (std::size_t i = 0; i < callRecord.columns.size(); ++i) {
      // Compared by index, so inserting or moving one column shifts every later one. Both the name
      // check and the kind check then fail from that point on. The index is printed to find the
      // first one.
      EXPECT_EQ(table.Fields(i).FieldName(), callRecord.columns[i].name) << "sütun " << i;
      EXPECT_EQ(table.Fields(i).DataType(), callRecord.columns[i].kind) << callRecord.columns[i].name;
    }
    // An empty table would pass every column check. So each call must also return at least one row
    // of the demonstration data.
    EXPECT_GT(table.RecordCount(), 0u);
  }
}

// The add dialog reads the four rates from whichever list it was opened on.
TEST(MethodShapes, NewAndCampaignListsCarryTheRates) {
  ServerFixture server;
  server.LogInAs("MURAT");
  // The campaign list is asked for here with a second argument of 1, where the shape test passes
  // 0. Either way the rate columns must be present.
  for (const auto& [method, body] :
       {std::pair{"YenilerVer2", Parameters(1)}, std::pair{"KampanyaliVer2", Parameters(1, 1)}}) {
    MemTable table;
    server.Call(method, body).TableOf(0, table);
    for (const char* name : {"IND1", "IND2", "IND3", "IND4"}) {
      // Looked up by name, not position, since IND1 to IND4 lie outside kNewItems and
      // kCampaignItems. The ASSERT stops this test before a missing field's null pointer would be
      // dereferenced.
      const Field* alan = table.FindField(name);
      ASSERT_NE(alan, nullptr) << method << " " << name;
      EXPECT_EQ(alan->DataType(), Float);
    }
  }
}

TEST(MethodShapes, RecordsComeAsTheirClasses) {
  ServerFixture server;
  // Called before any LogInAs, so this method must answer without a logged-in user.
  const Result session = server.Call("BuyukGetir", Parameters("DEMO-AHMET"));
  ASSERT_EQ(session.State(), 200);
  // Each record value carries its class name in a "type" member. The name must match this
  // qualified text exactly, or the client cannot rebuild the record.
  EXPECT_EQ(session.Value(0)["type"].get_string().value(), "baglantiu.TSonucBilgisi");
  // Decodes the same value into a TSonucBilgisi. Varmi must report the session found for the given
  // key.
  EXPECT_TRUE(session.TakeRecord<TSonucBilgisi>(0).Varmi());

  server.LogInAs("AHMET");
  const Result card = server.Call("MobilCariBilgisiGetir", Parameters(0, "DEMO-AHMET"));
  ASSERT_EQ(card.State(), 200);
  EXPECT_EQ(card.Value(0)["type"].get_string().value(), "mobilstokunit.TMobilCariBilgisi");
  // The decoded card belongs to account 1, which the reports test names as AHMET's account.
  EXPECT_EQ(card.TakeRecord<TMobilCariBilgisi>(0).CARINO(), 1);

  server.LogInAs("MURAT");
  const Result keys = server.Call("TusSonuclariVer", Parameters(kMurat));
  ASSERT_EQ(keys.State(), 200);
  EXPECT_EQ(keys.Value(0)["type"].get_string().value(), "baglantiu.TTusSonuclari");
  // Only checks that the demonstration data has a positive SevkEdildi count for MURAT's session.
  EXPECT_GT(keys.TakeRecord<TTusSonuclari>(0).SevkEdildi(), 0);
}

TEST(MethodShapes, ScalarsAndStreams) {
  ServerFixture server;
  server.LogInAs("MURAT");
  // A positive basket count for MURAT's session, relying on baskets already present in the
  // fixture's data.
  const Result sayi = server.Call("SepetSayisi", Parameters(kMurat));
  ASSERT_EQ(sayi.State(), 200);
  EXPECT_GT(sayi.IntegerOf(0), 0);

  server.LogInAs("AHMET");
  const Result warning = server.Call("CariVadeGunGecmismiBul", Parameters(1));
  ASSERT_EQ(warning.State(), 200);
  // Only the kind of the answer is checked, a string, not its wording.
  EXPECT_TRUE(warning.Value(0).is_string());

  // Sixteen text arguments are sent as one call. The answer must be the integer 1.
  const Result mail = server.Call("MailGonserCari", Parameters("DEMO-AHMET", "Şifre Değiştirme İsteği", "F", "A1", "A2", "İ",
                                                               "Ş", "T", "F", "VD", "VN", "Y", "K", "S", "M", "KA"));
  ASSERT_EQ(mail.State(), 200) << mail.Body();
  EXPECT_EQ(mail.IntegerOf(0), 1);

  // Adds a line to AHMET's basket before the selection, save and clear calls that follow. Those
  // calls therefore see this line, and reordering them changes what each one acts on.
  const Result add =
      server.Call("SepetEkle2", Parameters(kAhmet, 1, 1, "B", "A", 1.0, 20.0, 10.0, 0.0, 3, 0, 0.0, 0.0, 0.0));
  ASSERT_EQ(add.State(), 200) << add.Body();
  EXPECT_EQ(add.IntegerOf(0), 1);

  const Result secim = server.Call("SepetSecimGuncelle", Parameters(1, 0));
  ASSERT_EQ(secim.State(), 200);
  // A successful update with no result values at all, so Adet is 0 rather than 1.
  EXPECT_EQ(secim.Adet(), 0u);

  const Result save = server.Call("SiparisKaydet", Parameters(kAhmet, 1, 2, 1, "Not", 3, 1));
  ASSERT_EQ(save.State(), 200) << save.Body();
  // The save answers with a bool. Only its kind is checked, not whether it is true.
  EXPECT_TRUE(save.Value(0).is_bool());

  const Result remove = server.Call("SepetHepsiniSil", Parameters(kAhmet));
  ASSERT_EQ(remove.State(), 200);
  // Clearing the basket answers with an int64 value. Its size is not checked.
  EXPECT_TRUE(remove.Value(0).is_int64());
}

// A picture: its length, then its bytes in base64; an item without one announces 0.
TEST(MethodShapes, PictureStreamAnnouncesItsLength) {
  ServerFixture server;
  server.LogInAs("AHMET");
  const Result picture = server.Call("ResimVer5", Parameters(1));
  ASSERT_EQ(picture.State(), 200);
  // Two results in order: first the length as an integer, then the picture as base64 text.
  ASSERT_EQ(picture.Adet(), 2u);
  // Decodes the base64 text. A failed decode makes value() fail before any byte is compared.
  const std::vector<std::uint8_t> bytes = Base64Decode(picture.TextOf(1)).value();
  // The announced length counts decoded bytes, not base64 characters. For example, 4 base64
  // characters decode to 3 bytes, so comparing against the text's length would fail.
  EXPECT_EQ(picture.IntegerOf(0), static_cast<std::int64_t>(bytes.size()));
  // Guards the indexing of the first two bytes below.
  ASSERT_GT(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xD8);

  // Item 2 has no picture. It must still return both results, the length 0 and an empty text,
  // rather than an error or a single value.
  const Result none = server.Call("ResimVer5", Parameters(2));
  ASSERT_EQ(none.State(), 200);
  EXPECT_EQ(none.IntegerOf(0), 0);
  EXPECT_EQ(none.TextOf(1), "");
}

}  // namespace
}  // namespace zorvat::test
