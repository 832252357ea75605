/*
 * Builds three report PDFs from SQL queries over accounts, movements and invoices: an account
 * summary with its statement, a list of balances across the accounts a user may see, and a sales
 * table per representative. Each report reads its rows first, resetting each prepared statement
 * after use, then lays them out through PdfDocument and returns its bytes. SummaryOn is shared by
 * the first two reports. It totals movements up to the end of a day and passes the debits, sorted
 * by due date, with the total credit to OverdueAfterPayments. Day arguments are floored so ranges
 * cover whole days.
 */
#include "server/report_documents.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "base/formats.h"
#include "server/document_format.h"
#include "server/method_context.h"
#include "server/pdf_document.h"

namespace zorvat::server {

namespace {

using Satirlar = std::vector<std::vector<std::string>>;

// The balance with the side it stands on: "B" owed by the customer, "A" owed to him.
std::string BakiyeYazisi(double bakiye) {
  // For example, -1250.5 gives MoneyText of 1250.5 followed by " A", and a zero balance gets no
  // side letter.
  const std::string tutar = MoneyText(std::abs(bakiye));
  return bakiye > 0 ? tutar + " B" : bakiye < 0 ? tutar + " A" : tutar;
}

std::string Metin(const Statement& satir, int sutun) { return std::string(satir.Text(sutun)); }

struct CariKarti {
  std::string adi, kod, satici, adres, telefon, indirim;
  std::int64_t vade = 0;
};

// The street lines are trimmed and joined, district and city are joined with " / ", and a missing
// representative reads as empty.
CariKarti CariKartiBul(Database& db, std::int64_t carino) {
  Statement& sorgu = db.Prepare(
      "SELECT c.cariadi, c.carikod, coalesce(sa.adi, ''), trim(c.adres1 || ' ' || c.adres2), "
      "c.ilce || ' / ' || c.il, c.tel1, indirim_yazi(c.ind1, c.ind2, c.ind3, c.ind4), c.vade "
      "FROM cari c LEFT JOIN satici sa ON sa.satici_no = c.satici_no WHERE c.carino = ?1");
  sorgu.BindAll(carino);
  sorgu.Step();
  // adres is the street address, then a comma, then district / city.
  CariKarti kart{Metin(sorgu, 0), Metin(sorgu, 1), Metin(sorgu, 2), Metin(sorgu, 3) + ", " + Metin(sorgu, 4),
                 Metin(sorgu, 5), Metin(sorgu, 6), sorgu.Int(7)};
  // Reset before returning, as the statement is a reference held by db, not a local.
  sorgu.Reset();
  return kart;
}

void KartYaz(PdfDocument& belge, const CariKarti& kart) {
  belge.Line(kart.adi, true);
  belge.Line("Cari Kod: " + kart.kod + "    Satıcı: " + kart.satici);
  belge.Line("Adres: " + kart.adres);
  belge.Line("Telefon: " + kart.telefon + "    Vade: " + std::to_string(kart.vade) +
             " gün    İndirim: " + (kart.indirim.empty() ? "yok" : "%" + kart.indirim));
}

// A movement with what the statement shows of it.
struct EkstreSatiri {
  AccountMovement hareket;
  std::string tur, evrak;
};

// gunSonrasi is an exclusive upper bound on tarih. Rows come out in date order, with ties broken
// by sirano.
std::vector<EkstreSatiri> EkstreBul(Database& db, std::int64_t carino, double gunSonrasi) {
  Statement& sorgu = db.Prepare(
      "SELECT tarih, borc, alacak, vade_tarihi, tur, evrak_no FROM cari_hareket WHERE carino = ?1 AND tarih < ?2 "
      "ORDER BY tarih, sirano");
  sorgu.BindAll(carino, gunSonrasi);
  std::vector<EkstreSatiri> ekstre;
  while (sorgu.Step()) {
    ekstre.push_back(
        {{sorgu.Double(0), sorgu.Double(1), sorgu.Double(2), sorgu.Double(3)}, Metin(sorgu, 4), Metin(sorgu, 5)});
  }
  sorgu.Reset();
  return ekstre;
}

Satirlar EkstreSatirlari(const std::vector<EkstreSatiri>& ekstre) {
  Satirlar satirlar;
  double bakiye = 0;
  for (const EkstreSatiri& s : ekstre) {
    // The running balance is rounded at every step, so rounding errors do not build up over a long
    // statement.
    bakiye = Yuvarla2(bakiye + s.hareket.borc - s.hareket.alacak);
    // A due date is shown only on debit rows; credits leave that column empty.
    satirlar.push_back({DayText(s.hareket.tarih), s.tur, s.evrak, s.hareket.borc > 0 ? DayText(s.hareket.vade) : "",
                        MoneyText(s.hareket.borc), MoneyText(s.hareket.alacak), BakiyeYazisi(bakiye)});
  }
  return satirlar;
}

// Invoice types as the statement and the invoices name them.
constexpr std::string_view kIadeFaturasi = "Satış İade Faturası";

// One invoice as read by SalesByRepresentativeDocument; toplam holds the VAT-inclusive amount.
struct Fatura {
  double tarih = 0;
  std::string evrak, tur, satici;
  double matrah = 0, kdv = 0, toplam = 0;
};

struct SaticiToplami {
  double satis = 0;
  double iade = 0;

