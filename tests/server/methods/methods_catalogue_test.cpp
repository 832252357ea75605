// The catalogue's answers: what a search finds, by words and by vehicle, the account's
// prices, the new and campaign lists and the stock movements.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/formats.h"
#include "server/core/search_text.h"
#include "tests/server/server_fixture.h"

namespace zorvat::test {
namespace {

const TSonucBilgisi kAhmet = Session(3, 1, 0);  // account 1: rates 10 + 5

class Catalogue : public testing::Test {
 protected:
  std::unique_ptr<MemTable> Ara(const std::string& text, const TSonucBilgisi& session = kAhmet) {
    server_.LogInAsUser(session.Sirano());
    const Result result = server_.Call("StokAraGetir", Parameters(text, session));
    EXPECT_EQ(result.State(), 200) << result.Body();
    return result.TableOf(0);
  }

  static std::set<std::int64_t> Stocks(const MemTable& table) {
    std::set<std::int64_t> stocks;
    const Field& stokno = table.FieldByName("STOK_STOKNO");
    for (std::size_t i = 0; i < table.RecordCount(); ++i) stocks.insert(stokno.LargeIntAt(i));
    return stocks;
  }

  // The folded codes, OEM numbers and names of a row, with the codes also without their
  // separators, as a user may type them.
  static std::string TextsOf(const MemTable& table, std::size_t line) {
    std::string text;
    for (const char* name : {"BARKOD", "OEM1", "OEM2", "OEM3", "OEM4", "FINISHKOD", "URETICIKODU", "ADI", "DIGERADI",
                             "MARKA", "MODEL", "OZELKOD"}) {
      std::string value = table.FieldByName(name).StringAt(line);
      text += value + "\n";
      std::erase_if(value, [](char c) { return c == ' ' || c == '-' || c == '.' || c == '/'; });
      text += value + "\n";
    }
    return server::SearchText(text);
  }

  std::unique_ptr<MemTable> AracAra(const std::string& text, const std::string& marka, const std::string& model,
                                    const std::string& anagrup) {
    server_.LogInAsUser(kAhmet.Sirano());
    const Result result = server_.Call("AracStokAraGetir", Parameters(text, marka, model, anagrup, kAhmet));
    EXPECT_EQ(result.State(), 200) << result.Body();
    return result.TableOf(0);
  }

  // The rows of a query of the server's database, each as its texts.
  std::vector<std::vector<std::string>> Rows(const std::string& sql, const std::vector<std::string>& values = {}) {
    server::Database db(server_.DatabasePath());
    server::Statement& query = db.Prepare(sql);
    for (std::size_t i = 0; i < values.size(); ++i) query.Bind(static_cast<int>(i) + 1, values[i]);
    std::vector<std::vector<std::string>> rows;
    while (query.Step()) {
      rows.emplace_back();
      for (int i = 0; i < query.ColumnCount(); ++i) rows.back().emplace_back(query.Text(i));
    }
    query.Reset();
    return rows;
  }

  std::set<std::int64_t> StocksIn(const std::string& where, const std::vector<std::string>& values) {
    std::set<std::int64_t> stocks;
    for (const auto& row : Rows("SELECT stokno FROM stok WHERE " + where, values)) stocks.insert(std::stoll(row[0]));
    return stocks;
  }

