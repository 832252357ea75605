/*
 * Rebuilds the database as a demonstration. It drops every table, creates the current schema, and
 * fills it in one transaction through a shared Baglam that carries a fixed-seed generator. It also
 * holds the generator and the price rule that the seeding steps share.
 */
#include "server/seed.h"

#include <string>
#include <vector>

#include "server/schema.h"
#include "server/seed_common.h"

namespace zorvat::server {

namespace demo {

std::uint64_t Random::NextNumber() {
  // Adds a fixed odd step to the state, then mixes it with xor-shifts and multiplies so that
  // neighbouring states give unrelated outputs.
  std::uint64_t z = (durum_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int Random::Between(int alt, int ust) {
  // Both ends are inclusive: Between(0, 9) takes the draw modulo 10 and gives 0 to 9.
  const auto genislik = static_cast<std::uint64_t>(ust - alt) + 1;
  return alt + static_cast<int>(NextNumber() % genislik);
}

// The top 53 bits divided by 2^53 give a value in [0, 1).
double Random::Fraction() { return static_cast<double>(NextNumber() >> 11) / 9007199254740992.0; }

LinePrice PriceFor(const StockSummary& stock, const AccountSeed& cari) {
  // A campaign price comes without the account's discount rates; otherwise the list price takes
  // them.
  if (stock.kampanya) return {stock.kampFiyat, {}};
  return {stock.listeFiyat, cari.oranlar};
}

}  // namespace demo

namespace {

// Drops every table (the full-text index first, which takes its own tables with it), so
// the demonstration starts from the current schema whatever the file held before.
void TablolariKaldir(Database& db) {
  // Foreign keys are off while dropping, so a referenced table can go before the tables that refer
  // to it.
  db.Execute("PRAGMA foreign_keys=OFF");
  for (const char* kosul : {"sql LIKE 'CREATE VIRTUAL TABLE%'", "name NOT LIKE 'sqlite_%'"}) {
    std::vector<std::string> tablolar;
    Statement& sorgu = db.Prepare(std::string("SELECT name FROM sqlite_master WHERE type = 'table' AND ") + kosul);
    while (sorgu.Step()) tablolar.emplace_back(sorgu.Text(0));
    sorgu.Reset();
    for (const std::string& tablo : tablolar) db.Execute("DROP TABLE IF EXISTS \"" + tablo + "\"");
  }
  db.Execute("PRAGMA foreign_keys=ON");
}

}  // namespace

void SeedDemo(Database& db, int stockCount) {
  TablolariKaldir(db);
  CreateSchema(db);
  Transaction transaction(db);
  // The fixed seed makes every run produce the same data.
  demo::Baglam baglam{db, demo::Random(20261201), {}, {}};
  demo::WriteConstants(baglam);
  demo::WriteCatalogue(baglam, stockCount);
  demo::WriteAccounts(baglam);
  demo::WriteMovements(baglam);
  demo::WriteBaskets(baglam);
  demo::WriteInfo(baglam);
  // Rebuilds the full-text index from the rows just written.
  db.Execute("INSERT INTO stok_ara(stok_ara) VALUES('rebuild')");
  transaction.Commit();
}

}  // namespace zorvat::server
