// Ordering faster than by telephone: a pasted list of part codes resolved in one call (the
// order pad), the chosen items added to the basket together, an earlier order put into the
// basket again at today's prices, and the items that can stand in for a part (its
// equivalents).
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "protocol/json_writer.h"
#include "server/core/search_text.h"
#include "server/methods/basket_lines.h"
#include "server/methods/methods.h"
#include "server/methods/stock_lists.h"
#include "server/store/schema.h"

namespace zorvat::server {

namespace {

using namespace stock;

// A list is resolved or added in calls of at most this many lines.
constexpr std::size_t kMostLines = 1000;
// A longer text is no code of any catalogue.
constexpr std::size_t kLongestCode = 100;
// A code that many items carry lists the first of them only.
constexpr int kMostCandidates = 20;
// As many as a search lists.
constexpr int kMostEquivalents = 1000;

// The lines of a list; MethodError with `refusal` when it has more than kMostLines.
std::vector<std::string_view> ListLines(std::string_view text, const char* refusal) {
  std::vector<std::string_view> lines = TextLines(text);
  if (lines.size() > kMostLines) throw MethodError(refusal);
  return lines;
}

// The giver acting for the account, read again in the write's own transaction: refused as
// the access check refuses when that changed since.
User GiverOf(MethodContext& call) {
  const std::optional<User> giver = CheckGiver(call);
  if (!giver) throw MethodError(kNotHisAccount);
  return *giver;
}

// The code of each line as the code index keeps them, as a JSON array in line order. An
// empty line and an overlong code stand as "", which no item has.
std::string FoldedCodes(const std::vector<std::string_view>& lines) {
  JsonWriter codes;
  codes.BeginArray();
  for (std::string_view line : lines) {
    const std::string code = FoldedCode(Trim(line));
    codes.String(LetterCount(code) > kLongestCode ? std::string() : code);
  }
  codes.EndArray();
  return codes.Take();
}

const ResultShape kResolvedLines(StockListShape(), {SATIR});

// ?2 the codes of the lines (FoldedCodes). A line's items are those whose dealer's code or
// barcode is its code; only when there is none, those that carry it as a maker's code, a
// cross-reference code or an OEM number. At most kMostCandidates of them, by name and code.
const std::string kResolve = PricedLinesQuery(
    "WITH satirlar AS (SELECT key + 1 AS satir, value AS kod FROM json_each(?2)), "
    "eslesen AS (SELECT l.satir, k.stokno, CASE WHEN min(k.tur) <= " +
        SqlNumber(CodeKind::Barcode) +
        " THEN 1 ELSE 0 END AS kendi FROM satirlar l JOIN stok_kod k ON k.kod = l.kod GROUP BY l.satir, k.stokno), "
        "oncelikli AS (SELECT satir, stokno, kendi = max(kendi) OVER (PARTITION BY satir) AS secilir FROM eslesen), "
        "sirali AS (SELECT o.satir, o.stokno, "
        "row_number() OVER (PARTITION BY o.satir ORDER BY st.adi, st.barkod) AS sira "
        "FROM oncelikli o JOIN stok st ON st.stokno = o.stokno WHERE o.secilir) "
        "SELECT satir, stokno FROM sirali WHERE sira <= " +
        std::to_string(kMostCandidates),
    kResolvedLines);

// Each line's code (one per line, as a workshop typed or pasted them) against every code of
// the catalogue, priced for the record's account: one row per line and item it names, none
// for a line that names none.
void HizliSiparisCoz(MethodContext& call) {
  const std::vector<std::string_view> lines =
      ListLines(call.Text("kodlar"), "Bir seferde en çok 1.000 satır aranabilir. Lütfen listeyi bölerek gönderiniz.");
  Statement& query = call.Db().Prepare(kResolve);
  query.BindAll(call.Record("bilgi").CARINO(), FoldedCodes(lines));
  call.ReturnTable(query, kResolvedLines.Columns());
}

// A line of a list to add: "stokno<TAB>miktar", the quantity with a decimal point.
struct ListLine {
  std::int64_t stokno = 0;
  double miktar = 0;
};

template <class Number>
bool ReadWhole(std::string_view text, Number& number) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return !text.empty() && error == std::errc() && stop == end;
}

std::optional<ListLine> ReadListLine(std::string_view line) {
  const std::size_t tab = line.find('\t');
  ListLine read;
  if (tab == std::string_view::npos || !ReadWhole(Trim(line.substr(0, tab)), read.stokno) ||
      !ReadWhole(Trim(line.substr(tab + 1)), read.miktar)) {
    return std::nullopt;
  }
  return read;
}

// Adds the line to the account's basket at the account's price; why it cannot, or empty.
std::string AddListLine(Database& db, std::int64_t carino, std::string_view line, std::int64_t verenid) {
  const std::optional<ListLine> read = ReadListLine(line);
  if (!read) return "Satır okunamadı";
  if (!ValidQuantity(read->miktar)) return "Miktar 0'dan büyük ve en çok 100.000 olmalı";
  const std::optional<StockPrice> stock = FindStockPrice(db, read->stokno, carino);
  if (!stock) return "Parça bulunamadı";
  AddBasketLine(db, carino, *stock, read->miktar, stock->accountPrice, verenid);
  return {};
}

const TableColumn kRefusedLines[] = {{"SATIR", FieldType::Integer}, {"NEDEN", FieldType::String}};

// Every line of the list into the account's basket, each at the catalogue's price for the
// account, or none of them: the answer names each refused line and why.
void HizliSiparisEkle(MethodContext& call) {
  const std::vector<std::string_view> lines = ListLines(
      call.Text("satirlar"), "Bir seferde en çok 1.000 satır sepete eklenebilir. Lütfen listeyi bölerek ekleyiniz.");
  Database& db = call.Db();
  Transaction transaction(db);
  const User giver = GiverOf(call);
  const std::int32_t carino = call.Integer("carino");
  std::vector<Row> refused;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (Trim(lines[i]).empty()) continue;
    std::string neden = AddListLine(db, carino, lines[i], giver.sirano);
    if (!neden.empty()) refused.push_back({static_cast<std::int64_t>(i + 1), std::move(neden)});
  }
  if (refused.empty()) transaction.Commit();
  call.ReturnRows(kRefusedLines, refused);
}

