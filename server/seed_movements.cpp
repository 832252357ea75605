// The demonstration history of every account: orders in every state with their lines,
// deliveries of shipped orders and the invoices they were billed on, returns, collections
// (card payments with a receipt among them), payments to the customer, and the statement
// that lists all of it. Accounts marked overdue leave old invoices unpaid.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/formats.h"
#include "server/seed_common.h"

namespace zorvat::server::demo {

namespace {

// States, numbered as the customer selection window's buttons count them.
constexpr int kAlindi = 2, kOnaylandi = 3, kGoruldu = 4, kParcaliHazirlandi = 5, kHazirlandi = 6, kSevkEdildi = 7;

// The age and state of one order. Planla returns them oldest first.
struct SiparisPlani {
  int yas;  // days before the base date
  int durum;
};

// The accounts of the demonstration users have orders in every state.
constexpr SiparisPlani kGosterimSiparisleri[] = {
    {290, kSevkEdildi},       {200, kSevkEdildi}, {120, kSevkEdildi}, {70, kSevkEdildi}, {40, kSevkEdildi},
    {20, kParcaliHazirlandi}, {14, kHazirlandi},  {9, kOnaylandi},    {5, kGoruldu},     {2, kAlindi}};
// Accounts at positions 0-3 of baglam.cariler get the fixed plan above.
constexpr int kGosterimCariSayisi = 4;

// Three of the six entries are empty, so about half the orders carry no note.
constexpr std::string_view kSiparisNotlari[] = {
    "", "", "Acil lazım, bugün çıkarsa sevinirim.", "Öğleden önce teslim lütfen.", "Faturayı siparişle gönderin.", ""};
constexpr std::string_view kAlanNotlari[] = {"", "Stoktan karşılandı.", "Eksikler tedarik sürecinde.",
                                             "Müşteri arandı, teslim günü teyit edildi."};

// One statement line, kept in memory until EkstreYaz writes them all in date order.
struct Hareket {
  double tarih;
  std::string tur;
  std::string evrakNo;
  // At most one of borc and alacak is set. TahsilatlariYaz pays only lines with borc > 0.
  double borc = 0;
  double alacak = 0;
  // TahsilatlariYaz places a payment between tarih and this date.
  double vadeTarihi = 0;
  std::string aciklama;
  // 0 means no link, which EkstreYaz stores as NULL.
  std::int64_t faturaIdno = 0;
  std::int64_t tahsilatIdno = 0;
};

// stock points into siparisStoklari, which must not grow while lines are held.
struct SiparisSatiri {
  std::int64_t sirano = 0;
  const StockSummary* stock = nullptr;
  double miktar = 0;
  double birimFiyat = 0;
  Rates oranlar{};
  // 0 for orders not shipped. Invoices bill this quantity, not miktar.
  double teslimEdilen = 0;
};

// Adds a time between 08:00 and 18:00 as a fraction of a day: 720 minutes adds 0.5.
double SaatEkle(Random& r, double gun) { return gun + r.Between(8 * 60, 18 * 60) / 1440.0; }

// A document number: the series and six digits.
std::string Evrak(std::string_view seri, std::int64_t sira) {
  const std::string rakamlar = std::to_string(sira);
  // ("ZVA", 42) gives ZVA000042. Numbers longer than six digits stay whole.
  return std::string(seri) + std::string(rakamlar.size() < 6 ? 6 - rakamlar.size() : 0, '0') + rakamlar;
}

// One writer serves all accounts. hareketler_ and faturaSatirlari_ hold one account at a time, but
// evrakSirasi_ and tahsilatSirasi_ keep counting across accounts.
class HareketYazici {
 public:
  explicit HareketYazici(Baglam& baglam) : b_(baglam), r_(baglam.rastgele) {}

  // Order matters. Collections pay the opening balance and the invoices written before them. The
  // return needs this account's invoice lines. The payment to the customer comes after
  // collections, so it is not itself paid. The statement needs all of it.
  void CariYaz(const AccountSeed& cari, int sira) {
    hareketler_.clear();
    AcilisYaz(cari);
    for (const SiparisPlani& plan : Planla(sira)) SiparisYaz(cari, plan);
    // The first account always gets a return and a payment to it. Others get them with 10% and 5%
    // chance.
    if (sira == 0 || r_.Chance(0.1)) IadeYaz(cari);
    TahsilatlariYaz(cari, sira == 0);
    if (sira == 0 || r_.Chance(0.05)) TediyeYaz(cari);
    EkstreYaz(cari);
  }

