// Order again against the reference server: an earlier order's lines into the basket at
// today's prices, the parts out of stock left out and named, only after the user agrees.
#include "history/order_again.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "net/connection.h"
#include "protocol/memtable.h"
#include "tests/support/session_fixture.h"

namespace zorvat {
namespace {

using testing::HasSubstr;
using testing::Not;

class OrderAgainTest : public testing::Test {
 protected:
  // The order is picked with at least three distinct parts, so one part can go out of stock and
  // another be repriced while a third stays untouched; these queries and Basket all read carino 1.
  OrderAgainTest() : bagc(f.ConnectionParameters()), sbilgi(f.RecordOf("DEMO-AHMET")) {
    // An order of the account with three different parts or more.
    idno = f.Lines(
        "SELECT idno FROM siparis_satir JOIN siparis USING (idno) WHERE carino = 1 GROUP BY idno "
        "HAVING count(DISTINCT stokno) >= 3 ORDER BY idno LIMIT 1")[0][0];
    // Each distinct part of the order is kept with its barcode, which is later looked for in the
    // result message.
    const auto parts = f.Lines("SELECT DISTINCT stokno, barkod FROM siparis_satir WHERE idno = " + idno +
                               " ORDER BY sirano");
    for (const auto& part : parts) stocks.push_back(part);
  }

  // Rows come in sirano order, so the rows the call appends follow the rows counted beforehand.
  std::vector<std::vector<std::string>> Basket() {
    return f.Lines("SELECT stokno, miktar, birimfiyat FROM sepet WHERE carino = 1 ORDER BY sirano");
  }

  test::SessionFixture f;
  Connection bagc;
  TSonucBilgisi sbilgi;
  std::string idno;
  std::vector<std::vector<std::string>> stocks;  // stokno and code of the order's parts
};

TEST_F(OrderAgainTest, TheLinesGoInAtTodaysPricesAndAPartOutOfStockIsNamed) {
  // The first part is put out of stock, and the second gets a new list price with no campaign
  // price.
  f.Sql("UPDATE stok SET durum = 0 WHERE stokno = " + stocks[0][0]);
  f.Sql("UPDATE stok SET listefiyat = 4321.5, kampanya = 0, kampfiyat = 0 WHERE stokno = " + stocks[1][0]);
  const std::size_t before = Basket().size();
  // Counts the order's lines for the other parts, which is the number expected to be added and
  // quoted in the message.
  const std::string linesOfOthers = f.Lines("SELECT count(*) FROM siparis_satir WHERE idno = " + idno +
                                            " AND stokno <> " + stocks[0][0])[0][0];
  // The question is answered Yes; the second dialog shown is the result message.
  f.services.dialogs.answers = {mrYes};

  EXPECT_TRUE(TekrarSiparisVer(bagc, sbilgi, std::stoi(idno)));

  const auto basket = Basket();
  ASSERT_EQ(basket.size(), before + std::stoul(linesOfOthers));
  bool repriced = false;
  for (std::size_t i = before; i < basket.size(); ++i) {
    EXPECT_NE(basket[i][0], stocks[0][0]) << "a part out of stock stays out";
    // basket[i][2] is birimfiyat as text, and the repriced part must read exactly 4321.5.
    if (basket[i][0] == stocks[1][0]) repriced = basket[i][2] == "4321.5";
  }
  EXPECT_TRUE(repriced) << "the changed part comes at today's price";
  const auto& shown = f.services.dialogs.shownDialogs;
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_THAT(shown[1].text, HasSubstr(linesOfOthers + " satır bugünkü fiyatlarla sepete eklendi."));
  EXPECT_THAT(shown[1].text, HasSubstr(stocks[0][1]));
  // Entries of the left-out list read "code – name", and the repriced part's code must not appear
  // in that form.
  EXPECT_THAT(shown[1].text, Not(HasSubstr(stocks[1][1] + " –")));
}

TEST_F(OrderAgainTest, NothingIsAddedUnlessTheUserAgrees) {
  const std::size_t before = Basket().size();
  f.services.dialogs.answers = {mrNo};
  // Answered No, the call returns false and only the question is shown.
  EXPECT_FALSE(TekrarSiparisVer(bagc, sbilgi, std::stoi(idno)));
  EXPECT_EQ(Basket().size(), before);
  EXPECT_EQ(f.services.dialogs.shownDialogs.size(), 1u);
}

TEST(OrderAgainMessageTest, ALongListOfPartsLeftOutIsCutAndCounted) {
  MemTable answer;
  answer.DefineFields({{"STOKNO", FieldType::Integer},
                       {"BARKOD", FieldType::String},
                       {"STOKADI", FieldType::String},
                       {"MIKTAR", FieldType::Float},
                       {"EKLENDI", FieldType::SmallInt}});
  answer.CreateDataSet();
  // Fifteen parts with only the first one added leave 14 out: twelve are listed (P-1 to P-12) and
  // the remaining 2 are counted in the "ve 2 parça daha." tail.
  for (int i = 0; i < 15; ++i) {
    answer.Append();
    answer.FieldByName("BARKOD").SetAsString("P-" + std::to_string(i));
    answer.FieldByName("STOKADI").SetAsString("PARÇA");
    answer.FieldByName("EKLENDI").SetAsLargeInt(i == 0 ? 1 : 0);
    answer.Post();
  }
  const std::string message = OrderAgainMessage(answer);
  EXPECT_THAT(message, HasSubstr("1 satır bugünkü fiyatlarla sepete eklendi."));
  EXPECT_THAT(message, HasSubstr("P-12 – PARÇA"));
  EXPECT_THAT(message, Not(HasSubstr("P-13")));
  EXPECT_THAT(message, HasSubstr("ve 2 parça daha."));
}

}  // namespace
}  // namespace zorvat