// An order line as it was ordered.
struct OrderedLine {
  std::int64_t stokno = 0;
  std::string barkod;
  std::string stokadi;
  double miktar = 0;
};

// The order must be the account's: a representative's order of another of his customers
// passes the access check, and is refused here as another's account is.
void CheckOrderOf(Database& db, std::int64_t idno, std::int64_t carino) {
  Statement& query = db.Prepare("SELECT carino FROM siparis WHERE idno = ?1");
  query.BindAll(idno);
  const std::optional<std::int64_t> owner = query.Step() ? std::optional(query.Int(0)) : std::nullopt;
  query.Reset();
  if (!owner) throw MethodError("Sipariş bulunamadı: " + std::to_string(idno));
  if (*owner != carino) throw MethodError(kNotHisAccount);
}

std::vector<OrderedLine> OrderLines(Database& db, std::int64_t idno) {
  Statement& query =
      db.Prepare("SELECT stokno, barkod, stokadi, miktar FROM siparis_satir WHERE idno = ?1 ORDER BY sirano");
  query.BindAll(idno);
  std::vector<OrderedLine> lines;
  while (query.Step()) {
    lines.push_back({query.Int(0), std::string(query.Text(1)), std::string(query.Text(2)), query.Double(3)});
  }
  query.Reset();
  return lines;
}

const TableColumn kReorderedLines[] = {{"STOKNO", FieldType::Integer},
                                       {"BARKOD", FieldType::String},
                                       {"STOKADI", FieldType::String},
                                       {"MIKTAR", FieldType::Float},
                                       {"EKLENDI", FieldType::SmallInt}};

// The lines of an earlier order of the account into its basket, with the quantities
// ordered, at today's price for the account (never the order's prices); an item no longer
// in the catalogue or not to be had (Yok) stays out. One row per order line says which.
void TekrarSiparisVer(MethodContext& call) {
  Database& db = call.Db();
  Transaction transaction(db);
  const User giver = GiverOf(call);
  const std::int32_t carino = call.Integer("carino");
  CheckOrderOf(db, call.Integer("idnosu"), carino);
  std::vector<Row> lines;
  for (const OrderedLine& line : OrderLines(db, call.Integer("idnosu"))) {
    const std::optional<StockPrice> stock = FindStockPrice(db, line.stokno, carino);
    const bool added = stock && stock->Available() && ValidQuantity(line.miktar);
    if (added) AddBasketLine(db, carino, *stock, line.miktar, stock->accountPrice, giver.sirano);
    lines.push_back({line.stokno, line.barkod, line.stokadi, line.miktar, std::int64_t{added}});
  }
  transaction.Commit();
  call.ReturnRows(kReorderedLines, lines);
}

// ?2 the item: the other items that carry one of its OEM numbers, the first by name and code.
const std::string kEquivalents = PricedListQuery(
    "SELECT st.stokno FROM stok st WHERE st.stokno IN (SELECT diger.stokno FROM stok_kod bu "
    "JOIN stok_kod diger ON diger.kod = bu.kod AND diger.tur = bu.tur WHERE bu.stokno = ?2 AND bu.tur = " +
        SqlNumber(CodeKind::OemNumber) + ") AND st.stokno <> ?2 ORDER BY st.adi, st.barkod LIMIT " +
        std::to_string(kMostEquivalents),
    StockListShape());

// The equivalents of an item, priced for the record's account; none for an unknown item.
void MuadilVer(MethodContext& call) {
  Statement& query = call.Db().Prepare(kEquivalents);
  query.BindAll(call.Record("bilgi").CARINO(), call.Integer("stokno"));
  call.ReturnTable(query, StockListShape().Columns());
}

}  // namespace

void RegisterOrderPadMethods(MethodRegistry& registry) {
  registry.Add("HizliSiparisCoz", HizliSiparisCoz);
  registry.Add("HizliSiparisEkle", HizliSiparisEkle);
  registry.Add("TekrarSiparisVer", TekrarSiparisVer);
  registry.Add("MuadilVer", MuadilVer);
}

}  // namespace zorvat::server