  ServerFixture server_;
};

// Every row holds every word of the search text, whatever the letters' Turkish forms and
// case, and short words (which the trigram index cannot serve) count too.
TEST_F(Catalogue, EveryWordMatchesCodesOemNumbersOrNames) {
  for (const char* text : {"FREN BALATASI", "ön fren", "Debriyaj Seti", "ON 14", "KORA 1.4", "amortisör"}) {
    SCOPED_TRACE(text);
    const auto table = Ara(text);
    ASSERT_GT(table->RecordCount(), 0u);
    for (std::size_t i = 0; i < table->RecordCount(); ++i) {
      const std::string textsOf = TextsOf(*table, i);
      for (const std::string& word : server::SearchWords(text)) {
        EXPECT_NE(textsOf.find(word), std::string::npos) << word << " satır " << i;
      }
    }
  }
}

TEST_F(Catalogue, TurkishLettersAndCaseFindTheSameItems) {
  const std::set<std::int64_t> expected = Stocks(*Ara("ŞANZIMAN TAKOZU"));
  ASSERT_FALSE(expected.empty());
  for (const char* text : {"şanzıman takozu", "SANZIMAN TAKOZU", "Sanzıman Takozu"}) {
    EXPECT_EQ(Stocks(*Ara(text)), expected) << text;
  }
}

TEST_F(Catalogue, CodesAreFoundWithAndWithoutTheirSeparators) {
  const auto table = Ara("ÖN FREN BALATASI");
  const MemTable& pads = *table;
  std::size_t line = 0;
  while (line < pads.RecordCount() &&
         pads.FieldByName("OEM1").StringAt(line).find_first_of("-.") == std::string::npos) {
    ++line;
  }
  ASSERT_LT(line, pads.RecordCount()) << "ayraçlı OEM numarası yok";
  const std::string oem = pads.FieldByName("OEM1").StringAt(line);
  std::string bare = oem;
  std::erase_if(bare, [](char c) { return c == '-' || c == '.'; });
  const std::set<std::int64_t> withOem = Stocks(*Ara(oem));
  EXPECT_TRUE(withOem.contains(pads.FieldByName("STOK_STOKNO").LargeIntAt(line)));
  EXPECT_EQ(Stocks(*Ara(bare)), withOem) << oem;
  EXPECT_EQ(Ara(pads.FieldByName("BARKOD").StringAt(line))->RecordCount(), 1u);
}

// A text longer than any search is refused with a message, not run.
TEST_F(Catalogue, OverlongTextIsRefused) {
  server_.LogInAs("AHMET");
  const Result result = server_.Call("StokAraGetir", Parameters(std::string(5000, 'a') + " b", kAhmet));
  ASSERT_EQ(result.State(), 500);
  EXPECT_EQ(result.Error(), "Arama metni en fazla 100 harf olabilir !");
  EXPECT_EQ(Ara(std::string(100, 'x'))->RecordCount(), 0u);
}

// Control characters typed or pasted into the search box (a NUL, a tab, a line break)
// separate words as blanks do: the search lists what its words find, and nothing fails.
TEST_F(Catalogue, ControlCharactersSeparateWordsLikeBlanks) {
  const std::set<std::int64_t> expected = Stocks(*Ara("FREN BALATASI"));
  ASSERT_FALSE(expected.empty());
  using namespace std::string_literals;
  for (const std::string& text : {"FREN\0BALATASI"s, "FREN\tBALATASI"s, "FREN\nBALATASI"s, "\0FREN\r\nBALATASI\x7f"s,
                                  "FREN\x01\x1f"
                                  "BALATASI"s}) {
    EXPECT_EQ(Stocks(*Ara(text)), expected) << testing::PrintToString(text);
  }
}

TEST_F(Catalogue, NoWordOrNoMatchListsNothing) {
  for (const char* text : {"", "   ", "QQQZZZ", "fren QQQ"}) {
    const auto table = Ara(text);
    EXPECT_EQ(table->RecordCount(), 0u) << "'" << text << "'";
    EXPECT_GT(table->FieldCount(), 30u);
  }
}

// Prices are the calling account's: its chained rates on list prices; campaign items at
// their campaign price without further discount.
TEST_F(Catalogue, PricesAreTheCallingAccounts) {
  const auto listTable = Ara("FREN", Session(3, 1, 0));
  const auto undiscountedTable = Ara("FREN", Session(1, 0, 1));
  const MemTable& list = *listTable;
  const MemTable& undiscounted = *undiscountedTable;
  ASSERT_EQ(list.RecordCount(), undiscounted.RecordCount());
  bool campaignSeen = false;
  for (std::size_t i = 0; i < list.RecordCount(); ++i) {
    const auto value = [&](const MemTable& t, const char* name) { return t.FieldByName(name).FloatAt(i); };
    const bool campaign = list.FieldByName("K").LargeIntAt(i) == 1;
    if (campaign) {
      campaignSeen = true;
      EXPECT_EQ(value(list, "FIYAT"), value(list, "KAMPFIYAT"));
      EXPECT_LT(value(list, "KAMPFIYAT"), value(list, "LISTEFIYAT1"));
      EXPECT_EQ(value(list, "IND1"), 0);
      EXPECT_EQ(value(list, "NETFIYAT"), value(list, "FIYAT"));
      continue;
    }
    EXPECT_EQ(value(list, "FIYAT"), value(list, "LISTEFIYAT1"));
    EXPECT_EQ(value(list, "IND1"), 10);
    EXPECT_EQ(value(list, "IND2"), 5);
    EXPECT_EQ(list.FieldByName("INDIRIMYAZI").StringAt(i), "10+5");
    // The add dialog's cascade for one piece: N = N - N x rate / 100, then the VAT.
    double net = value(list, "FIYAT");
    for (double oran : {10.0, 5.0}) net -= net * oran / 100;
    EXPECT_EQ(value(list, "NETFIYAT"), Yuvarla2(net));
    EXPECT_EQ(value(list, "KDVDAHIL"), Yuvarla2(value(list, "NETFIYAT") * (20.0 / 100 + 1)));
    EXPECT_EQ(value(undiscounted, "NETFIYAT"), value(undiscounted, "FIYAT"));
    EXPECT_EQ(undiscounted.FieldByName("INDIRIMYAZI").StringAt(i), "");
  }
  EXPECT_TRUE(campaignSeen);
}

// A search asked again is answered from what the server kept, but never from older data: a
// price another program changed, and an order this server took, show in the next answer.
TEST_F(Catalogue, ASearchAskedAgainShowsEveryChangeSinceItsLastAnswer) {
  const auto line = [](const MemTable& table, std::int64_t stokno) {
    const Field& stocks = table.FieldByName("STOK_STOKNO");
    for (std::size_t i = 0; i < table.RecordCount(); ++i) {
      if (stocks.LargeIntAt(i) == stokno) return i;
    }
    throw std::runtime_error("satır yok: " + std::to_string(stokno));
  };
  const auto first = Ara("FREN");
  const Field& campaign = first->FieldByName("K");
  std::size_t chosen = 0;
  while (campaign.LargeIntAt(chosen) == 1) ++chosen;
  const std::int64_t stokno = first->FieldByName("STOK_STOKNO").LargeIntAt(chosen);
  const double price = first->FieldByName("FIYAT").FloatAt(chosen);
  const double ordered = first->FieldByName("ALINANSIPARIS").FloatAt(chosen);
  const auto again = Ara("FREN");
  EXPECT_EQ(again->FieldByName("FIYAT").FloatAt(line(*again, stokno)), price);

  server::Database(server_.DatabasePath())
      .Execute("UPDATE stok SET listefiyat = listefiyat + 10 WHERE stokno = " + std::to_string(stokno));
  const auto repriced = Ara("FREN");
  EXPECT_EQ(repriced->FieldByName("FIYAT").FloatAt(line(*repriced, stokno)), price + 10);

  const int carino = kAhmet.CARINO();
  const int giver = kAhmet.Sirano();
  ASSERT_EQ(server_.Call("SepetEkle2", Parameters(kAhmet, carino, stokno, "B", "A", 3.0, 20.0, price + 10, 10.0, giver,
                                                  0, 5.0, 0.0, 0.0))
                .State(),
            200);
  ASSERT_EQ(server_.Call("SiparisKaydet", Parameters(kAhmet, carino, 2, 1, "", giver, 2)).State(), 200);
  const auto afterTheOrder = Ara("FREN");
  EXPECT_EQ(afterTheOrder->FieldByName("ALINANSIPARIS").FloatAt(line(*afterTheOrder, stokno)), ordered + 3);
}

// Accounts with the same rates share the answers the server keeps; rates that differ in
// the seventh decimal still price the list apart.
TEST_F(Catalogue, AccountsWhoseRatesDifferInAnyDigitSeeTheirOwnPrices) {
  server::Database(server_.DatabasePath())
      .Execute("UPDATE cari SET ind1 = 10.0000001, ind2 = 5, ind3 = 0, ind4 = 0 WHERE carino = 3");
  const auto ahmets = Ara("FREN");                   // account 1: 10 + 5
  const auto others = Ara("FREN", Session(1, 3, 1));  // MURAT for account 3
  const Field& campaign = others->FieldByName("K");
  std::size_t line = 0;
  while (campaign.LargeIntAt(line) == 1) ++line;
  EXPECT_EQ(ahmets->FieldByName("IND1").FloatAt(line), 10.0);
  EXPECT_EQ(others->FieldByName("IND1").FloatAt(line), 10.0000001);
}

TEST_F(Catalogue, NewAndCampaignItems) {
  MemTable newItems;
  server_.LogInAs("MEHMET");
  server_.Call("YenilerVer2", Parameters(2)).TableOf(0, newItems);
  EXPECT_EQ(static_cast<std::int64_t>(newItems.RecordCount()),
            server_.NumberFromTheDatabase("SELECT count(*) FROM stok WHERE yeni = 1"));
  for (std::size_t i = 0; i < newItems.RecordCount(); ++i) {
    const bool campaign = newItems.FieldByName("K").LargeIntAt(i) == 1;
    EXPECT_EQ(newItems.FieldByName("IND1").FloatAt(i), campaign ? 0 : 15);  // account 2 has 15 %
  }

  MemTable campaignItems;
  server_.LogInAs("OZAN");
  server_.Call("KampanyaliVer2", Parameters(2, 2)).TableOf(0, campaignItems);
  ASSERT_EQ(static_cast<std::int64_t>(campaignItems.RecordCount()),
            server_.NumberFromTheDatabase("SELECT count(*) FROM stok WHERE kampanya = 1"));
  for (std::size_t i = 0; i < campaignItems.RecordCount(); ++i) {
    EXPECT_EQ(campaignItems.FieldByName("K").LargeIntAt(i), 1);
    EXPECT_LT(campaignItems.FieldByName("FIYAT").FloatAt(i), campaignItems.FieldByName("ESKIFIYAT").FloatAt(i));
  }

  // Users of kind 4 work without campaigns.
  MemTable fourthRound;
  server_.LogInAs("HASAN");
  server_.Call("KampanyaliVer2", Parameters(3, 4)).TableOf(0, fourthRound);
  EXPECT_EQ(fourthRound.RecordCount(), 0u);
}

TEST_F(Catalogue, StockMovementsAreTheAccountsInvoiceLines) {
  const std::int64_t stokno = server_.NumberFromTheDatabase(
      "SELECT fs.stokno FROM fatura_satir fs JOIN fatura f USING (idno) WHERE f.carino = 1 ORDER BY fs.sirano LIMIT 1");
  MemTable movements;
  server_.LogInAs("AHMET");
  server_.Call("StokHareketVer", Parameters(1, stokno)).TableOf(0, movements);
  ASSERT_GT(movements.RecordCount(), 0u);
  EXPECT_EQ(static_cast<std::int64_t>(movements.RecordCount()),
            server_.NumberFromTheDatabase("SELECT count(*) FROM fatura_satir fs JOIN fatura f USING (idno) "
                                          "WHERE f.carino = 1 AND fs.stokno = " +
                                          std::to_string(stokno)));
  EXPECT_EQ(movements.FieldByName("STOKCARIKOD").StringAt(0), "120.01.1001");
  EXPECT_NE(movements.FieldByName("TURU").StringAt(0).find("Fatura"), std::string::npos);

  MemTable someoneElse;
  server_.Call("StokHareketVer", Parameters(1, 999999)).TableOf(0, someoneElse);
  EXPECT_EQ(someoneElse.RecordCount(), 0u);
}

// The vehicle lists hold every make, model and group an item names, once each.
TEST_F(Catalogue, TheVehicleListsAreTheCataloguesDistinctValues) {
  server_.LogInAs("AHMET");
  const Result result = server_.Call("AracListesiVer", R"({"_parameters":[]})");
  ASSERT_EQ(result.State(), 200) << result.Body();
  const auto table = result.TableOf(0);
  std::set<std::tuple<std::string, std::string, std::string>> answered;
  for (std::size_t i = 0; i < table->RecordCount(); ++i) {
    answered.emplace(table->FieldByName("MARKA").StringAt(i), table->FieldByName("MODEL").StringAt(i),
                     table->FieldByName("ANAGRUP").StringAt(i));
  }
  std::set<std::tuple<std::string, std::string, std::string>> expected;
  for (const auto& row : Rows("SELECT marka, model, anagrup FROM stok")) expected.emplace(row[0], row[1], row[2]);
  EXPECT_EQ(answered, expected);
  EXPECT_EQ(table->RecordCount(), expected.size()) << "each vehicle once";
  EXPECT_GT(expected.size(), 10u);
}

// A vehicle search lists exactly the vehicle's items (of its group when one is chosen), and
// words narrow them as they narrow the word search.
TEST_F(Catalogue, AVehicleSearchListsExactlyTheVehiclesItemsNarrowedByTheWords) {
  const auto vehicle = Rows("SELECT marka, model, anagrup FROM stok WHERE anagrup <> '' ORDER BY stokno LIMIT 1").at(0);
  const std::string &marka = vehicle[0], &model = vehicle[1], &anagrup = vehicle[2];
  const std::set<std::int64_t> all = Stocks(*AracAra("", marka, model, ""));
  ASSERT_GT(all.size(), 1u);
  EXPECT_EQ(all, StocksIn("marka = ?1 AND model = ?2", {marka, model}));
  EXPECT_EQ(Stocks(*AracAra("", marka, model, anagrup)),
            StocksIn("marka = ?1 AND model = ?2 AND anagrup = ?3", {marka, model, anagrup}));
  for (const char* words : {"FREN", "ön fren", "ON", "QQQZZZ"}) {
    SCOPED_TRACE(words);
    const std::set<std::int64_t> byWords = Stocks(*Ara(words));
    ASSERT_LT(byWords.size(), 1000u) << "a capped word search is no measure";
    std::set<std::int64_t> expected;
    for (const std::int64_t stokno : byWords) {
      if (all.contains(stokno)) expected.insert(stokno);
    }
    EXPECT_EQ(Stocks(*AracAra(words, marka, model, "")), expected);
  }
}

// An item found by vehicle is the same row as found by words: columns, prices and all.
TEST_F(Catalogue, AVehicleSearchRowIsTheWordSearchRow) {
  const auto item = Rows("SELECT barkod, marka, model FROM stok WHERE marka <> '' ORDER BY stokno LIMIT 1").at(0);
  const auto byWords = Ara(item[0]);
  const auto byVehicle = AracAra(item[0], item[1], item[2], "");
  ASSERT_EQ(byWords->RecordCount(), 1u);
  ASSERT_EQ(byVehicle->RecordCount(), 1u);
  ASSERT_EQ(byVehicle->FieldCount(), byWords->FieldCount());
  for (std::size_t f = 0; f < byWords->FieldCount(); ++f) {
    const std::string name = byWords->Fields(f).FieldName();
    EXPECT_EQ(byVehicle->FieldByName(name).StringAt(0), byWords->Fields(f).StringAt(0)) << name;
  }
}

// Without a make and a model there is no vehicle to search: nothing, with every column.
TEST_F(Catalogue, AVehicleSearchWithoutAVehicleListsNothing) {
  const auto model = Rows("SELECT marka, model FROM stok ORDER BY stokno LIMIT 1").at(0);
  for (const auto& [marka, modeli] : {std::pair<std::string, std::string>{"", ""}, {model[0], ""}, {"", model[1]}}) {
    const auto table = AracAra("FREN", marka, modeli, "");
    EXPECT_EQ(table->RecordCount(), 0u) << marka << "/" << modeli;
    EXPECT_GT(table->FieldCount(), 30u);
  }
}

}  // namespace
}  // namespace zorvat::test
