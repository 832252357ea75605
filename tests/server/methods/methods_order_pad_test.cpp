// Ordering faster than by telephone: a pasted list of codes resolved to items, the chosen
// items added to the basket all at once or not at all, an earlier order again at today's
// prices, and the equivalents of a part.
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "server/core/search_text.h"
#include "tests/server/server_fixture.h"

namespace zorvat::test {
namespace {

const TSonucBilgisi kAhmet = Session(3, 1, 0);  // the customer of account 1 (rates 10 + 5)
const TSonucBilgisi kMurat = Session(1, 1, 1);  // the representative of the odd accounts

using Rows = std::vector<std::vector<std::string>>;

// The cells of a row of a table as texts, in column order, the first `count` columns.
std::vector<std::string> RowTexts(const MemTable& table, std::size_t row, std::size_t count) {
  std::vector<std::string> texts;
  for (std::size_t column = 0; column < count; ++column) texts.push_back(table.Fields(column).StringAt(row));
  return texts;
}

std::set<std::int64_t> StocksOf(const MemTable& table) {
  std::set<std::int64_t> stocks;
  for (std::size_t row = 0; row < table.RecordCount(); ++row) {
    stocks.insert(table.FieldByName("STOK_STOKNO").LargeIntAt(row));
  }
  return stocks;
}

class OrderPad : public testing::Test {
 protected:
  Result As(const TSonucBilgisi& who, std::string_view method, const std::string& body) {
    server_.LogInAsUser(who.Sirano());
    return server_.Call(method, body);
  }

  std::unique_ptr<MemTable> Table(const TSonucBilgisi& who, std::string_view method, const std::string& body) {
    const Result result = As(who, method, body);
    EXPECT_EQ(result.State(), 200) << method << ": " << result.Body();
    return result.State() == 200 ? result.TableOf(0) : std::make_unique<MemTable>();
  }

  // A change to the server's database, written as the dealer's own program writes it.
  void Change(const std::string& sql) const { server::Database(server_.DatabasePath()).Execute(sql); }

  std::int64_t Number(const std::string& sql) const { return server_.NumberFromTheDatabase(sql); }

  Rows RowsOf(const std::string& sql) const {
    server::Database db(server_.DatabasePath());
    server::Statement& query = db.Prepare(sql);
    Rows rows;
    while (query.Step()) {
      rows.emplace_back();
      for (int i = 0; i < query.ColumnCount(); ++i) rows.back().emplace_back(query.Text(i));
    }
    query.Reset();
    return rows;
  }

  // Account 1's basket: each line's item, quantity, price, rates, amounts and tick.
  Rows Basket() const {
    return RowsOf(
        "SELECT stokno, miktar, birimfiyat, ind1, ind2, ind3, ind4, kdv, kampanya, tutar, indirimtutar, nettutar, "
        "netbirimfiyat, vergitutari, kdvlitutar, sec FROM sepet WHERE carino = 1 ORDER BY sirano");
  }
  std::set<std::int64_t> Givers() const {
    std::set<std::int64_t> givers;
    for (const auto& row : RowsOf("SELECT DISTINCT veren_id FROM sepet WHERE carino = 1"))
      givers.insert(std::stoll(row[0]));
    return givers;
  }
  void EmptyBasket() const { Change("DELETE FROM sepet WHERE carino = 1"); }

  // The lines the customer's own add dialog makes of these items and quantities, one call
  // each (SepetEkle2): what every other way into the basket must price alike.
  Rows CustomersOwnLines(const std::vector<std::pair<std::int64_t, double>>& items) {
    EmptyBasket();
    for (const auto& [stokno, miktar] : items) {
      EXPECT_EQ(
          As(kAhmet, "SepetEkle2", Parameters(kAhmet, 1, stokno, "", "", miktar, 20.0, 0.0, 0.0, 3, 0, 0.0, 0.0, 0.0))
              .IntegerOf(0),
          1);
    }
    Rows lines = Basket();
    EmptyBasket();
    return lines;
  }

  std::int64_t FirstStock(const std::string& where) const {
    return Number("SELECT stokno FROM stok WHERE " + where + " ORDER BY stokno LIMIT 1");
  }
  std::string Barkod(std::int64_t stokno) const {
    return RowsOf("SELECT barkod FROM stok WHERE stokno = " + std::to_string(stokno)).at(0).at(0);
  }

