// The catalogue: stock search (by words, and by vehicle), the new and campaign items, product
// pictures and the stock movements of an account.
#include <charconv>
#include <string>
#include <string_view>

#include "server/core/search_text.h"
#include "server/methods/methods.h"
#include "server/methods/stock_lists.h"
#include "server/store/schema.h"

namespace zorvat::server {

namespace {

using namespace stock;

// A search lists at most this many rows; a longer search text narrows it.
constexpr int kMostLines = 1000;

const ResultShape& kStockList = StockListShape();

const ResultShape kNewStocks{OEM1,        OEM2,          OEM3,           BARKOD,      ADI,
                             OEM4,        STOK_STOKNO,   FINISHKOD,      URETICIKODU, BARKOD_BARKODNO,
                             DIGERADI,    DPKOD,         OEMNO,          BIRIM,       MARKA,
                             MODEL,       ANAGRUP,       OZELKOD,        KALAN,       PKOD,
                             KDV,         ALINANSIPARIS, VERILENSIPARIS, FIYAT,       K,
                             LISTEFIYAT1, KAMPFIYAT,     INDIRIMYAZI,    INDIRIM,     NETFIYAT,
                             KDVDAHIL,    IND1,          IND2,           IND3,        IND4};

const ResultShape kCampaignStocks{OEM1,    OEM2,          OEM3,           BARKOD,          ADI,      OEM4,  STOK_STOKNO,
                                  RESIM,   FINISHKOD,     URETICIKODU,    BARKOD_BARKODNO, DIGERADI, DPKOD, OEMNO,
                                  BIRIM,   MARKA,         MODEL,          ANAGRUP,         OZELKOD,  KALAN, PKOD,
                                  KDV,     ALINANSIPARIS, VERILENSIPARIS, ESKIFIYAT,       FIYAT,    Y,     K,
                                  INDIRIM, INDIRIMYAZI,   NETFIYAT,       KDVDAHIL,        DURUM,    IND1,  IND2,
                                  IND3,    IND4};

// Search: ?2 the words shorter than three letters, one per line, which the folded text
// must contain; ?3 the longer words as a full-text query for the trigram index.
const std::string kIndexedSearch = PricedListQuery(
    "SELECT st.stokno FROM stok_ara JOIN stok st ON st.stokno = stok_ara.rowid "
    "WHERE stok_ara MATCH ?3 AND kelimeler_var(st.arama, ?2) ORDER BY st.adi, st.barkod LIMIT " +
        std::to_string(kMostLines),
    kStockList);
// Only short words: no index serves them, so the folded texts are scanned.
const std::string kScanningSearch = PricedListQuery(
    "SELECT st.stokno FROM stok st WHERE kelimeler_var(st.arama, ?2) ORDER BY st.adi, st.barkod LIMIT " +
        std::to_string(kMostLines),
    kStockList);
// A text without any word lists nothing rather than the whole catalogue.
const std::string kEmptySearch = PricedListQuery("SELECT stokno FROM stok WHERE 1 = 0", kStockList);

// A vehicle's items: ?2 its make, ?3 its model, ?4 its group or '' for all of them, found
// by the index on the three; every word of ?5 (one per line) in the folded text. A vehicle
// has far fewer items than a word matches, so they are read first and the words tested on
// them, rather than matching the words in the whole catalogue.
const std::string kVehicleSearch = PricedListQuery(
    "SELECT st.stokno FROM stok st WHERE st.marka = ?2 AND st.model = ?3 AND (?4 = '' OR st.anagrup = ?4) "
    "AND kelimeler_var(st.arama, ?5) ORDER BY st.adi, st.barkod LIMIT " +
        std::to_string(kMostLines),
    kStockList);

// Every make, model and group an item names, once each.
const ResultShape kVehicles{{"MARKA", String, "marka"}, {"MODEL", String, "model"}, {"ANAGRUP", String, "anagrup"}};

// A word as one phrase of a full-text query: in double quotes, inner quotes doubled.
std::string Expression(std::string_view word) {
  std::string expression = "\"";
  for (char c : word) {
    if (c == '"') expression += '"';
    expression += c;
  }
  return expression + "\"";
}

// The discount rates that price a list for the account, each in its shortest exact form:
// accounts with the same rates see the same prices, so they share kept answers, and rates
// that differ in any digit never do.
std::string PriceGroup(Database& db, std::int32_t carino) {
  Statement& query = db.Prepare(
      "SELECT coalesce(ind1, 0.0), coalesce(ind2, 0.0), coalesce(ind3, 0.0), coalesce(ind4, 0.0) FROM cari "
      "WHERE carino = ?1");
  query.BindAll(carino);
  std::string group;
  const bool found = query.Step();
  for (int rate = 0; rate < 4; ++rate) {
    char digits[32];
    const double value = found ? query.Double(rate) : 0.0;
    group.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr).push_back(' ');
  }
  query.Reset();
  return group;
}

// Every word of the text must occur in the codes, OEM numbers or names of an item;
// letters compare without their Turkish forms and case. Prices are the calling account's.
// The same search is asked again and again, so its answer is kept per price group and
// catalogue version.
void StokAraGetir(MethodContext& call) {
  std::string match;  // phrases separated by blanks: all of them must match
  std::string shortOnes;
  for (const std::string& word : WordsToSearch(call.Text("kod"))) {
    if (LetterCount(word) >= 3) {
      if (!match.empty()) match += ' ';
      match += Expression(word);
    } else {
      if (!shortOnes.empty()) shortOnes += '\n';
      shortOnes += word;
    }
  }
  const std::int32_t carino = call.Record("bilgi").CARINO();
  const std::string key = match + '\n' + shortOnes + '\n' + PriceGroup(call.Db(), carino);
  call.ReturnKept(key, CatalogueVersion(call.Db()), [&] {
    const std::string& sql = !match.empty() ? kIndexedSearch : !shortOnes.empty() ? kScanningSearch : kEmptySearch;
    Statement& query = call.Db().Prepare(sql);
    query.Bind(1, carino);
    if (!shortOnes.empty() || !match.empty()) query.Bind(2, shortOnes);
    if (!match.empty()) query.Bind(3, match);
    return call.EncodeTable(query, kStockList.Columns());
  });
}

// The vehicles a search can choose from, for the make, model and group lists: kept per
// catalogue version, as every user gets the same.
void AracListesiVer(MethodContext& call) {
  call.ReturnKept("", CatalogueVersion(call.Db()), [&] {
    static const std::string sql = "SELECT DISTINCT " + kVehicles.SelectList() +
                                   " FROM stok WHERE marka <> '' AND model <> '' ORDER BY marka, model, anagrup";
    return call.EncodeTable(call.Db().Prepare(sql), kVehicles.Columns());
  });
}

// The items of a vehicle (make and model, the group when given), narrowed by the words of
// the text as StokAraGetir matches them, with the same columns, prices and limit. Without a
// make and a model it lists nothing: the vehicle is what this search is for.
void AracStokAraGetir(MethodContext& call) {
  std::string words;  // one per line
  for (const std::string& word : WordsToSearch(call.Text("kod"))) words += (words.empty() ? "" : "\n") + word;
  const std::string marka = call.Text("marka");
  const std::string model = call.Text("model");
  const std::string anagrup = call.Text("anagrup");
  const std::int32_t carino = call.Record("bilgi").CARINO();
  const std::string key = marka + '\n' + model + '\n' + anagrup + '\n' + words + '\n' + PriceGroup(call.Db(), carino);
  call.ReturnKept(key, CatalogueVersion(call.Db()), [&] {
    const bool vehicle = !marka.empty() && !model.empty();
    Statement& query = call.Db().Prepare(vehicle ? kVehicleSearch : kEmptySearch);
    if (vehicle) {
      query.BindAll(carino, marka, model, anagrup, words);
    } else {
      query.Bind(1, carino);
    }
    return call.EncodeTable(query, kStockList.Columns());
  });
}

void YenilerVer2(MethodContext& call) {
  static const std::string sql = PricedListQuery("SELECT stokno FROM stok WHERE yeni = 1", kNewStocks);
  Statement& query = call.Db().Prepare(sql);
  query.BindAll(call.Integer("carino"));
  call.ReturnTable(query, kNewStocks.Columns());
}

// Users of kind 4 work without campaigns: their list is empty.
void KampanyaliVer2(MethodContext& call) {
  static const std::string sql =
      PricedListQuery("SELECT stokno FROM stok WHERE kampanya = 1 AND ?2 <> 4", kCampaignStocks);
  Statement& query = call.Db().Prepare(sql);
  query.BindAll(call.Integer("cario"), call.Integer("satici"));
  call.ReturnTable(query, kCampaignStocks.Columns());
}

// The picture's bytes; length 0 when the item has none.
void ResimVer5(MethodContext& call) {
  Statement& query = call.Db().Prepare("SELECT veri FROM stok_resim WHERE stokno = ?1");
  query.BindAll(call.Integer("stokno"));
  call.ReturnStream(query.Step() ? std::string(query.Blob(0)) : std::string());
  query.Reset();
}

// The invoice lines of the item on the account: sales and returns, oldest first.
const ResultShape kStockMovements{
    {"BARKOD", String, "st.barkod"},
    {"TARIH", Date, "floor(f.tarih)"},
    {"TURU", String, "f.tur"},
    {"EVRAKSERI", String, "f.evrak_seri"},
    {"EVRAKSIRA", Integer, "f.evrak_sira"},
    {"MIKTAR", Float, "fs.miktar"},
    {"TLBIRIMFIYAT", Float, "fs.birimfiyat"},
    {"TLVERGI", Float, "fs.vergitutari"},
    {"TLTUTAR", Float, "fs.tutar"},
    {"INDIRIM1", Float, "fs.ind1"},
    {"INDIRIM2", Float, "fs.ind2"},
    {"INDIRIM3", Float, "fs.ind3"},
    {"INDIRIM4", Float, "fs.ind4"},
    {"INDIRIM5", Float, "0.0"},
    {"INDIRIM6", Float, "0.0"},
    {"INDIRIM7", Float, "0.0"},
    {"INDIRIM8", Float, "0.0"},
    {"TOPLAMINDIRIM", Float, "fs.indirimtutar"},
    {"MASRAF1", Float, "fs.masraf1"},
    {"MASRAF2", Float, "fs.masraf2"},
    {"TOPLAMMASRAF", Float, "fs.toplammasraf"},
    {"NETBIRIMFIYAT", Float, "fs.netbirimfiyat"},
    {"NETTLTUTAR", Float, "fs.nettutar"},
    {"VADE", Date, "floor(f.tarih) + f.vade"},
    {"STOKCARIKOD", String, "c.carikod"},
    {"KDVDAHILBIRIMFIYAT", Float, "kdv_dahil(fs.netbirimfiyat, fs.kdv)"},
    {"KDVDAHILTUTAR", Float, "fs.kdvlitutar"},
    {"SATICI", String, "coalesce(sa.adi, '')"},
};

void StokHareketVer(MethodContext& call) {
  static const std::string sql =
      "SELECT " + kStockMovements.SelectList() +
      " FROM fatura_satir fs JOIN fatura f ON f.idno = fs.idno JOIN stok st ON st.stokno = fs.stokno "
      "JOIN cari c ON c.carino = f.carino LEFT JOIN satici sa ON sa.satici_no = f.satici_no "
      "WHERE f.carino = ?1 AND fs.stokno = ?2 ORDER BY f.tarih, fs.sirano";
  Statement& query = call.Db().Prepare(sql);
  query.BindAll(call.Integer("carino"), call.Integer("stokno"));
  call.ReturnTable(query, kStockMovements.Columns());
}

}  // namespace

void RegisterCatalogueMethods(MethodRegistry& registry) {
  registry.Add("StokAraGetir", StokAraGetir);
  registry.Add("AracListesiVer", AracListesiVer);
  registry.Add("AracStokAraGetir", AracStokAraGetir);
  registry.Add("YenilerVer2", YenilerVer2);
  registry.Add("KampanyaliVer2", KampanyaliVer2);
  registry.Add("ResimVer5", ResimVer5);
  registry.Add("StokHareketVer", StokHareketVer);
}

}  // namespace zorvat::server
