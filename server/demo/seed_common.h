// What the parts of the demonstration seed share: the fixed-seed generator, the base date
// every date is counted from, and what one part leaves for the next (stock items to put in
// orders, accounts and their prices, the users who give orders).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/pricing.h"
#include "server/store/database.h"

namespace zorvat::server::demo {

// SplitMix64: the same numbers on every platform and standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t NextNumber();
  // A whole number from alt to ust, both included.
  int Between(int alt, int top);
  // A number in [0, 1).
  double Fraction();
  bool Chance(double p) { return Fraction() < p; }
  template <class T>
  const T& Sec(std::span<const T> options) {
    return options[static_cast<std::size_t>(Between(0, static_cast<int>(options.size()) - 1))];
  }

 private:
  std::uint64_t state_;
};

// Days from 1 March of year 0 (proleptic Gregorian calendar) to a date.
constexpr int DayNumber(int year, int ay, int gun) {
  year -= ay <= 2;
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int withinYear = year - era * 400;
  const int withinDay = (153 * (ay + (ay > 2 ? -3 : 9)) + 2) / 5 + gun - 1;
  return era * 146097 + withinYear * 365 + withinYear / 4 - withinYear / 100 + withinDay;
}

// The day serial (days since 30 December 1899) of a calendar date.
constexpr double DaySerial(int year, int ay, int gun) { return DayNumber(year, ay, gun) - DayNumber(1899, 12, 30); }

// Every demonstration date is counted back from this day (1 December 2026).
inline constexpr double kBaseDay = DaySerial(2026, 12, 1);
static_assert(DaySerial(1900, 1, 1) == 2 && DaySerial(2026, 12, 1) == 46357);

// A stock item as orders and baskets need it.
struct StockSummary {
  std::int64_t stokno = 0;
  std::string barkod;
  std::string adi;
  double listPrice = 0;
  double campaignPrice = 0;
  bool campaign = false;
  double kdv = 20;
};

// An account as orders, invoices and collections need it.
struct AccountSeed {
  std::int64_t carino = 0;
  std::string carikod;
  std::int64_t sellerNo = 0;
  std::int64_t sellerUser = 0;  // the representative's user, who gives orders for it
  std::int64_t user = 0;        // the account's own user; 0 when it has none
  Rates rates{};
  int term = 30;
  bool overdueItems = false;  // leaves invoices unpaid long past their due date
};

// The price a line of this item gets for this account: the campaign price without
// further discount, or the list price with the account's rates.
struct LinePrice {
  double unitPrice = 0;
  Rates rates{};
};
LinePrice PriceFor(const StockSummary& stock, const AccountSeed& customer);

// The carriers by cargo type; cargo types and delivery states are numbered from 1.
struct Carrier {
  std::int64_t sirano;
  int kind;
  std::string_view adi;
  std::string_view warning;
};

inline constexpr Carrier kCarriers[] = {
    {1, 1, "Hızlı Kargo", "Kargo ücreti alıcıya aittir. Cumartesi teslimat yapılmaz."},
    {2, 1, "Anadolu Kargo", "Saat 16:00'dan sonraki siparişler ertesi gün çıkar."},
    {3, 1, "Ekspres Kurye Kargo", "Yalnız şehir içi; aynı gün teslim."},
    {4, 2, "Ostim Ambarı", "Ambar teslimlerinde irsaliye ambardan alınır."},
    {5, 2, "Konya Yolu Ambarı", ""},
    {6, 3, "Firma Servis Aracı", "Servis aracı her gün 10:00 ve 15:00'te çıkar."},
    {7, 4, "Depodan Teslim", "Depo çalışma saatleri: 08:30 - 18:00."},
};
inline constexpr int kDeliveryStateCount = 4;
// The user of the representative with price rights (kind 2).
inline constexpr std::int64_t kSellerWithPriceRights = 2;
inline constexpr int kCargoKindCount = 4;

struct Context {
  Database& db;
  Random random;
  std::vector<StockSummary> orderStocks;  // the items orders and baskets choose from
  std::vector<AccountSeed> customers;
  std::int64_t lastBasketLineNo = 0;  // basket line numbers, also of lines already ordered
};

// The parts, in the order they run.
void WriteConstants(Context& context);  // order states, delivery states, cargo
void WriteCatalogue(Context& context, int stockCount);
void WriteAccounts(Context& context);   // representatives, accounts, users
void WriteMovements(Context& context);  // orders, deliveries, invoices, collections
void WriteBaskets(Context& context);
void WriteInfo(Context& context);  // announcements, advertisements, banners

}  // namespace zorvat::server::demo
