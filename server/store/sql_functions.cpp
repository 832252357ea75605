/*
 * Turns the server's rounding, pricing, search and document-number routines into SQLite scalar
 * functions. Each callback returns NULL when any argument is NULL; otherwise it reads its
 * arguments, calls the C++ routine and hands the result back through the context.
 * RegisterSqlFunctions installs all eight on one connection through Save, which throws
 * DatabaseError when SQLite refuses one.
 */
#include "server/store/sql_functions.h"

#include <sqlite3.h>
#include <string>
#include <string_view>

#include "base/formats.h"
#include "base/text.h"
#include "server/core/document_number.h"
#include "server/core/pricing.h"
#include "server/core/search_text.h"
#include "server/store/database.h"

namespace zorvat::server {

namespace {

// Checks every argument, so one NULL among several makes the whole call NULL; each callback tests
// this before reading any value.
bool NullVar(int argc, sqlite3_value** argv) {
  for (int i = 0; i < argc; ++i) {
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
  }
  return false;
}

// The length comes from sqlite3_value_bytes, called after sqlite3_value_text so that it counts the
// UTF-8 form just produced, and zero bytes stay inside the view. The view points into SQLite's
// buffer and lasts only while the callback runs.
std::string_view TextOf(sqlite3_value* value) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value))) : std::string_view();
}

// Reads four consecutive arguments as the four chained rates, so callers pass argv already moved
// past any leading argument, as the iskontolu callback does with argv + 1.
Rates RatesFrom(sqlite3_value** argv) {
  return {sqlite3_value_double(argv[0]), sqlite3_value_double(argv[1]), sqlite3_value_double(argv[2]),
          sqlite3_value_double(argv[3])};
}

// SQLITE_TRANSIENT makes SQLite copy the bytes at once, because the string is destroyed when the
// callback returns.
void ResultText(sqlite3_context* context, const std::string& text) {
  sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Yuvarla2Function(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (NullVar(argc, argv)) return sqlite3_result_null(context);
  sqlite3_result_double(context, Yuvarla2(sqlite3_value_double(argv[0])));
}

void DiscountedFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (NullVar(argc, argv)) return sqlite3_result_null(context);
  sqlite3_result_double(context, ApplyDiscounts(sqlite3_value_double(argv[0]), RatesFrom(argv + 1)));
}

void WithVatFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (NullVar(argc, argv)) return sqlite3_result_null(context);
  sqlite3_result_double(context, WithVat(sqlite3_value_double(argv[0]), sqlite3_value_double(argv[1])));
}

void DiscountTextFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (NullVar(argc, argv)) return sqlite3_result_null(context);
  ResultText(context, DiscountText(RatesFrom(argv)));
}

void SearchTextFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (NullVar(argc, argv)) return sqlite3_result_null(context);
  ResultText(context, SearchText(TextOf(argv[0])));
}

// Matching is a plain, case-sensitive substring test, and empty lines are skipped, so an empty
// word list gives 1. Example: text "abc def" with words "ab\nef" gives 1, and with "ab\nxy" gives
// 0 at the second word.
void WordsPresentFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (NullVar(argc, argv)) return sqlite3_result_null(context);
  const std::string_view text = TextOf(argv[0]);
  std::string_view words = TextOf(argv[1]);
  while (!words.empty()) {
    // When no newline is left, substr with npos takes the rest, so the last word needs no trailing
    // newline.
    const std::size_t last = words.find('\n');
    const std::string_view word = words.substr(0, last);
    if (!word.empty() && text.find(word) == std::string_view::npos) return sqlite3_result_int(context, 0);
    if (last == std::string_view::npos) break;
    words.remove_prefix(last + 1);
  }
  sqlite3_result_int(context, 1);
}

void DocumentNumberFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (NullVar(argc, argv)) return sqlite3_result_null(context);
  ResultText(context, DocumentNumber(TextOf(argv[0]), sqlite3_value_int64(argv[1])));
}

void AsciiLowerCaseFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (NullVar(argc, argv)) return sqlite3_result_null(context);
  ResultText(context, AsciiLowerCase(TextOf(argv[0])));
}

// No user data or destructor is passed. SQLITE_DETERMINISTIC lets these names appear in index
// expressions and lets SQLite reuse results for equal arguments. SQLITE_INNOCUOUS allows them in
// views and triggers of the schema.
void Save(sqlite3* db, const char* name, int argc, void (*function)(sqlite3_context*, int, sqlite3_value**)) {
  if (sqlite3_create_function_v2(db, name, argc, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                 function, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw DatabaseError(std::string("SQL işlevi tanımlanamadı: ") + name);
  }
}

}  // namespace

// Runs on each connection before any statement that names these functions is prepared. Each count
// is exact, so a call with another number of arguments fails to prepare.
void RegisterSqlFunctions(sqlite3* db) {
  Save(db, "yuvarla2", 1, Yuvarla2Function);
  Save(db, "iskontolu", 5, DiscountedFunction);
  Save(db, "kdv_dahil", 2, WithVatFunction);
  Save(db, "indirim_yazi", 4, DiscountTextFunction);
  Save(db, "arama_metni", 1, SearchTextFunction);
  Save(db, "kelimeler_var", 2, WordsPresentFunction);
  Save(db, "belge_no", 2, DocumentNumberFunction);
  Save(db, "katla_ascii", 1, AsciiLowerCaseFunction);
}

}  // namespace zorvat::server
