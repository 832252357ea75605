/*
 * Builds three PDF reports from the account tables and computes an account's state on a day. Each
 * report formats its days first, reads rows through prepared statements that are reset once read,
 * turns them into text lines with the shared money and date formatting, and writes them through
 * PdfDocument before returning its bytes. SummaryOn is the shared arithmetic: the account summary
 * and the overdue list both feed it movements cut off at the end of the given day, using the same
 * floor(gun) + 1 bound as their queries.
 */
#include "server/documents/report_documents.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "base/formats.h"
#include "server/core/method_error.h"
#include "server/documents/document_format.h"
#include "server/documents/pdf_document.h"

namespace zorvat::server {

namespace {

using Lines = std::vector<std::vector<std::string>>;

// The balance with the side it stands on: "B" owed by the customer, "A" owed to him.
std::string BalanceText(double bakiye) {
  // The sign picks the side and the amount is shown unsigned: 1234.5 gives "1.234,50 B", -20 gives
  // "20,00 A", and zero has no side.
  const std::string amount = MoneyText(std::abs(bakiye));
  return bakiye > 0 ? amount + " B" : bakiye < 0 ? amount + " A" : amount;
}

std::string TextOf(const Statement& line, int column) { return std::string(line.Text(column)); }

// Field order matches the column order in which FindCustomerCard fills it.
struct CustomerCard {
  std::string adi, kod, satici, address, telefon, discount;
  std::int64_t term = 0;
};

CustomerCard FindCustomerCard(Database& db, std::int64_t carino) {
  Statement& query = db.Prepare(
      "SELECT c.cariadi, c.carikod, coalesce(sa.adi, ''), trim(c.adres1 || ' ' || c.adres2), "
      "c.ilce || ' / ' || c.il, c.tel1, indirim_yazi(c.ind1, c.ind2, c.ind3, c.ind4), c.vade "
      "FROM cari c LEFT JOIN satici sa ON sa.satici_no = c.satici_no WHERE c.carino = ?1");
  query.BindAll(carino);
  query.Step();
  // The address joins the two address lines, then district and province after a comma.
  CustomerCard card{TextOf(query, 0), TextOf(query, 1), TextOf(query, 2), TextOf(query, 3) + ", " + TextOf(query, 4),
                    TextOf(query, 5), TextOf(query, 6), query.Int(7)};
  query.Reset();
  return card;
}

void WriteCard(PdfDocument& document, const CustomerCard& card) {
  document.Line(card.adi, true);
  document.Line("Cari Kod: " + card.kod + "    Satıcı: " + card.satici);
  document.Line("Adres: " + card.address);
  // An empty discount text prints "yok"; otherwise it gets a leading "%".
  document.Line("Telefon: " + card.telefon + "    Vade: " + std::to_string(card.term) +
                " gün    İndirim: " + (card.discount.empty() ? "yok" : "%" + card.discount));
}

// A movement with what the statement shows of it.
struct StatementLine {
  AccountMovement movement;
  std::string kind, document;
};

std::vector<StatementLine> FindStatement(Database& db, std::int64_t carino, double dayAfter) {
  // dayAfter is an exclusive bound, so every movement dated before it counts; ordering by tarih,
  // then sirano, keeps the running balance in entry order.
  Statement& query = db.Prepare(
      "SELECT tarih, borc, alacak, vade_tarihi, tur, evrak_no FROM cari_hareket WHERE carino = ?1 AND tarih < ?2 "
      "ORDER BY tarih, sirano");
  query.BindAll(carino, dayAfter);
  std::vector<StatementLine> statement;
  while (query.Step()) {
    statement.push_back(
        {{query.Double(0), query.Double(1), query.Double(2), query.Double(3)}, TextOf(query, 4), TextOf(query, 5)});
  }
  query.Reset();
  return statement;
}

Lines StatementLines(const std::vector<StatementLine>& statement) {
  Lines lines;
  double bakiye = 0;
  for (const StatementLine& s : statement) {
    // The running balance is rounded at each step: a debit of 100, then a credit of 40, show
    // "100,00 B", then "60,00 B".
    bakiye = Yuvarla2(bakiye + s.movement.debit - s.movement.credit);
    // Only debits show a due day; a credit leaves the Vade cell empty.
    lines.push_back({CheckedDayText(s.movement.date), s.kind, s.document,
                     s.movement.debit > 0 ? CheckedDayText(s.movement.term) : "", MoneyText(s.movement.debit),
                     MoneyText(s.movement.credit), BalanceText(bakiye)});
  }
  return lines;
}

// Invoice types as the statement and the invoices name them.
constexpr std::string_view kReturnInvoice = "Satış İade Faturası";

struct Invoice {
  double date = 0;
  std::string document, kind, satici;
  double taxBase = 0, kdv = 0, toplam = 0;
};

struct SellerTotal {
  double sale = 0;
  double refund = 0;

