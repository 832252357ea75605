// The representatives' reports: the orders taken and the items sold in a date range, as
// tables of fixed columns, and the report documents of the customer list as PDF files.
// Each user reports only on the accounts he may act for.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "server/documents/report_documents.h"
#include "server/methods/methods.h"
#include "server/methods/order_columns.h"
#include "server/store/accounts.h"

namespace zorvat::server {

namespace {

using enum FieldType;

// The visible accounts of the session's user; none for an unknown or inactive one.
Visibility SessionVisibility(MethodContext& call) {
  return VisibilityOf(FindUser(call.Db(), call.Record("bilgi").Sirano()));
}

// The days of a range as the date pickers send them, the times of day dropped: from the
// start of the first day to the end of the last. A first day after the last gives an empty
// range.
struct DayRange {
  double first;
  double afterwards;
};

DayRange Between(double tarih1, double tarih2) { return {std::floor(tarih1), std::floor(tarih2) + 1}; }

// The reports window declares these columns and kinds; the result gives exactly them.
const ResultShape kReceivedOrders{
    order::SATICIADI,
    {"IDNO", Float, "CAST(o.idno AS DOUBLE PRECISION)"},
    {"CARINO", Integer, "o.carino"},
    order::TARIH,
    order::KUR,
    order::KURTL,
    order::VERENIDNO,
    order::KARGO,
    order::TESLIM,
    order::VEREN,
    order::CARIKOD,
    order::CARIADI,
    order::DURUM,
    order::KARGOADI,
    order::VERGI,
    order::NETTUTAR,
    order::TUTAR,
};

// The orders of the visible accounts placed in the range, by representative and date.
void RaporAlinanSiparisler(MethodContext& call) {
  static const std::string sql = "SELECT " + kReceivedOrders.SelectList() + " FROM " +
                                 std::string(order::kOrderSource) +
                                 " WHERE (c.satici_no = ?1 OR c.carino = ?2) AND o.tarih >= ?3 AND o.tarih < ?4 "
                                 "ORDER BY sa.adi NULLS FIRST, o.tarih, o.idno";
  const Visibility visibility = SessionVisibility(call);
  const DayRange interval = Between(call.Double("tarih1"), call.Double("tarih2"));
  Statement& query = call.Db().Prepare(sql);
  query.BindAll(visibility.sellerNo, visibility.carino, interval.first, interval.afterwards);
  call.ReturnTable(query, kReceivedOrders.Columns());
}

// Per item `s`, what was invoiced in the range (`satis`): returns count against sales.
const ResultShape kSoldStocks{
    {"BARKOD", String, "s.barkod"},     {"KOD", String, "s.ureticikodu"},  {"ADI", String, "s.adi"},
    {"DEPARTMAN", String, "s.anagrup"}, {"MIKTAR", Float, "satis.miktar"}, {"NETTUTAR", Float, "satis.net"},
    {"TLVERGI", Float, "satis.vergi"},  {"TUTAR", Float, "satis.tutar"},
};

// The items the visible accounts bought in the range, most sold first; items that only
// came back are left out.
void RaporEnCokSatilanStoklar(MethodContext& call) {
  static const std::string sql =
      "WITH satir AS (SELECT fs.*, CASE WHEN f.tur = 'Satış İade Faturası' THEN -1 ELSE 1 END AS isaret "
      "FROM fatura_satir fs JOIN fatura f ON f.idno = fs.idno JOIN cari c ON c.carino = f.carino "
      "WHERE (c.satici_no = ?1 OR c.carino = ?2) AND f.tarih >= ?3 AND f.tarih < ?4), "
      "satis AS (SELECT stokno, sum(isaret * miktar) AS miktar, yuvarla2(sum(isaret * nettutar)) AS net, "
      "yuvarla2(sum(isaret * vergitutari)) AS vergi, yuvarla2(sum(isaret * kdvlitutar)) AS tutar "
      "FROM satir GROUP BY stokno HAVING sum(isaret * miktar) > 0) "
      "SELECT " +
      kSoldStocks.SelectList() +
      " FROM satis JOIN stok s ON s.stokno = satis.stokno ORDER BY satis.miktar DESC, satis.tutar DESC, s.adi, "
      "s.barkod";
  const Visibility visibility = SessionVisibility(call);
  const DayRange interval = Between(call.Double("tarih1"), call.Double("tarih2"));
  Statement& query = call.Db().Prepare(sql);
  query.BindAll(visibility.sellerNo, visibility.carino, interval.first, interval.afterwards);
  call.ReturnTable(query, kSoldStocks.Columns());
}

// The user who asks for a report document (the session's Sirano), active.
User ReportRequester(Database& db, std::int64_t sirano) {
  const std::optional<User> user = FindUser(db, sirano);
  if (!user) throw MethodError("Kullanıcı bulunamadı !");
  if (!user->active) throw MethodError("Kullanıcı hesabınız aktif değil !");
  return *user;
}

void CheckCustomer(Database& db, const User& user, std::int64_t carino) {
  if (!AccountExists(db, carino)) throw MethodError("Cari hesap bulunamadı: " + std::to_string(carino));
  CheckMayActFor(db, user, carino);
}

// Report 6 of one account is its summary on a day; of account 0, the balances and overdue
// debits of every account the user may act for. Report 7 is the account's invoices in a
// range, with totals by representative. The same number comes as the report's part
// (bolum): each report has one part. The representative's name (saticiadi) only says
// whom the report is for: the documents take names from the server's own data.
void RaporGetir(MethodContext& call) {
  Database& db = call.Db();
  const std::int32_t reportNo = call.Integer("raporno");
  const User user = ReportRequester(db, call.Integer("idno"));
  const std::int32_t carino = call.Integer("carino");
  const double tarih1 = call.Double("tarih1");
  const double tarih2 = call.Double("tarih2");
  if (reportNo == 6 && carino == 0) return call.ReturnStream(OverdueListDocument(db, user, tarih1));
  if (reportNo != 6 && reportNo != 7) throw MethodError("Bilinmeyen rapor numarası: " + std::to_string(reportNo));
  CheckCustomer(db, user, carino);
  call.ReturnStream(reportNo == 6 ? AccountSummaryDocument(db, carino, tarih1)
                                  : SalesByRepresentativeDocument(db, carino, tarih1, tarih2));
}

}  // namespace

void RegisterReportMethods(MethodRegistry& registry) {
  registry.Add("RaporAlinanSiparisler", RaporAlinanSiparisler);
  registry.Add("RaporEnCokSatilanStoklar", RaporEnCokSatilanStoklar);
  registry.Add("RaporGetir", RaporGetir);
}

}  // namespace zorvat::server