 private:
  // Other accounts get 0-6 orders aged 1-300 days. They are sorted oldest first before their
  // states are drawn.
  std::vector<SiparisPlani> Planla(int sira) {
    if (sira < kGosterimCariSayisi) return {std::begin(kGosterimSiparisleri), std::end(kGosterimSiparisleri)};
    std::vector<SiparisPlani> planlar;
    const int adet = r_.Between(0, 6);
    for (int i = 0; i < adet; ++i) planlar.push_back({r_.Between(1, 300), 0});
    std::sort(planlar.begin(), planlar.end(),
              [](const SiparisPlani& a, const SiparisPlani& c) { return a.yas > c.yas; });
    for (SiparisPlani& plan : planlar) plan.durum = DurumSec(plan.yas);
    return planlar;
  }

  // Older orders are further along: over 25 days always shipped, 16-25 shipped or prepared, 8-15
  // confirmed to prepared, up to 7 received, seen or confirmed.
  int DurumSec(int yas) {
    constexpr int kYeni[] = {kAlindi, kGoruldu, kOnaylandi};
    constexpr int kHazirlik[] = {kOnaylandi, kHazirlandi, kParcaliHazirlandi, kGoruldu};
    constexpr int kSon[] = {kSevkEdildi, kHazirlandi, kParcaliHazirlandi};
    if (yas > 25) return kSevkEdildi;
    if (yas > 15) return r_.Sec(std::span<const int>(kSon));
    if (yas > 7) return r_.Sec(std::span<const int>(kHazirlik));
    return r_.Sec(std::span<const int>(kYeni));
  }

  void AcilisYaz(const AccountSeed& cari) {
    // 2 January 2026, 333 days before kBaseDay.
    const double tarih = DaySerial(2026, 1, 2);
    // One account in five opens at zero. The rest open at 500-25000 in steps of 100, as a debit
    // 85% of the time.
    const int tutar = r_.Between(0, 4) == 0 ? 0 : r_.Between(5, 250) * 100;
    const bool borc = r_.Chance(0.85);
    // The due date is the opening date itself, so a debit opening is paid that same day. Being far
    // older than 150 days, it is paid even on overdue accounts.
    hareketler_.push_back({tarih, "Açılış", "ACL" + std::to_string(cari.carino), borc ? tutar : 0.0, borc ? 0.0 : tutar,
                           tarih, "Devir bakiyesi", 0, 0});
  }

  std::int64_t VerenSec(const AccountSeed& cari) {
    // An account with its own user gives 60% of its orders itself. The Chance is only drawn when
    // it has one.
    return cari.kullanici != 0 && r_.Chance(0.6) ? cari.kullanici : cari.saticiKullanici;
  }

