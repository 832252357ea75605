/*
 * Registers six scalar SQL functions on a SQLite connection, so that queries can round, apply
 * chained discounts, add VAT, write a discount as text, build search text and test words. Each
 * wrapper returns SQL NULL when any argument is NULL. Otherwise it converts its arguments, calls
 * the pricing or search helper and hands the result back to SQLite. RegisterSqlFunctions has to
 * run on a connection before that connection prepares SQL that uses these names, such as the
 * priced stock list columns.
 */
#include "server/sql_functions.h"

#include <string>
#include <string_view>

#include "base/formats.h"
#include "server/database.h"
#include "server/pricing.h"
#include "server/search_text.h"

namespace zorvat::server {

namespace {

// True when any argument is SQL NULL; every function below then gives NULL, as SQL's own operators
// do.
bool NullVar(int argc, sqlite3_value** argv) {
  for (int i = 0; i < argc; ++i) {
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
  }
  return false;
}

// The text is fetched before the byte count, so the count is that of the UTF-8 form just produced;
// a null pointer gives an empty view, which lives only during the call.
std::string_view Metin(sqlite3_value* value) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value))) : std::string_view();
}

// Reads the four rates from argv[0] to argv[3]; IskontoluIslevi passes argv + 1 because its price
// comes first.
Rates OranlarDen(sqlite3_value** argv) {
  return {sqlite3_value_double(argv[0]), sqlite3_value_double(argv[1]), sqlite3_value_double(argv[2]),
          sqlite3_value_double(argv[3])};
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the string is destroyed
// when the wrapper returns.
void MetinDondur(sqlite3_context* context, const std::string& text) {
  sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Yuvarla2Islevi(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (NullVar(argc, argv)) return sqlite3_result_null(context);
  sqlite3_result_double(context, Yuvarla2(sqlite3_value_double(argv[0])));
}

void IskontoluIslevi(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (NullVar(argc, argv)) return sqlite3_result_null(context);
  sqlite3_result_double(context, ApplyDiscounts(sqlite3_value_double(argv[0]), OranlarDen(argv + 1)));
}

void KdvDahilIslevi(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (NullVar(argc, argv)) return sqlite3_result_null(context);
  sqlite3_result_double(context, WithVat(sqlite3_value_double(argv[0]), sqlite3_value_double(argv[1])));
}

void IndirimYaziIslevi(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (NullVar(argc, argv)) return sqlite3_result_null(context);
  MetinDondur(context, DiscountText(OranlarDen(argv)));
}

void AramaMetniIslevi(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (NullVar(argc, argv)) return sqlite3_result_null(context);
  MetinDondur(context, SearchText(Metin(argv[0])));
}

// Gives 1 when every non-empty newline-separated word of argv[1] occurs as bytes in argv[0], and 0
// at the first that does not. For example, "fren\n\nbalata" against "fren balatasi" gives 1,
// because the empty piece is skipped. An empty word list gives 1.
void KelimelerVarIslevi(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (NullVar(argc, argv)) return sqlite3_result_null(context);
  const std::string_view metin = Metin(argv[0]);
  std::string_view kelimeler = Metin(argv[1]);
  while (!kelimeler.empty()) {
    const std::size_t son = kelimeler.find('\n');
    const std::string_view kelime = kelimeler.substr(0, son);
    if (!kelime.empty() && metin.find(kelime) == std::string_view::npos) return sqlite3_result_int(context, 0);
    // Without this break, remove_prefix(npos + 1) would wrap to zero and the loop would never end.
    if (son == std::string_view::npos) break;
    kelimeler.remove_prefix(son + 1);
  }
  sqlite3_result_int(context, 1);
}

// DETERMINISTIC lets SQLite reuse results for equal arguments; INNOCUOUS lets views and triggers
// call the function. A refusal throws DatabaseError naming the function.
void Kaydet(sqlite3* db, const char* name, int argc, void (*function)(sqlite3_context*, int, sqlite3_value**)) {
  if (sqlite3_create_function_v2(db, name, argc, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                 function, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw DatabaseError(std::string("SQL işlevi tanımlanamadı: ") + name);
  }
}

}  // namespace

// Each function is registered for its exact argument count; a call with another count finds no
// such function.
void RegisterSqlFunctions(sqlite3* db) {
  Kaydet(db, "yuvarla2", 1, Yuvarla2Islevi);
  Kaydet(db, "iskontolu", 5, IskontoluIslevi);
  Kaydet(db, "kdv_dahil", 2, KdvDahilIslevi);
  Kaydet(db, "indirim_yazi", 4, IndirimYaziIslevi);
  Kaydet(db, "arama_metni", 1, AramaMetniIslevi);
  Kaydet(db, "kelimeler_var", 2, KelimelerVarIslevi);
}

}  // namespace zorvat::server
