// The server's SQL functions price and search exactly as its C++ code does.
#include <gtest/gtest.h>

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
      "kelimeler_var('on fren', 'arka'), kelimeler_var('x', ''), yuvarla2(NULL)");
  ASSERT_TRUE(query.Step());
  EXPECT_DOUBLE_EQ(query.Double(0), 2.68);
  EXPECT_DOUBLE_EQ(query.Double(1), 85.5);
  EXPECT_DOUBLE_EQ(query.Double(2), 102.6);
  EXPECT_EQ(query.Text(3), "10+5");
  EXPECT_EQ(query.Text(4), "on fren");
  EXPECT_EQ(query.Int(5), 1);
  EXPECT_EQ(query.Int(6), 0);
  EXPECT_EQ(query.Int(7), 1);
  EXPECT_TRUE(query.IsNull(8));
  query.Reset();
}

}  // namespace
}  // namespace zorvat::server