  void Ekle(const Fatura& fatura) {
    // Only an invoice whose type is exactly the return-invoice name counts as a return; every
    // other type counts as a sale.
    double& hane = fatura.tur == kIadeFaturasi ? iade : satis;
    hane = Yuvarla2(hane + fatura.toplam);
  }
  std::vector<std::string> Line(const std::string& baslik) const {
    // Net is sales minus returns, so 1000 sold and 150 returned gives 850.
    return {baslik, MoneyText(satis), MoneyText(iade), MoneyText(Yuvarla2(satis - iade))};
  }
};

}  // namespace

AccountSummary SummaryOn(std::span<const AccountMovement> hareketler, double gun) {
  // gun may carry a time of day; only its day part counts.
  const double bugun = std::floor(gun);
  AccountSummary ozet;
  std::vector<DueDebit> borclar;
  for (const AccountMovement& h : hareketler) {
    // Skips anything dated on or after the start of the next day, so everything through the end of
    // gun counts, in whatever order the span holds it.
    if (h.tarih >= bugun + 1) continue;
    ozet.borc += h.borc;
    ozet.alacak += h.alacak;
    // Only debits enter the due list, each with its amount and due date; credits count only
    // through the total.
    if (h.borc > 0) borclar.push_back({h.borc, h.vade});
  }
  ozet.borc = Yuvarla2(ozet.borc);
  ozet.alacak = Yuvarla2(ozet.alacak);
  ozet.bakiye = Yuvarla2(ozet.borc - ozet.alacak);
  // A stable sort keeps debits with equal due dates in their input order.
  std::stable_sort(borclar.begin(), borclar.end(),
                   [](const DueDebit& a, const DueDebit& b) { return a.vade < b.vade; });
  const Overdue gecikme = OverdueAfterPayments(borclar, ozet.alacak, bugun);
  ozet.vadesiGecmis = gecikme.tutar;
  ozet.enEskiGun = gecikme.enEskiGun;
  return ozet;
}

std::string AccountSummaryDocument(Database& db, std::int64_t carino, double gun) {
  const std::string tarih = DayText(gun);
  // The same movements, through the end of gun, feed both the summary and the statement table, so
  // the two agree.
  const std::vector<EkstreSatiri> ekstre = EkstreBul(db, carino, std::floor(gun) + 1);
  std::vector<AccountMovement> hareketler;
  for (const EkstreSatiri& s : ekstre) hareketler.push_back(s.hareket);
  const AccountSummary ozet = SummaryOn(hareketler, gun);

  PdfDocument belge("Cari Özeti");
  KartYaz(belge, CariKartiBul(db, carino));
  belge.Line("Rapor Tarihi: " + tarih);
  belge.Blank();
  belge.Line("Hesap Durumu (" + tarih + " gün sonu)", true);
  Satirlar durum = {{"Borç Toplamı", MoneyText(ozet.borc)},
                    {"Alacak Toplamı", MoneyText(ozet.alacak)},
                    {"Bakiye", BakiyeYazisi(ozet.bakiye)},
                    {"Vadesi Geçmiş Borç", MoneyText(ozet.vadesiGecmis)}};
  // The oldest-delay row appears only when something is overdue.
  if (ozet.vadesiGecmis > 0) durum.push_back({"En Eski Gecikme", std::to_string(ozet.enEskiGun) + " gün"});
  belge.Tablo({{"", 200}, {"Tutar (TL)", 120, true}}, durum);
  belge.Blank();
  belge.Line("Hesap Hareketleri", true);
  if (ekstre.empty()) {
    belge.Line("Bu tarihe kadar hesap hareketi yok.");
  } else {
    belge.Tablo({{"Tarih", 60},
                 {"Tür", 105},
                 {"Evrak No", 75},
                 {"Vade", 60},
                 {"Borç", 70, true},
                 {"Alacak", 70, true},
                 {"Bakiye", 75, true}},
                EkstreSatirlari(ekstre));
  }
  return belge.Bytes();
}

// Lists each visible account whose balance is not zero, followed by a total row.
std::string OverdueListDocument(Database& db, const User& kullanici, double gun) {
  const std::string tarih = DayText(gun);
  const Visibility gorunurluk = VisibilityOf(kullanici);
  Statement& hareketSorgusu = db.Prepare(
      "SELECT h.carino, h.tarih, h.borc, h.alacak, h.vade_tarihi FROM cari_hareket h JOIN cari c ON c.carino = "
      "h.carino WHERE (c.satici_no = ?1 OR c.carino = ?2) AND h.tarih < ?3 ORDER BY h.carino, h.tarih, h.sirano");
  // An account is visible when its representative is the user's, or when it is the user's own
  // account. The date bound takes in the whole report day.
  hareketSorgusu.BindAll(gorunurluk.saticiNo, gorunurluk.carino, std::floor(gun) + 1);
  // Movements are grouped by account number, each group in date order, and read in one pass before
  // the accounts are walked.
  std::map<std::int64_t, std::vector<AccountMovement>> hareketler;
  while (hareketSorgusu.Step()) {
    hareketler[hareketSorgusu.Int(0)].push_back(
        {hareketSorgusu.Double(1), hareketSorgusu.Double(2), hareketSorgusu.Double(3), hareketSorgusu.Double(4)});
  }
  hareketSorgusu.Reset();

  Statement& cariler = db.Prepare(
      "SELECT carino, carikod, cariadi, vade FROM cari c WHERE (c.satici_no = ?1 OR c.carino = ?2) "
      "ORDER BY arama_metni(cariadi), carino");
  cariler.BindAll(gorunurluk.saticiNo, gorunurluk.carino);
  Satirlar satirlar;
  AccountSummary toplam;
  while (cariler.Step()) {
    // operator[] gives an account with no movements an empty list, whose summary has a zero
    // balance.
    const AccountSummary ozet = SummaryOn(hareketler[cariler.Int(0)], gun);
    // Accounts with a zero balance are left out of both the rows and the totals.
    if (ozet.bakiye == 0) continue;
    toplam.bakiye = Yuvarla2(toplam.bakiye + ozet.bakiye);
    toplam.vadesiGecmis = Yuvarla2(toplam.vadesiGecmis + ozet.vadesiGecmis);
    satirlar.push_back({Metin(cariler, 1), Metin(cariler, 2), std::to_string(cariler.Int(3)), BakiyeYazisi(ozet.bakiye),
                        MoneyText(ozet.vadesiGecmis), ozet.vadesiGecmis > 0 ? std::to_string(ozet.enEskiGun) : ""});
  }
  cariler.Reset();
  // The total row is added even when no account qualifies, and then shows zero amounts.
  satirlar.push_back({"", "TOPLAM", "", BakiyeYazisi(toplam.bakiye), MoneyText(toplam.vadesiGecmis), ""});

  PdfDocument belge("Cari Toplu Alacak Vadeleri");
  belge.Line("Rapor Tarihi: " + tarih + " gün sonu");
  belge.Blank();
  belge.Line("Vade ve gecikme gün, tutarlar TL olarak.");
  belge.Blank();
  belge.Tablo({{"Cari Kod", 65},
               {"Cari Adı", 165},
               {"Vade", 45, true},
               {"Bakiye", 90, true},
               {"Vadesi Geçmiş", 85, true},
               {"Gecikme", 65, true}},
              satirlar);
  return belge.Bytes();
}

// Lists an account's invoices between two days, with both days included, and then totals them per
// representative.
std::string SalesByRepresentativeDocument(Database& db, std::int64_t carino, double ilkGun, double sonGun) {
  const std::string ilk = DayText(ilkGun);
  const std::string son = DayText(sonGun);
  Statement& sorgu = db.Prepare(
      "SELECT f.tarih, f.evrak_seri || printf('%06d', f.evrak_sira), f.tur, coalesce(sa.adi, ''), f.matrah, "
      "f.kdvtutar, f.kdvdahil FROM fatura f LEFT JOIN satici sa ON sa.satici_no = f.satici_no "
      "WHERE f.carino = ?1 AND f.tarih >= ?2 AND f.tarih < ?3 ORDER BY f.tarih, f.idno");
  // ilkGun is floored and sonGun moved to the start of the following day, so both end days count
  // whatever their time.
  sorgu.BindAll(carino, std::floor(ilkGun), std::floor(sonGun) + 1);
  std::vector<Fatura> faturalar;
  while (sorgu.Step()) {
    faturalar.push_back({sorgu.Double(0), Metin(sorgu, 1), Metin(sorgu, 2), Metin(sorgu, 3), sorgu.Double(4),
                         sorgu.Double(5), sorgu.Double(6)});
  }
  sorgu.Reset();

  Satirlar satirlar;
  // A std::map, so representatives come out in name order; invoices without one group under an
  // empty name.
  std::map<std::string, SaticiToplami> saticilar;
  SaticiToplami genel;
  for (const Fatura& f : faturalar) {
    satirlar.push_back(
        {DayText(f.tarih), f.evrak, f.tur, f.satici, MoneyText(f.matrah), MoneyText(f.kdv), MoneyText(f.toplam)});
    saticilar[f.satici].Ekle(f);
    genel.Ekle(f);
  }
  Satirlar toplamlar;
  for (const auto& [satici, toplam] : saticilar) toplamlar.push_back(toplam.Line(satici));
  // The grand total row comes last, below the per-representative rows.
  toplamlar.push_back(genel.Line("TOPLAM"));

  PdfDocument belge("Cari Alış Satış Tablosu (Satıcılı)");
  KartYaz(belge, CariKartiBul(db, carino));
  belge.Line("Tarih Aralığı: " + ilk + " - " + son);
  belge.Blank();
  if (faturalar.empty()) {
    belge.Line("Bu tarih aralığında fatura yok.");
    // With no invoices the document ends after the card and date range, with no tables.
    return belge.Bytes();
  }
  belge.Tablo({{"Tarih", 62},
               {"Evrak No", 63},
               {"Tür", 105},
               {"Satıcı", 73},
               {"Matrah", 70, true},
               {"KDV", 65, true},
               {"Toplam", 75, true}},
              satirlar);
  belge.Blank();
  belge.Line("Satıcıya Göre Toplamlar (KDV dahil, TL)", true);
  belge.Tablo({{"Satıcı", 155}, {"Satış", 120, true}, {"İade", 120, true}, {"Net", 120, true}}, toplamlar);
  return belge.Bytes();
}

}  // namespace zorvat::server