  ServerFixture server_;
};

// (line, item) of an order pad answer, in its order.
std::vector<std::pair<std::int64_t, std::int64_t>> LinesAndItems(const MemTable& table) {
  std::vector<std::pair<std::int64_t, std::int64_t>> found;
  for (std::size_t row = 0; row < table.RecordCount(); ++row) {
    found.emplace_back(table.FieldByName("SATIR").LargeIntAt(row), table.FieldByName("STOK_STOKNO").LargeIntAt(row));
  }
  return found;
}

TEST_F(OrderPad, EachLineResolvesToItsItemsOrToNone) {
  const std::string code100(100, 'K');
  const std::string code101(101, 'L');
  Change(
      "INSERT INTO stok(stokno, barkod, barkodno, ureticikodu, oem1, oem2, oem3, oem4, oemno, adi, listefiyat, arama) "
      "VALUES (9001, 'TST-100', '8690000090017', '', '', '', '', '', '', 'TEST PARÇA A', 10, ''), "
      "(9002, 'TST-200', '', '', '', '0 986 494 524', '', '', '', 'TEST PARÇA B', 10, ''), "
      "(9003, 'TST-300', '', '', '1K0.698.151', '', '', '', '', 'TEST PARÇA C', 10, ''), "
      "(9004, 'TST-400', '', '', '', '', '', '', '1K0-698-151', 'TEST PARÇA D', 10, ''), "
      "(9005, 'TST-500', '', '', '', '', 'TST-100', '', '', 'TEST PARÇA E', 10, ''), "
      "(9006, 'TST-600', '', 'ABC-9', '', '', '', '', '', 'TEST PARÇA F', 10, ''), "
      "(9007, 'TST-700', '', '', '', '', '', '" +
      code101 + "', '', 'TEST PARÇA G', 10, ''), (9008, 'TST-800', '', '', '', '', '', '" + code100 +
      "', '', 'TEST PARÇA H', 10, '')");
  const std::int64_t campaign = FirstStock("kampanya = 1");
  const std::int64_t plain = FirstStock("kampanya = 0");
  std::string campaignCode = Barkod(campaign);
  for (char& c : campaignCode) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string plainCode = Barkod(plain);
  plainCode.replace(plainCode.find('-'), 1, " ");
  const std::string lines[] = {
      "tst 100",              // 1: a dealer's code, which another item has as OEM number
      "0986.494 524",         // 2: an OEM number written otherwise
      "8690000090017",        // 3: a barcode
      "YOK-999",              // 4: no such code
      "1k0 698 151",          // 5: an OEM number of two items
      "",                     // 6
      "abc-9\r",              // 7: a maker's code, the line ending in CR LF
      std::string(101, 'l'),  // 8: longer than any code
      std::string(100, 'k'),  // 9: as long as a code may be
      "   ",                  // 10
      campaignCode,           // 11: demonstration items, priced as the search prices them
      plainCode,              // 12
  };
  std::string kodlar;
  for (const std::string& line : lines) kodlar += line + "\n";
  const auto answer = Table(kAhmet, "HizliSiparisCoz", Parameters(kAhmet, kodlar));
  const std::vector<std::pair<std::int64_t, std::int64_t>> expected = {
      {1, 9001}, {2, 9002}, {3, 9001}, {5, 9003}, {5, 9004}, {7, 9006}, {9, 9008}, {11, campaign}, {12, plain}};
  EXPECT_EQ(LinesAndItems(*answer), expected);

  // The search's columns, then the line; each item priced as the search prices it.
  for (const auto& [line, stokno] : {std::pair{11, campaign}, std::pair{12, plain}}) {
    const auto search = Table(kAhmet, "StokAraGetir", Parameters(Barkod(stokno), kAhmet));
    ASSERT_EQ(search->RecordCount(), 1u);
    ASSERT_EQ(answer->FieldCount(), search->FieldCount() + 1);
    for (std::size_t column = 0; column < search->FieldCount(); ++column) {
      EXPECT_EQ(answer->Fields(column).FieldName(), search->Fields(column).FieldName());
      EXPECT_EQ(answer->Fields(column).DataType(), search->Fields(column).DataType());
    }
    EXPECT_EQ(answer->Fields(search->FieldCount()).FieldName(), "SATIR");
    EXPECT_EQ(answer->Fields(search->FieldCount()).DataType(), FieldType::Integer);
    const std::size_t row = line == 11 ? 7 : 8;
    EXPECT_EQ(RowTexts(*answer, row, search->FieldCount()), RowTexts(*search, 0, search->FieldCount())) << line;
  }
}

// A code that many items carry lists twenty of them, the first by name and code.
TEST_F(OrderPad, ACodeOfManyItemsListsTheFirstTwenty) {
  Change("UPDATE stok SET oem4 = 'ORTAK-25' WHERE stokno <= 25");
  const auto answer = Table(kMurat, "HizliSiparisCoz", Parameters(kMurat, "ortak 25"));
  std::vector<std::pair<std::int64_t, std::int64_t>> expected;
  for (const auto& row : RowsOf("SELECT stokno FROM stok WHERE stokno <= 25 ORDER BY adi, barkod LIMIT 20")) {
    expected.emplace_back(1, std::stoll(row[0]));
  }
  EXPECT_EQ(LinesAndItems(*answer), expected);
}

TEST_F(OrderPad, ListsOfMoreThanAThousandLinesAreRefused) {
  const std::int64_t stokno = FirstStock("1");
  std::string codes;
  std::string lines;
  for (int i = 0; i < 1000; ++i) {
    codes += Barkod(stokno) + "\n";
    lines += std::to_string(stokno) + "\t1\n";
  }
  EXPECT_EQ(Table(kAhmet, "HizliSiparisCoz", Parameters(kAhmet, codes))->RecordCount(), 1000u);
  struct Case {
    const char* method;
    std::string body;
    const char* refusal;
  };
  const Case cases[] = {
      {"HizliSiparisCoz", Parameters(kAhmet, codes + "x"),
       "Bir seferde en çok 1.000 satır aranabilir. Lütfen listeyi bölerek gönderiniz."},
      {"HizliSiparisEkle", Parameters(kAhmet, 1, 3, lines + "1\t1"),
       "Bir seferde en çok 1.000 satır sepete eklenebilir. Lütfen listeyi bölerek ekleyiniz."},
  };
  const Rows before = Basket();
  for (const Case& c : cases) {
    const Result result = As(kAhmet, c.method, c.body);
    ASSERT_EQ(result.State(), 500) << c.method << ": " << result.Body();
    EXPECT_EQ(result.Error(), c.refusal);
  }
  EXPECT_EQ(Basket(), before);
}

// Every line goes in once, at the catalogue's price for the account and its rates, as the
// customer's own add dialog prices it: also when his representative sends the list.
TEST_F(OrderPad, AGoodListAddsEveryLineAtTheAccountsPrice) {
  const std::int64_t plain = FirstStock("kampanya = 0");
  const std::int64_t campaign = FirstStock("kampanya = 1");
  const std::int64_t other = FirstStock("kampanya = 0 AND stokno > " + std::to_string(plain));
  const Rows reference = CustomersOwnLines({{plain, 2}, {campaign, 1.5}, {other, 3}, {plain, 1}});
  const std::string satirlar = std::to_string(plain) + "\t2\n" + std::to_string(campaign) + "\t1.5\r\n\n" +
                               std::to_string(other) + " \t 3\n" + std::to_string(plain) + "\t1\n";
  for (const TSonucBilgisi& giver : {kAhmet, kMurat}) {
    SCOPED_TRACE(giver.Sirano());
    const auto refused = Table(giver, "HizliSiparisEkle", Parameters(giver, 1, giver.Sirano(), satirlar));
    EXPECT_EQ(refused->RecordCount(), 0u);
    ASSERT_EQ(refused->FieldCount(), 2u);
    EXPECT_EQ(refused->Fields(0).FieldName(), "SATIR");
    EXPECT_EQ(refused->Fields(1).FieldName(), "NEDEN");
    EXPECT_EQ(Basket(), reference);
    EXPECT_EQ(Givers(), std::set<std::int64_t>{giver.Sirano()});
    EmptyBasket();
  }
}

// One line that cannot go in keeps every line out, and the answer names it and why.
TEST_F(OrderPad, OneRefusedLineAddsNothingAndIsNamed) {
  const std::string stok = std::to_string(FirstStock("1"));
  struct Case {
    std::string line;
    const char* neden;
  };
  const Case cases[] = {
      {"abc", "Satır okunamadı"},
      {stok + "\t1,5", "Satır okunamadı"},
      {stok + "\t", "Satır okunamadı"},
      {"\t2", "Satır okunamadı"},
      {stok + "\t2 adet", "Satır okunamadı"},
      {stok + "\t0", "Miktar 0'dan büyük ve en çok 100.000 olmalı"},
      {stok + "\t-1", "Miktar 0'dan büyük ve en çok 100.000 olmalı"},
      {stok + "\t100000.5", "Miktar 0'dan büyük ve en çok 100.000 olmalı"},
      {"999999\t1", "Parça bulunamadı"},
  };
  const Rows before = Basket();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto refused =
        Table(kAhmet, "HizliSiparisEkle", Parameters(kAhmet, 1, 3, stok + "\t1\n" + c.line + "\n" + stok + "\t2"));
    ASSERT_EQ(refused->RecordCount(), 1u);
    EXPECT_EQ(refused->FieldByName("SATIR").LargeIntAt(0), 2);
    EXPECT_EQ(refused->FieldByName("NEDEN").StringAt(0), c.neden);
    EXPECT_EQ(Basket(), before);
  }
  // Every refused line is named, not only the first.
  const auto refused = Table(kAhmet, "HizliSiparisEkle", Parameters(kAhmet, 1, 3, "x\n" + stok + "\t1\n999999\t1"));
  EXPECT_EQ(RowTexts(*refused, 0, 2), (std::vector<std::string>{"1", "Satır okunamadı"}));
  EXPECT_EQ(RowTexts(*refused, 1, 2), (std::vector<std::string>{"3", "Parça bulunamadı"}));
  EXPECT_EQ(Basket(), before);
}

// An earlier order goes into the basket with its quantities at today's prices and the
// account's current rates; an item made "Yok" or gone from the catalogue stays out, and the
// answer says which. The same when the representative orders it again for the account.
TEST_F(OrderPad, AnOrderAgainTakesTodaysPricesAndLeavesOutWhatIsGone) {
  const std::int64_t idno = Number(
      "SELECT o.idno FROM siparis o JOIN siparis_satir s USING (idno) WHERE o.carino = 1 GROUP BY o.idno "
      "HAVING count(*) >= 4 AND count(DISTINCT s.stokno) = count(*) ORDER BY o.idno LIMIT 1");
  const Rows ordered = RowsOf("SELECT stokno, barkod, stokadi, miktar, birimfiyat FROM siparis_satir WHERE idno = " +
                              std::to_string(idno) + " ORDER BY sirano");
  ASSERT_GE(ordered.size(), 4u);
  // Today's catalogue: the first line's item dearer, the second's none to be had, the
  // third's gone; the account's rates changed.
  Change("UPDATE stok SET listefiyat = listefiyat + 100, kampfiyat = kampfiyat + 100 WHERE stokno = " + ordered[0][0]);
  Change("UPDATE stok SET durum = 0 WHERE stokno = " + ordered[1][0]);
  Change("PRAGMA foreign_keys = OFF; DELETE FROM stok WHERE stokno = " + ordered[2][0]);
  Change("UPDATE cari SET ind1 = 12.5 WHERE carino = 1");
  std::vector<std::pair<std::int64_t, double>> added;
  for (std::size_t i = 3; i < ordered.size(); ++i)
    added.emplace_back(std::stoll(ordered[i][0]), std::stod(ordered[i][3]));
  added.insert(added.begin(), {std::stoll(ordered[0][0]), std::stod(ordered[0][3])});
  const Rows reference = CustomersOwnLines(added);
  EXPECT_NE(reference[0][2], ordered[0][4]) << "today's price, not the order's";

  for (const TSonucBilgisi& giver : {kAhmet, kMurat}) {
    SCOPED_TRACE(giver.Sirano());
    const auto answer = Table(giver, "TekrarSiparisVer", Parameters(giver, 1, giver.Sirano(), idno));
    ASSERT_EQ(answer->RecordCount(), ordered.size());
    for (std::size_t i = 0; i < ordered.size(); ++i) {
      EXPECT_EQ(RowTexts(*answer, i, 3), (std::vector<std::string>(ordered[i].begin(), ordered[i].begin() + 3)));
      EXPECT_DOUBLE_EQ(answer->FieldByName("MIKTAR").FloatAt(i), std::stod(ordered[i][3]));
      EXPECT_EQ(answer->FieldByName("EKLENDI").LargeIntAt(i), i == 1 || i == 2 ? 0 : 1) << i;
    }
    EXPECT_EQ(Basket(), reference);
    EXPECT_EQ(Givers(), std::set<std::int64_t>{giver.Sirano()});
    EmptyBasket();
  }
}

// Only an order of the account itself: a representative's order of another of his customers
// is refused as another's account is, and so is a customer's order of another account; an
// unknown order is named. Nothing goes into any basket.
TEST_F(OrderPad, AnotherAccountsOrderIsRefused) {
  const std::int64_t otherCustomersOrder = Number("SELECT min(idno) FROM siparis WHERE carino = 3");
  const std::int64_t otherAccountsOrder = Number("SELECT min(idno) FROM siparis WHERE carino = 2");
  struct Case {
    const TSonucBilgisi& who;
    std::int64_t idno;
    std::string refusal;
  };
  const Case cases[] = {
      {kMurat, otherCustomersOrder, "Bu cari hesapta işlem yetkiniz yok !"},
      {kAhmet, otherAccountsOrder, "Bu cari hesapta işlem yetkiniz yok !"},
      {kAhmet, 999999, "Sipariş bulunamadı: 999999"},
  };
  const std::int64_t lines = Number("SELECT count(*) FROM sepet");
  for (const Case& c : cases) {
    const Result result = As(c.who, "TekrarSiparisVer", Parameters(c.who, 1, c.who.Sirano(), c.idno));
    ASSERT_EQ(result.State(), 500) << result.Body();
    EXPECT_EQ(result.Error(), c.refusal);
  }
  EXPECT_EQ(Number("SELECT count(*) FROM sepet"), lines);
}

// The folded OEM numbers of every item of the demonstration catalogue, worked out from the
// items' columns.
std::map<std::int64_t, std::set<std::string>> OemNumbers(const Rows& items) {
  std::map<std::int64_t, std::set<std::string>> numbers;
  for (const auto& item : items) {
    std::set<std::string>& own = numbers[std::stoll(item[0])];
    for (std::size_t column = 1; column < item.size(); ++column) {
      if (std::string code = server::FoldedCode(item[column]); !code.empty()) own.insert(std::move(code));
    }
  }
  return numbers;
}

bool ShareOne(const std::set<std::string>& one, const std::set<std::string>& other) {
  for (const std::string& number : one) {
    if (other.contains(number)) return true;
  }
  return false;
}

// The equivalents of each part of the demonstration catalogue are exactly the other items
// that share one of its OEM numbers, however either writes it; by name and code, priced as
// the search prices them. The demonstration has such parts to show.
TEST_F(OrderPad, EquivalentsAreTheItemsSharingAnOemNumber) {
  const auto numbers = OemNumbers(RowsOf("SELECT stokno, oem1, oem2, oem3, oem4, oemno FROM stok"));
  int withEquivalents = 0;
  for (const auto& [stokno, own] : numbers) {
    std::set<std::int64_t> expected;
    for (const auto& [other, theirs] : numbers) {
      if (other != stokno && ShareOne(own, theirs)) expected.insert(other);
    }
    if (expected.empty() && stokno % 25 != 0) continue;
    const auto equivalents = Table(kAhmet, "MuadilVer", Parameters(kAhmet, stokno));
    EXPECT_EQ(StocksOf(*equivalents), expected) << stokno;
    withEquivalents += expected.empty() ? 0 : 1;
  }
  EXPECT_GE(withEquivalents, 30);
  EXPECT_EQ(Table(kAhmet, "MuadilVer", Parameters(kAhmet, 999999))->RecordCount(), 0u);

  const std::int64_t grouped = Number(
      "SELECT stokno FROM stok_kod WHERE tur = 5 AND kod IN (SELECT kod FROM stok_kod WHERE tur = 5 GROUP BY kod "
      "HAVING count(*) >= 3) ORDER BY stokno LIMIT 1");
  const auto equivalents = Table(kAhmet, "MuadilVer", Parameters(kAhmet, grouped));
  ASSERT_GE(equivalents->RecordCount(), 2u);
  for (std::size_t row = 0; row < equivalents->RecordCount(); ++row) {
    const std::string barkod = equivalents->FieldByName("BARKOD").StringAt(row);
    if (row > 0) {
      const auto order = [&](std::size_t r) {
        return std::pair{equivalents->FieldByName("ADI").StringAt(r), equivalents->FieldByName("BARKOD").StringAt(r)};
      };
      EXPECT_LT(order(row - 1), order(row));
    }
    const auto search = Table(kAhmet, "StokAraGetir", Parameters(barkod, kAhmet));
    ASSERT_EQ(search->RecordCount(), 1u);
    EXPECT_EQ(RowTexts(*equivalents, row, equivalents->FieldCount()), RowTexts(*search, 0, search->FieldCount()));
  }
}

}  // namespace
}  // namespace zorvat::test