  void Add(const Invoice& fatura) {
    // Only invoices whose type is exactly the return type go to refund; every other type counts as
    // a sale, both at their KDV-included total.
    double& bucket = fatura.kind == kReturnInvoice ? refund : sale;
    bucket = Yuvarla2(bucket + fatura.toplam);
  }
  std::vector<std::string> Line(const std::string& baslik) const {
    return {baslik, MoneyText(sale), MoneyText(refund), MoneyText(Yuvarla2(sale - refund))};
  }
};

}  // namespace

AccountSummary SummaryOn(std::span<const AccountMovement> movements, double gun) {
  // Only whole days count: with gun 45000.7, today is 45000, so a movement at 45000.9 is included
  // and one at 45001 is skipped.
  const double today = std::floor(gun);
  AccountSummary summary;
  std::vector<DueDebit> debits;
  for (const AccountMovement& h : movements) {
    if (h.date >= today + 1) continue;
    summary.debit += h.debit;
    summary.credit += h.credit;
    // Each debit is kept with its due day for the overdue calculation.
    if (h.debit > 0) debits.push_back({h.debit, h.term});
  }
  // Sums are rounded once after the loop, and the balance is taken from the rounded sums.
  summary.debit = Yuvarla2(summary.debit);
  summary.credit = Yuvarla2(summary.credit);
  summary.bakiye = Yuvarla2(summary.debit - summary.credit);
  // A stable sort by due day, so the credits are set against the earliest-due debits first, as
  // AccountSummary describes, and debits with the same due day keep their entry order.
  std::stable_sort(debits.begin(), debits.end(), [](const DueDebit& a, const DueDebit& b) { return a.term < b.term; });
  const Overdue delay = OverdueAfterPayments(debits, summary.credit, today);
  summary.overdueItems = delay.amount;
  summary.oldestDay = delay.oldestDay;
  return summary;
}

std::string AccountSummaryDocument(Database& db, std::int64_t carino, double gun) {
  // Formatting the day first makes an invalid day throw before any query runs.
  const std::string date = CheckedDayText(gun);
  // The query cut-off matches SummaryOn's, so the table shows exactly the movements that were
  // summarized.
  const std::vector<StatementLine> statement = FindStatement(db, carino, std::floor(gun) + 1);
  std::vector<AccountMovement> movements;
  for (const StatementLine& s : statement) movements.push_back(s.movement);
  const AccountSummary summary = SummaryOn(movements, gun);

  PdfDocument document("Cari Özeti");
  WriteCard(document, FindCustomerCard(db, carino));
  document.Line("Rapor Tarihi: " + date);
  document.Blank();
  document.Line("Hesap Durumu (" + date + " gün sonu)", true);
  Lines state = {{"Borç Toplamı", MoneyText(summary.debit)},
                 {"Alacak Toplamı", MoneyText(summary.credit)},
                 {"Bakiye", BalanceText(summary.bakiye)},
                 {"Vadesi Geçmiş Borç", MoneyText(summary.overdueItems)}};
  // The oldest-delay row appears only when something is overdue.
  if (summary.overdueItems > 0) state.push_back({"En Eski Gecikme", std::to_string(summary.oldestDay) + " gün"});
  document.TableOf({{"", 200}, {"Tutar (TL)", 120, true}}, state);
  document.Blank();
  document.Line("Hesap Hareketleri", true);
  // With no movements, a sentence replaces the table.
  if (statement.empty()) {
    document.Line("Bu tarihe kadar hesap hareketi yok.");
  } else {
    document.TableOf({{"Tarih", 60},
                      {"Tür", 105},
                      {"Evrak No", 75},
                      {"Vade", 60},
                      {"Borç", 70, true},
                      {"Alacak", 70, true},
                      {"Bakiye", 75, true}},
                     StatementLines(statement));
  }
  return document.Bytes();
}

std::string OverdueListDocument(Database& db, const User& user, double gun) {
  const std::string date = CheckedDayText(gun);
  const Visibility visibility = VisibilityOf(user);
  // An account is listed when its seller matches visibility.sellerNo or its number equals
  // visibility.carino.
  Statement& movementQuery = db.Prepare(
      "SELECT h.carino, h.tarih, h.borc, h.alacak, h.vade_tarihi FROM cari_hareket h JOIN cari c ON c.carino = "
      "h.carino WHERE (c.satici_no = ?1 OR c.carino = ?2) AND h.tarih < ?3 ORDER BY h.carino, h.tarih, h.sirano");
  movementQuery.BindAll(visibility.sellerNo, visibility.carino, std::floor(gun) + 1);
  std::map<std::int64_t, std::vector<AccountMovement>> movements;
  while (movementQuery.Step()) {
    movements[movementQuery.Int(0)].push_back(
        {movementQuery.Double(1), movementQuery.Double(2), movementQuery.Double(3), movementQuery.Double(4)});
  }
  movementQuery.Reset();

  Statement& customers = db.Prepare(
      "SELECT carino, carikod, cariadi, vade FROM cari c WHERE (c.satici_no = ?1 OR c.carino = ?2) "
      "ORDER BY arama_metni(cariadi), carino");
  customers.BindAll(visibility.sellerNo, visibility.carino);
  Lines lines;
  AccountSummary toplam;
  while (customers.Step()) {
    // The map's operator[] gives an account without movements an empty list, and so a zero
    // balance.
    const AccountSummary summary = SummaryOn(movements[customers.Int(0)], gun);
    // Accounts whose rounded balance is exactly zero are left out, even if they had movements.
    if (summary.bakiye == 0) continue;
    toplam.bakiye = Yuvarla2(toplam.bakiye + summary.bakiye);
    toplam.overdueItems = Yuvarla2(toplam.overdueItems + summary.overdueItems);
    lines.push_back({TextOf(customers, 1), TextOf(customers, 2), std::to_string(customers.Int(3)),
                     BalanceText(summary.bakiye), MoneyText(summary.overdueItems),
                     summary.overdueItems > 0 ? std::to_string(summary.oldestDay) : ""});
  }
  customers.Reset();
  // The total row is appended even when no account qualifies, and then shows zero totals.
  lines.push_back({"", "TOPLAM", "", BalanceText(toplam.bakiye), MoneyText(toplam.overdueItems), ""});

  PdfDocument document("Cari Toplu Alacak Vadeleri");
  document.Line("Rapor Tarihi: " + date + " gün sonu");
  document.Blank();
  document.Line("Vade ve gecikme gün, tutarlar TL olarak.");
  document.Blank();
  document.TableOf({{"Cari Kod", 65},
                    {"Cari Adı", 165},
                    {"Vade", 45, true},
                    {"Bakiye", 90, true},
                    {"Vadesi Geçmiş", 85, true},
                    {"Gecikme", 65, true}},
                   lines);
  return document.Bytes();
}

std::string SalesByRepresentativeDocument(Database& db, std::int64_t carino, double ilkGun, double sonGun) {
  const std::string first = CheckedDayText(ilkGun);
  const std::string last = CheckedDayText(sonGun);
  Statement& query = db.Prepare(
      "SELECT f.tarih, belge_no(f.evrak_seri, f.evrak_sira), f.tur, coalesce(sa.adi, ''), f.matrah, "
      "f.kdvtutar, f.kdvdahil FROM fatura f LEFT JOIN satici sa ON sa.satici_no = f.satici_no "
      "WHERE f.carino = ?1 AND f.tarih >= ?2 AND f.tarih < ?3 ORDER BY f.tarih, f.idno");
  // The floors make the range whole days: ilkGun 45000.3 and sonGun 45006.9 select invoices from
  // 45000 up to, but not including, 45007.
  query.BindAll(carino, std::floor(ilkGun), std::floor(sonGun) + 1);
  std::vector<Invoice> invoices;
  while (query.Step()) {
    invoices.push_back({query.Double(0), TextOf(query, 1), TextOf(query, 2), TextOf(query, 3), query.Double(4),
                        query.Double(5), query.Double(6)});
  }
  query.Reset();

  Lines lines;
  // std::map keeps sellers sorted by name, so the per-seller totals are listed in that order, with
  // invoices without a seller (empty name) first.
  std::map<std::string, SellerTotal> sellers;
  SellerTotal general;
  for (const Invoice& f : invoices) {
    lines.push_back({CheckedDayText(f.date), f.document, f.kind, f.satici, MoneyText(f.taxBase), MoneyText(f.kdv),
                     MoneyText(f.toplam)});
    sellers[f.satici].Add(f);
    general.Add(f);
  }
  Lines totals;
  for (const auto& [satici, toplam] : sellers) totals.push_back(toplam.Line(satici));
  totals.push_back(general.Line("TOPLAM"));

  PdfDocument document("Cari Alış Satış Tablosu (Satıcılı)");
  WriteCard(document, FindCustomerCard(db, carino));
  document.Line("Tarih Aralığı: " + first + " - " + last);
  document.Blank();
  // With no invoices, the card and date range still print, followed by a sentence instead of both
  // tables.
  if (invoices.empty()) {
    document.Line("Bu tarih aralığında fatura yok.");
    return document.Bytes();
  }
  document.TableOf({{"Tarih", 62},
                    {"Evrak No", 63},
                    {"Tür", 105},
                    {"Satıcı", 73},
                    {"Matrah", 70, true},
                    {"KDV", 65, true},
                    {"Toplam", 75, true}},
                   lines);
  document.Blank();
  document.Line("Satıcıya Göre Toplamlar (KDV dahil, TL)", true);
  document.TableOf({{"Satıcı", 155}, {"Satış", 120, true}, {"İade", 120, true}, {"Net", 120, true}}, totals);
  return document.Bytes();
}

}  // namespace zorvat::server
