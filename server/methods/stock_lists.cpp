/*
 * Builds priced stock queries. A caller's SELECT of stock numbers becomes the CTE secilen, and
 * each row is joined with its stock item and the account ?1 to get a price and rates. The shape's
 * select list then reads the result as s. StockListShape is built once and shared.
 */
#include "server/methods/stock_lists.h"

namespace zorvat::server::stock {

namespace {

// `chosen` selects the columns `names`, of which secilen_stokno is the item to price.
std::string PricedQuery(std::string_view chosen, std::string_view names, const ResultShape& shape,
                        std::string_view order) {
  // Three steps: secilen names the caller's columns; fiyatli picks the campaign or list price and
  // zeroes the rates for campaign items or when no account matches; s adds netfiyat, rounded to
  // two places.
  return "WITH secilen(" + std::string(names) + ") AS (" + std::string(chosen) +
         "), fiyatli AS (SELECT secilen.*, st.*, "
         "CASE WHEN st.kampanya = 1 THEN st.kampfiyat ELSE st.listefiyat END AS fiyat, "
         "CASE WHEN st.kampanya = 1 THEN 0.0 ELSE coalesce(c.ind1, 0.0) END AS i1, "
         "CASE WHEN st.kampanya = 1 THEN 0.0 ELSE coalesce(c.ind2, 0.0) END AS i2, "
         "CASE WHEN st.kampanya = 1 THEN 0.0 ELSE coalesce(c.ind3, 0.0) END AS i3, "
         "CASE WHEN st.kampanya = 1 THEN 0.0 ELSE coalesce(c.ind4, 0.0) END AS i4 "
         "FROM secilen JOIN stok st ON st.stokno = secilen.secilen_stokno LEFT JOIN cari c ON c.carino = ?1), "
         "s AS (SELECT fiyatli.*, yuvarla2(iskontolu(fiyat, i1, i2, i3, i4)) AS netfiyat FROM fiyatli) "
         "SELECT " +
         shape.SelectList() + " FROM s ORDER BY " + std::string(order);
}

}  // namespace

const ResultShape& StockListShape() {
  static const ResultShape shape{
      DURUM, DEPO2,       OEM1,      OEM2,          OEM3,           BARKOD,          ADI,
      OEM4,  STOK_STOKNO, FINISHKOD, URETICIKODU,   RESIM,          BARKOD_BARKODNO, DIGERADI,
      DPKOD, OEMNO,       BIRIM,     MARKA,         MODEL,          ANAGRUP,         OZELKOD,
      KALAN, PKOD,        KDV,       ALINANSIPARIS, VERILENSIPARIS, LISTEFIYAT1,     KAMPFIYAT,
      FIYAT, Y,           K,         INDIRIMYAZI,   NETFIYAT,       KDVDAHIL,        IND1,
      IND2,  IND3,        IND4};
  return shape;
}

std::string PricedListQuery(std::string_view chosen, const ResultShape& shape) {
  return PricedQuery(chosen, "secilen_stokno", shape, "s.adi, s.barkod");
}

std::string PricedLinesQuery(std::string_view chosen, const ResultShape& shape) {
  // Ordering by line first keeps each line's items together when one item comes for several lines.
  return PricedQuery(chosen, "satir, secilen_stokno", shape, "s.satir, s.adi, s.barkod");
}

}  // namespace zorvat::server::stock
