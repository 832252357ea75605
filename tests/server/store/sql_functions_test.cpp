// The server's SQL functions price and search exactly as its C++ code does.
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

#include "server/store/database.h"

namespace zorvat::server {
namespace {

// The same arithmetic from SQL, as the stock lists use it.
TEST(SqlFunctions, PriceAndSearchAsTheCode) {
  Database db(":memory:", true);
  Statement& query = db.Prepare(
      "SELECT yuvarla2(2.675), yuvarla2(iskontolu(100, 10, 5, 0, 0)), kdv_dahil(85.5, 20), "
      "indirim_yazi(10, 5, 0, 0), arama_metni('ÖN FREN'), kelimeler_var('on fren balatasi', 'on' || char(10) || "
      "'ata'), "
      "kelimeler_var('on fren', 'arka'), kelimeler_var('x', '')");
  ASSERT_TRUE(query.Step());
  EXPECT_DOUBLE_EQ(query.Double(0), 2.68);
  EXPECT_DOUBLE_EQ(query.Double(1), 85.5);
  EXPECT_DOUBLE_EQ(query.Double(2), 102.6);
  EXPECT_EQ(query.Text(3), "10+5");
  EXPECT_EQ(query.Text(4), "on fren");
  EXPECT_EQ(query.Int(5), 1);
  EXPECT_EQ(query.Int(6), 0);
  EXPECT_EQ(query.Int(7), 1);
  query.Reset();
}

// Document numbers read as printf('%06d') wrote them: at least six digits, a longer
// sequence whole, the sign before the zeros.
TEST(SqlFunctions, DocumentNumbersAsPrintfWroteThem) {
  struct Case {
    const char* seri;
    std::int64_t sira;
    const char* expected;
  };
  const Case cases[] = {
      {"ZVA", 42, "ZVA000042"},
      {"ZVA", 0, "ZVA000000"},
      {"IRS", 123456, "IRS123456"},
      {"X", 1234567, "X1234567"},
      {"", 7, "000007"},
      {"ZVI", -42, "ZVI-00042"},
      {"Ş", 5, "Ş000005"},
      {"A", 9999999999, "A9999999999"},
  };
  Database db(":memory:", true);
  Statement& query = db.Prepare("SELECT belge_no(?1, ?2), ?1 || printf('%06d', ?2)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ASSERT_TRUE(query.BindAll(c.seri, c.sira).Step());
    EXPECT_EQ(query.Text(0), c.expected);
    EXPECT_EQ(query.Text(0), query.Text(1));
    query.Reset();
  }
}

// Names compare as NOCASE compared them: ASCII capitals as small letters, every Turkish or
// other letter only as itself.
TEST(SqlFunctions, AsciiFoldComparesAsNocase) {
  struct Case {
    const char* a;
    const char* b;
    const char* foldedA;
  };
  const Case cases[] = {
      {"AHMET", "ahmet", "ahmet"},    {"Murat", "mURAT", "murat"},
      {"İSMAİL", "ismail", "İsmaİl"}, {"ILGAZ", "ılgaz", "ilgaz"},
      {"ÇAĞRI", "çağrı", "ÇaĞri"},    {"ÉMILE", "émile", "Émile"},
      {"A-1 B", "a-1 b", "a-1 b"},    {"", "", ""},
      {"ahmet", "ahmed", "ahmet"},
  };
  Database db(":memory:", true);
  Statement& query = db.Prepare("SELECT katla_ascii(?1), katla_ascii(?1) = katla_ascii(?2), ?1 = ?2 COLLATE NOCASE");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    ASSERT_TRUE(query.BindAll(c.a, c.b).Step());
    EXPECT_EQ(query.Text(0), c.foldedA);
    EXPECT_EQ(query.Int(1), query.Int(2));
    query.Reset();
  }
}

// Every function gives NULL for a NULL argument, wherever it stands.
TEST(SqlFunctions, ANullArgumentGivesNull) {
  const char* calls[] = {
      "yuvarla2(NULL)",    "iskontolu(100, 10, NULL, 0, 0)", "kdv_dahil(NULL, 20)", "indirim_yazi(10, 5, 0, NULL)",
      "arama_metni(NULL)", "kelimeler_var('on fren', NULL)", "belge_no(NULL, 1)",   "belge_no('ZVA', NULL)",
      "katla_ascii(NULL)"};
  Database db(":memory:", true);
  for (const char* call : calls) {
    SCOPED_TRACE(call);
    Statement& query = db.Prepare(std::string("SELECT ") + call);
    ASSERT_TRUE(query.Step());
    EXPECT_TRUE(query.IsNull(0));
    query.Reset();
  }
}

}  // namespace
}  // namespace zorvat::server
