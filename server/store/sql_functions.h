// The server's own SQL functions, on every SQLite connection, so queries price, round and
// search exactly as the C++ code does:
//   yuvarla2(x)                        two decimals, halves away from zero
//   iskontolu(brut, r1, r2, r3, r4)    the amount after the chained rates, not rounded
//   kdv_dahil(net_birim, kdv)          the VAT-inclusive unit price
//   indirim_yazi(r1, r2, r3, r4)       "10+5"
//   arama_metni(metin)                 the folded search form of a text
//   kelimeler_var(metin, kelimeler)    1 when every line of kelimeler occurs in metin
//   belge_no(seri, sira)               "ZVA000042", as DocumentNumber writes it
//   katla_ascii(metin)                 ASCII capitals in small letters, as NOCASE compares
// A NULL argument gives NULL.
#pragma once

struct sqlite3;

namespace zorvat::server {

void RegisterSqlFunctions(sqlite3* db);

}  // namespace zorvat::server
