// The stock lists (search, new items, campaign items) priced for one account, and the
// stock columns that the lists and the basket share.
//
// A priced list selects from a row `s` that holds the stock item's columns and its price
// for the account: fiyat (the campaign price for campaign items, the list price for the
// others), i1 to i4 (the account's chained rates; none for campaign items) and netfiyat
// (the price after them). The basket joins the stock item as `s` too, so the columns
// that only read the stock item serve both.
#pragma once

#include <string>
#include <string_view>

#include "server/methods/result_shape.h"

namespace zorvat::server::stock {

using enum FieldType;

// Columns of the stock item.
inline constexpr ResultColumn DURUM{"DURUM", SmallInt, "s.durum"};
inline constexpr ResultColumn DEPO2{"DEPO2", String, "s.depo2"};
inline constexpr ResultColumn OEM1{"OEM1", String, "s.oem1"};
inline constexpr ResultColumn OEM2{"OEM2", String, "s.oem2"};
inline constexpr ResultColumn OEM3{"OEM3", String, "s.oem3"};
inline constexpr ResultColumn OEM4{"OEM4", String, "s.oem4"};
inline constexpr ResultColumn BARKOD{"BARKOD", String, "s.barkod"};
inline constexpr ResultColumn ADI{"ADI", String, "s.adi"};
inline constexpr ResultColumn STOK_STOKNO{"STOK_STOKNO", Integer, "s.stokno"};
inline constexpr ResultColumn FINISHKOD{"FINISHKOD", String, "s.finishkod"};
inline constexpr ResultColumn URETICIKODU{"URETICIKODU", String, "s.ureticikodu"};
inline constexpr ResultColumn RESIM{"RESIM", SmallInt,
                                    "CASE WHEN EXISTS (SELECT 1 FROM stok_resim r WHERE r.stokno = s.stokno) THEN 1 "
                                    "ELSE 0 END"};
inline constexpr ResultColumn BARKOD_BARKODNO{"BARKOD_BARKODNO", String, "s.barkodno"};
inline constexpr ResultColumn DIGERADI{"DIGERADI", String, "s.digeradi"};
inline constexpr ResultColumn DPKOD{"DPKOD", String, "s.dpkod"};
inline constexpr ResultColumn OEMNO{"OEMNO", String, "s.oemno"};
inline constexpr ResultColumn BIRIM{"BIRIM", String, "s.birim"};
inline constexpr ResultColumn MARKA{"MARKA", String, "s.marka"};
inline constexpr ResultColumn MODEL{"MODEL", String, "s.model"};
inline constexpr ResultColumn ANAGRUP{"ANAGRUP", String, "s.anagrup"};
inline constexpr ResultColumn OZELKOD{"OZELKOD", String, "s.ozelkod"};
inline constexpr ResultColumn KALAN{"KALAN", Float, "s.kalan"};
inline constexpr ResultColumn PKOD{"PKOD", String, "s.pkod"};
inline constexpr ResultColumn KDV{"KDV", Integer, "CAST(floor(s.kdv) AS INTEGER)"};
// Open quantities of customers' orders, and what the dealer has ordered from suppliers.
inline constexpr ResultColumn ALINANSIPARIS{
    "ALINANSIPARIS", Float, "(SELECT coalesce(sum(ss.kalan), 0) FROM siparis_satir ss WHERE ss.stokno = s.stokno)"};
inline constexpr ResultColumn VERILENSIPARIS{"VERILENSIPARIS", Float, "s.verilen_siparis"};
inline constexpr ResultColumn LISTEFIYAT1{"LISTEFIYAT1", Float, "s.listefiyat"};
inline constexpr ResultColumn KAMPFIYAT{"KAMPFIYAT", Float, "CASE WHEN s.kampanya = 1 THEN s.kampfiyat ELSE 0.0 END"};
inline constexpr ResultColumn Y{"Y", SmallInt, "s.yeni"};
inline constexpr ResultColumn K{"K", SmallInt, "s.kampanya"};

// Columns of the price for the account (priced lists only).
inline constexpr ResultColumn FIYAT{"FIYAT", Float, "s.fiyat"};
inline constexpr ResultColumn ESKIFIYAT{"ESKIFIYAT", Float, "s.listefiyat"};
inline constexpr ResultColumn INDIRIMYAZI{"INDIRIMYAZI", String, "indirim_yazi(s.i1, s.i2, s.i3, s.i4)"};
inline constexpr ResultColumn INDIRIM{"INDIRIM", Float, "yuvarla2(100 - iskontolu(100, s.i1, s.i2, s.i3, s.i4))"};
inline constexpr ResultColumn NETFIYAT{"NETFIYAT", Float, "s.netfiyat"};
inline constexpr ResultColumn KDVDAHIL{"KDVDAHIL", Float, "kdv_dahil(s.netfiyat, s.kdv)"};
inline constexpr ResultColumn IND1{"IND1", Float, "s.i1"};
inline constexpr ResultColumn IND2{"IND2", Float, "s.i2"};
inline constexpr ResultColumn IND3{"IND3", Float, "s.i3"};
inline constexpr ResultColumn IND4{"IND4", Float, "s.i4"};

// The line of a list of lines (PricedLinesQuery) an item was chosen for.
inline constexpr ResultColumn SATIR{"SATIR", Integer, "s.satir"};

// The columns of the stock search's answer, which every list of items to choose from
// shares: the search, a vehicle's items, the order pad's items, the equivalents.
const ResultShape& StockListShape();

// The query of a priced list: `chosen` is a SELECT of the stock numbers to list, and may
// use parameters from ?2 on; ?1 is the account the prices are for (none: list prices
// without discount). The rows come ordered by name and code.
std::string PricedListQuery(std::string_view chosen, const ResultShape& shape);

// The same for items chosen for lines: `chosen` selects a line number and a stock number,
// an item may come for several lines, and the rows come ordered by line, then name and
// code. The shape may name the line as SATIR.
std::string PricedLinesQuery(std::string_view chosen, const ResultShape& shape);

}  // namespace zorvat::server::stock
