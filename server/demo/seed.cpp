#include "server/demo/seed.h"

#include <string>
#include <vector>

#include "server/demo/seed_common.h"
#include "server/store/schema.h"

namespace zorvat::server {

namespace demo {

std::uint64_t Random::NextNumber() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int Random::Between(int alt, int top) {
  const auto widthPx = static_cast<std::uint64_t>(top - alt) + 1;
  return alt + static_cast<int>(NextNumber() % widthPx);
}

double Random::Fraction() { return static_cast<double>(NextNumber() >> 11) / 9007199254740992.0; }

LinePrice PriceFor(const StockSummary& stock, const AccountSeed& customer) {
  if (stock.campaign) return {stock.campaignPrice, {}};
  return {stock.listPrice, customer.rates};
}

}  // namespace demo

namespace {

// Drops every table (the full-text index first, which takes its own tables with it), so
// the demonstration starts from the current schema whatever the file held before.
void DropTables(Database& db) {
  db.Execute("PRAGMA foreign_keys=OFF");
  for (const char* condition : {"sql LIKE 'CREATE VIRTUAL TABLE%'", "name NOT LIKE 'sqlite_%'"}) {
    std::vector<std::string> tables;
    Statement& query = db.Prepare(std::string("SELECT name FROM sqlite_master WHERE type = 'table' AND ") + condition);
    while (query.Step()) tables.emplace_back(query.Text(0));
    query.Reset();
    for (const std::string& table : tables) db.Execute("DROP TABLE IF EXISTS \"" + table + "\"");
  }
  db.Execute("PRAGMA foreign_keys=ON");
}

}  // namespace

void SeedDemo(Database& db, int stockCount) {
  DropTables(db);
  CreateSchema(db);
  // The items' code index is written in no order of its keys: a page cache of 64 MiB for the
  // seed's one transaction keeps its pages from spilling to the log before the commit, which
  // takes a third of the index's cost off a large catalogue.
  db.Execute("PRAGMA cache_size = -65536");
  Transaction transaction(db);
  demo::Context context{db, demo::Random(20261201), {}, {}};
  demo::WriteConstants(context);
  demo::WriteCatalogue(context, stockCount);
  demo::WriteAccounts(context);
  demo::WriteMovements(context);
  demo::WriteBaskets(context);
  demo::WriteInfo(context);
  db.Execute("INSERT INTO stok_ara(stok_ara) VALUES('rebuild')");
  transaction.Commit();
  db.Execute("PRAGMA cache_size = -2000");  // SQLite's own again
}

}  // namespace zorvat::server