  void SiparisYaz(const AccountSeed& cari, const SiparisPlani& plan) {
    const double tarih = SaatEkle(r_, kBaseDay - plan.yas);
    const std::int64_t veren = VerenSec(cari);
    // The carrier's tur is stored as the cargo type, so type and carrier always agree.
    const int teslim = r_.Between(1, kTeslimDurumuSayisi);
    const Carrier& kargo =
        kKargolar[static_cast<std::size_t>(r_.Between(0, static_cast<int>(std::size(kKargolar)) - 1))];
    const std::string_view not1 = r_.Sec(std::span<const std::string_view>(kSiparisNotlari));
    // The conditional skips the draw for received orders.
    const std::string_view not2 = plan.durum == kAlindi ? "" : r_.Sec(std::span<const std::string_view>(kAlanNotlari));
    const bool saticiNotu = r_.Chance(0.2);
    b_.db
        .Prepare(
            "INSERT INTO siparis(carino, tarih, durum, veren_id, teslim, kargo_turu, kargo, aciklama, alan_notu, "
            "satici_notu) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
        .BindAll(cari.carino, tarih, plan.durum, veren, teslim, kargo.tur, kargo.sirano, not1, not2,
                 saticiNotu ? "Müşteriyle görüşüldü, fiyatlar onaylandı." : "")
        .Run();
    const std::int64_t idno = b_.db.LastInsertId();
    std::vector<SiparisSatiri> satirlar = SatirlariYaz(cari, idno, tarih, veren, plan.durum == kSevkEdildi);
    // Only shipped orders are invoiced, 1-3 days after the order at the same time of day.
    if (plan.durum == kSevkEdildi) FaturaYaz(cari, idno, tarih + r_.Between(1, 3), satirlar);
  }

  // Writes 1-6 lines with quantities 1-10 from siparisStoklari and returns them for invoicing.
  std::vector<SiparisSatiri> SatirlariYaz(const AccountSeed& cari, std::int64_t idno, double tarih, std::int64_t veren,
                                          bool sevkEdildi) {
    std::vector<SiparisSatiri> satirlar;
    const int adet = r_.Between(1, 6);
    const int stokSayisi = static_cast<int>(b_.siparisStoklari.size());
    for (int i = 0; i < adet; ++i) {
      SiparisSatiri satir;
      satir.stock = &b_.siparisStoklari[static_cast<std::size_t>(r_.Between(0, stokSayisi - 1))];
      satir.miktar = r_.Between(1, 10);
      const LinePrice fiyat = PriceFor(*satir.stock, cari);
      // The representative with price rights lowered some prices after the order came.
      const bool fiyatDegisti = veren == kFiyatYetkiliSatici && r_.Chance(0.3);
      // 200.00 becomes 190.00. ilk_fiyat keeps the price before the change.
      satir.birimFiyat = fiyatDegisti ? Yuvarla2(fiyat.birimFiyat * 0.95) : fiyat.birimFiyat;
      satir.oranlar = fiyat.oranlar;
      satir.teslimEdilen = sevkEdildi ? TeslimMiktari(satir.miktar) : 0;
      // A short shipped line has its balance closed 30% of the time: 8 ordered and 5 delivered
      // gives kalan 0 instead of 3. Unshipped lines still use the draw but keep kalan = miktar.
      const bool bakiyeKapandi = satir.teslimEdilen < satir.miktar && r_.Chance(0.3);
      const double kalan = sevkEdildi && bakiyeKapandi ? 0 : satir.miktar - satir.teslimEdilen;
      const LineAmounts t = ComputeLine(satir.miktar, satir.birimFiyat, satir.oranlar, satir.stock->kdv);
      // verilis_tarihi is 0.02 day (about 29 minutes) before the order. sepet_sirano takes the
      // next shared basket number.
      b_.db
          .Prepare(
              "INSERT INTO siparis_satir(idno, sepet_sirano, stokno, barkod, stokadi, miktar, birimfiyat, ilk_fiyat, "
              "ind1, ind2, ind3, ind4, kdv, kampanya, tutar, indirimtutar, nettutar, netbirimfiyat, vergitutari, "
              "kdvlitutar, verilis_tarihi, veren_id, teslim_edilen, kalan) "
              "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, "
              "?22, ?23, ?24)")
          .BindAll(idno, ++b_.sonSepetSirano, satir.stock->stokno, satir.stock->barkod, satir.stock->adi, satir.miktar,
                   satir.birimFiyat, fiyat.birimFiyat, satir.oranlar[0], satir.oranlar[1], satir.oranlar[2],
                   satir.oranlar[3], satir.stock->kdv, static_cast<int>(satir.stock->kampanya), t.tutar, t.indirimTutar,
                   t.netTutar, t.netBirimFiyat, t.vergiTutari, t.kdvliTutar, tarih - 0.02, veren, satir.teslimEdilen,
                   kalan)
          .Run();
      // Kept so invoice lines and deliveries can point to the order line.
      satir.sirano = b_.db.LastInsertId();
      satirlar.push_back(satir);
    }
    return satirlar;
  }

  // Most shipped lines go out in full; some only in part.
  double TeslimMiktari(double miktar) {
    // Quantities under 2, and 80% of the rest, are delivered in full. The Chance is only drawn
    // from 2 up.
    if (miktar < 2 || !r_.Chance(0.2)) return miktar;
    // Otherwise 1 to miktar-1 units are held back, so 6 ordered leaves 1-5 delivered, never 0.
    return miktar - r_.Between(1, static_cast<int>(miktar) - 1);
  }

  std::int64_t FaturaBasligiYaz(const AccountSeed& cari, double tarih, std::string_view tur, std::string_view seri) {
    // One counter for sales and return invoices of all accounts, which the IRS delivery note
    // number also uses.
    const std::int64_t sira = ++evrakSirasi_;
    // ?2 is reused for irsaliye_tarihi. Totals start at 0 until FaturaToplamlariniYaz sums the
    // lines.
    b_.db
        .Prepare(
            "INSERT INTO fatura(carino, tarih, tur, evrak_seri, evrak_sira, irsaliye_no, irsaliye_tarihi, satici_no, "
            "vade, toplam, toplamindirim, matrah, kdvtutar, kdvdahil) "
            "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?2, ?7, ?8, 0, 0, 0, 0, 0)")
        .BindAll(cari.carino, tarih, tur, seri, sira, Evrak("IRS", sira), cari.saticiNo, cari.vade)
        .Run();
    return b_.db.LastInsertId();
  }

  // Writes one invoice line and returns its amounts.
  LineAmounts FaturaSatiriYaz(std::int64_t faturaIdno, const SiparisSatiri& satir, double miktar) {
    const LineAmounts t = ComputeLine(miktar, satir.birimFiyat, satir.oranlar, satir.stock->kdv);
    // nullif stores the sirano 0 that returns pass as NULL, so such lines link to no order line.
    b_.db
        .Prepare(
            "INSERT INTO fatura_satir(idno, stokno, siparis_satir, miktar, birimfiyat, ind1, ind2, ind3, ind4, kdv, "
            "tutar, indirimtutar, nettutar, netbirimfiyat, vergitutari, kdvlitutar) "
            "VALUES(?1, ?2, nullif(?3, 0), ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)")
        .BindAll(faturaIdno, satir.stock->stokno, satir.sirano, miktar, satir.birimFiyat, satir.oranlar[0],
                 satir.oranlar[1], satir.oranlar[2], satir.oranlar[3], satir.stock->kdv, t.tutar, t.indirimTutar,
                 t.netTutar, t.netBirimFiyat, t.vergiTutari, t.kdvliTutar)
        .Run();
    return t;
  }

  // The invoice's totals are the sums of its lines; returns the VAT-inclusive total.
  double FaturaToplamlariniYaz(std::int64_t idno) {
    // The database's yuvarla2 rounds each sum, and RETURNING hands back the new kdvdahil in the
    // same statement.
    Statement& toplam = b_.db.Prepare(
        "UPDATE fatura SET (toplam, toplamindirim, matrah, kdvtutar, kdvdahil) = "
        "(SELECT yuvarla2(sum(tutar)), yuvarla2(sum(indirimtutar)), yuvarla2(sum(nettutar)), "
        "yuvarla2(sum(vergitutari)), yuvarla2(sum(kdvlitutar)) FROM fatura_satir WHERE idno = ?1) "
        "WHERE idno = ?1 RETURNING kdvdahil");
    toplam.BindAll(idno);
    toplam.Step();
    const double kdvDahil = toplam.Double(0);
    // Reset lets the statement run again for the next invoice.
    toplam.Reset();
    return kdvDahil;
  }

  void FaturaYaz(const AccountSeed& cari, std::int64_t siparisIdno, double tarih,
                 const std::vector<SiparisSatiri>& satirlar) {
    // Evrak below reads evrakSirasi_ right after this header, so the statement line shows this
    // invoice's number.
    const std::int64_t idno = FaturaBasligiYaz(cari, tarih, "Satış Faturası", "ZVA");
    for (const SiparisSatiri& satir : satirlar) {
      if (satir.teslimEdilen <= 0) continue;
      FaturaSatiriYaz(idno, satir, satir.teslimEdilen);
      // Each invoiced line also gets a delivery of the same quantity on the invoice date.
      b_.db.Prepare("INSERT INTO teslimat(satir_sirano, tarih, miktar, fatura_idno) VALUES(?1, ?2, ?3, ?4)")
          .BindAll(satir.sirano, tarih, satir.teslimEdilen, idno)
          .Run();
      // Kept for IadeYaz until EkstreYaz clears it.
      faturaSatirlari_.push_back(satir);
    }
    const double tutar = FaturaToplamlariniYaz(idno);
    // Due after the account's vade days, so 30 days past the invoice date by default.
    hareketler_.push_back({tarih, "Satış Faturası", Evrak("ZVA", evrakSirasi_), tutar, 0, tarih + cari.vade,
                           "Sipariş No: " + std::to_string(siparisIdno), idno, 0});
  }

  // One unit of a delivered line comes back.
  void IadeYaz(const AccountSeed& cari) {
    // An account without a shipped line gets no return, even the first account.
    if (faturaSatirlari_.empty()) return;
    const SiparisSatiri& satir =
        faturaSatirlari_[static_cast<std::size_t>(r_.Between(0, static_cast<int>(faturaSatirlari_.size()) - 1))];
    const double tarih = SaatEkle(r_, kBaseDay - r_.Between(3, 20));
    const std::int64_t idno = FaturaBasligiYaz(cari, tarih, "Satış İade Faturası", "ZVI");
    // A copy with sirano 0, so the return line is not tied to the order line.
    SiparisSatiri iade = satir;
    iade.sirano = 0;
    FaturaSatiriYaz(idno, iade, 1);
    // The credit is one unit's VAT-inclusive amount.
    const double tutar = FaturaToplamlariniYaz(idno);
    hareketler_.push_back(
        {tarih, "Satış İade Faturası", Evrak("ZVI", evrakSirasi_), 0, tutar, tarih, "Hasarlı ürün iadesi", idno, 0});
  }

  std::int64_t TahsilatBasligiYaz(const AccountSeed& cari, double tarih, std::string_view tur, const std::string& evrak,
                                  std::string_view aciklama) {
    b_.db.Prepare("INSERT INTO tahsilat(carino, tarih, tur, evrak_no, aciklama) VALUES(?1, ?2, ?3, ?4, ?5)")
        .BindAll(cari.carino, tarih, tur, evrak, aciklama)
        .Run();
    return b_.db.LastInsertId();
  }

  void TahsilatSatiriYaz(std::int64_t idno, std::string_view cins, double vade, double tutar, const std::string& ref,
                         std::string_view aciklama) {
    b_.db.Prepare("INSERT INTO tahsilat_satir(idno, cins, vade, tutar, ref, aciklama) VALUES(?1, ?2, ?3, ?4, ?5, ?6)")
        .BindAll(idno, cins, vade, tutar, ref, aciklama)
        .Run();
  }

  void SanalPosYaz(const AccountSeed& cari, std::int64_t tahsilatIdno, double tarih, double tutar) {
    // Only a masked number is stored: 5400, two digits, stars, then four digits.
    std::string kartNo = "5400 " + std::to_string(r_.Between(10, 99));
    kartNo += "** **** " + std::to_string(r_.Between(1000, 9999));
    // A single payment is twice as likely as 3 or 6 instalments.
    const int taksit = r_.Sec(std::span<const int>(kTaksitler));
    const std::string onay = std::to_string(r_.Between(100000, 999999));
    // Day 46300.5 and receipt 1234 give ZV46300234.
    const std::string referans = "ZV" + std::to_string(static_cast<std::int64_t>(tarih) * 1000 + tahsilatIdno % 1000);
    b_.db
        .Prepare(
            "INSERT INTO sanal_pos(tahsilat_idno, carino, tarih, kart_sahibi, kart_no, banka, taksit, tutar, "
            "onay_kodu, referans_no, ip) VALUES(?1, ?2, ?3, ?4, ?5, 'Demo Bankası', ?6, ?7, ?8, ?9, '127.0.0.1')")
        .BindAll(tahsilatIdno, cari.carino, tarih, KartSahibi(cari), kartNo, taksit, tutar, onay, referans)
        .Run();
  }

  // Reads the account's yetkili, so WriteAccounts must already have written the cari row.
  std::string KartSahibi(const AccountSeed& cari) {
    Statement& yetkili = b_.db.Prepare("SELECT yetkili FROM cari WHERE carino = ?1");
    yetkili.BindAll(cari.carino);
    yetkili.Step();
    std::string adi(yetkili.Text(0));
    yetkili.Reset();
    return adi;
  }

  // Each debit is paid some time before it falls due, unless that is after the base date;
  // an overdue account stopped paying what fell due in the last five months.
  void TahsilatlariYaz(const AccountSeed& cari, bool kartIleBasla) {
    // Only debits recorded so far are paid: the opening balance and sales invoices.
    std::vector<Hareket> borclar;
    for (const Hareket& h : hareketler_) {
      if (h.borc > 0) borclar.push_back(h);
    }
    std::sort(borclar.begin(), borclar.end(), [](const Hareket& a, const Hareket& c) { return a.tarih < c.tarih; });
    for (const Hareket& borc : borclar) {
      // Paid 30-90% of the way from the debit to its due date. An invoice on day 46200 due on
      // 46230, at 0.6, is paid on day 46218 at some time of day.
      const double tarih =
          SaatEkle(r_, std::floor(borc.tarih + (borc.vadeTarihi - borc.tarih) * (0.3 + 0.6 * r_.Fraction())));
      // A debit whose payment would fall on or after the base date stays open, though its draws
      // are still used.
      if (tarih >= kBaseDay) continue;
      // kBaseDay - 150 is day 46207. An overdue account leaves unpaid every debit due after it.
      if (cari.vadesiGecmis && borc.vadeTarihi > kBaseDay - 150) continue;
      // The first account's first written payment is by card. The flag is cleared only once a
      // payment is actually written.
      const std::string_view cins = kartIleBasla ? "Kredi Kartı" : r_.Sec(std::span<const std::string_view>(kCinsler));
      kartIleBasla = false;
      TahsilatYaz(cari, tarih, cins, borc);
    }
  }

  void TahsilatYaz(const AccountSeed& cari, double tarih, std::string_view cins, const Hareket& borc) {
    const std::string evrak = Evrak("TAH", ++tahsilatSirasi_);
    const std::string aciklama = borc.evrakNo + " ödemesi";
    const std::int64_t idno = TahsilatBasligiYaz(cari, tarih, "Tahsilat", evrak, aciklama);
    const bool cek = cins == "Çek";
    // A cheque falls due 30-90 days after the payment. Other kinds are due the same day.
    const double vade = cek ? std::floor(tarih) + r_.Between(30, 90) : std::floor(tarih);
    const std::string ref = cek ? "ÇEK-" + std::to_string(r_.Between(100000, 999999)) : "";
    TahsilatSatiriYaz(idno, cins, vade, borc.borc, ref, aciklama);
    // Card payments also get a virtual POS receipt for the full amount.
    if (cins == "Kredi Kartı") SanalPosYaz(cari, idno, tarih, borc.borc);
    hareketler_.push_back(
        {tarih, "Tahsilat", evrak, 0, borc.borc, tarih, std::string(cins) + " ile tahsilat", 0, idno});
  }

  // A payment to the customer: an overpayment sent back by bank transfer.
  void TediyeYaz(const AccountSeed& cari) {
    // 50-500 in tens, 10-60 days before the base date. TAH and TED numbers share one sequence.
    const double tarih = SaatEkle(r_, kBaseDay - r_.Between(10, 60));
    const double tutar = r_.Between(5, 50) * 10;
    const std::string evrak = Evrak("TED", ++tahsilatSirasi_);
    const std::int64_t idno = TahsilatBasligiYaz(cari, tarih, "Tediye", evrak, "Fazla ödeme iadesi");
    TahsilatSatiriYaz(idno, "Havale/EFT", std::floor(tarih), tutar, "", "Fazla ödeme iadesi");
    // Recorded as a debit on the account's statement.
    hareketler_.push_back({tarih, "Tediye", evrak, tutar, 0, tarih, "Fazla ödeme iadesi", 0, idno});
  }

  void EkstreYaz(const AccountSeed& cari) {
    // Stable, so lines with the same moment keep the order they were added in.
    std::stable_sort(hareketler_.begin(), hareketler_.end(),
                     [](const Hareket& a, const Hareket& c) { return a.tarih < c.tarih; });
    Statement& ekle = b_.db.Prepare(
        "INSERT INTO cari_hareket(carino, tarih, tur, evrak_no, borc, alacak, vade_tarihi, aciklama, fatura_idno, "
        "tahsilat_idno) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, nullif(?9, 0), nullif(?10, 0))");
    for (const Hareket& h : hareketler_) {
      ekle.BindAll(cari.carino, h.tarih, h.tur, h.evrakNo, h.borc, h.alacak, h.vadeTarihi, h.aciklama, h.faturaIdno,
                   h.tahsilatIdno)
          .Run();
    }
    // Cleared so the next account's return cannot pick this account's lines.
    faturaSatirlari_.clear();
  }

  // Havale/EFT appears twice, so it is drawn twice as often as each other kind.
  static constexpr std::string_view kCinsler[] = {"Nakit", "Havale/EFT", "Havale/EFT", "Kredi Kartı", "Çek"};
  static constexpr int kTaksitler[] = {1, 1, 3, 6};

  Baglam& b_;
  Random& r_;
  std::vector<Hareket> hareketler_;
  std::vector<SiparisSatiri> faturaSatirlari_;
  std::int64_t evrakSirasi_ = 0;
  std::int64_t tahsilatSirasi_ = 0;
};

}  // namespace

void WriteMovements(Baglam& baglam) {
  HareketYazici yazici(baglam);
  // Needs cariler and siparisStoklari filled. The index decides the plan: the first four accounts
  // get the full demonstration orders, and the first also gets the card payment, return and
  // payment to it.
  for (std::size_t i = 0; i < baglam.cariler.size(); ++i) yazici.CariYaz(baglam.cariler[i], static_cast<int>(i));
}

}  // namespace zorvat::server::demo
