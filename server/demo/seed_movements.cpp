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
#include "server/core/document_number.h"
#include "server/demo/seed_common.h"

namespace zorvat::server::demo {

namespace {

// States, numbered as the customer selection window's buttons count them.
constexpr int kReceived = 2, kApproved = 3, kSeen = 4, kPartlyPrepared = 5, kPrepared = 6, kShipped = 7;

// One planned order: how many days before kBaseDay it was given, and the state it ends in.
struct OrderPlan {
  int age;  // days before the base date
  int state;
};

// The accounts of the demonstration users have orders in every state.
constexpr OrderPlan kShownOrders[] = {{290, kShipped}, {200, kShipped},       {120, kShipped}, {70, kShipped},
                                      {40, kShipped},  {20, kPartlyPrepared}, {14, kPrepared}, {9, kApproved},
                                      {5, kSeen},      {2, kReceived}};
// Customers at positions 0 to 3 of the context's list get the full kShownOrders plan. This is
// their position in the list, not their account number.
constexpr int kShownCustomerCount = 4;

// Three of the six entries are empty, so about half the orders get no note; in kFieldNotes one
// entry of four is empty.
constexpr std::string_view kOrderNotes[] = {
    "", "", "Acil lazım, bugün çıkarsa sevinirim.", "Öğleden önce teslim lütfen.", "Faturayı siparişle gönderin.", ""};
constexpr std::string_view kFieldNotes[] = {"", "Stoktan karşılandı.", "Eksikler tedarik sürecinde.",
                                            "Müşteri arandı, teslim günü teyit edildi."};

// One row of the account statement. Debit and credit amounts are positive, and an invoice or
// collection idno of 0 is written as NULL.
struct Movement {
  double date;
  std::string kind;
  std::string documentNo;
  double debit = 0;
  double credit = 0;
  double termDate = 0;
  std::string note;
  std::int64_t invoiceIdno = 0;
  std::int64_t collectionIdno = 0;
};

// An order line in the form its invoice and return need. sirano is the order line's key; a return
// sets it to 0 so that its invoice line links to no order line.
struct OrderLine {
  std::int64_t sirano = 0;
  const StockSummary* stock = nullptr;
  double miktar = 0;
  double unitPrice = 0;
  Rates rates{};
  double delivered = 0;
};

// Adds a minute between 08:00 and 18:00 to a day; for example, 600 minutes is 0.4167 of a day,
// which is 10:00.
double AddTime(Random& r, double gun) { return gun + r.Between(8 * 60, 18 * 60) / 1440.0; }

class MovementWriter {
 public:
  // Every step draws from the context's single generator, so the order of calls decides each
  // generated value.
  explicit MovementWriter(Context& context) : b_(context), r_(context.random) {}

  // The order of steps matters. Orders write the invoice debits that collections then pay, the
  // return picks from lines invoiced just before it, and the statement sorts and writes everything
  // gathered. The first customer (sira 0) always gets a return, a payment and a card collection;
  // other customers get these by chance.
  void WriteCustomer(const AccountSeed& customer, int sira) {
    movements_.clear();
    WriteOpeningScreens(customer);
    for (const OrderPlan& plan : Plan(sira)) WriteOrder(customer, plan);
    if (sira == 0 || r_.Chance(0.1)) WriteReturn(customer);
    WriteCollections(customer, sira == 0);
    if (sira == 0 || r_.Chance(0.05)) WritePayment(customer);
    WriteStatement(customer);
  }

 private:
  // Customers past the shown ones get 0 to 6 orders aged 1 to 300 days. The orders are sorted
  // oldest first before their states are drawn, so they are written in date order and each state
  // fits its age.
  std::vector<OrderPlan> Plan(int sira) {
    if (sira < kShownCustomerCount) return {std::begin(kShownOrders), std::end(kShownOrders)};
    std::vector<OrderPlan> plans;
    const int adet = r_.Between(0, 6);
    for (int i = 0; i < adet; ++i) plans.push_back({r_.Between(1, 300), 0});
    std::sort(plans.begin(), plans.end(), [](const OrderPlan& a, const OrderPlan& c) { return a.age > c.age; });
    for (OrderPlan& plan : plans) plan.state = ChooseState(plan.age);
    return plans;
  }

  // An order older than 25 days is always shipped. From 16 to 25 days it is shipped or (partly)
  // prepared, from 8 to 15 days it is still in preparation, and at 7 days or fewer it is new. For
  // example, an order aged 20 draws from kSon.
  int ChooseState(int age) {
    constexpr int kNew[] = {kReceived, kSeen, kApproved};
    constexpr int kPreparation[] = {kApproved, kPrepared, kPartlyPrepared, kSeen};
    constexpr int kSon[] = {kShipped, kPrepared, kPartlyPrepared};
    if (age > 25) return kShipped;
    if (age > 15) return r_.Sec(std::span<const int>(kSon));
    if (age > 7) return r_.Sec(std::span<const int>(kPreparation));
    return r_.Sec(std::span<const int>(kNew));
  }

  // The opening balance is dated 2 January 2026. One time in five it is 0; otherwise it is 500 to
  // 25,000 in steps of 100, on the debit side 85 percent of the time. Its term date equals its
  // date and lies more than 150 days before the base day, so a debit opening is paid, even for an
  // overdue account.
  void WriteOpeningScreens(const AccountSeed& customer) {
    const double date = DaySerial(2026, 1, 2);
    const int amount = r_.Between(0, 4) == 0 ? 0 : r_.Between(5, 250) * 100;
    const bool debit = r_.Chance(0.85);
    movements_.push_back({date, "Açılış", "ACL" + std::to_string(customer.carino), debit ? amount : 0.0,
                          debit ? 0.0 : amount, date, "Devir bakiyesi", 0, 0});
  }

  // When the account has its own user, that user gives 60 percent of its orders; otherwise the
  // representative's user gives them.
  std::int64_t ChooseGiver(const AccountSeed& customer) {
    return customer.user != 0 && r_.Chance(0.6) ? customer.user : customer.sellerUser;
  }

  // Orders that are only received get no field note. Only shipped orders get an invoice, dated 1
  // to 3 days after the order.
  void WriteOrder(const AccountSeed& customer, const OrderPlan& plan) {
    const double date = AddTime(r_, kBaseDay - plan.age);
    const std::int64_t giver = ChooseGiver(customer);
    const int delivery = r_.Between(1, kDeliveryStateCount);
    const Carrier& kargo =
        kCarriers[static_cast<std::size_t>(r_.Between(0, static_cast<int>(std::size(kCarriers)) - 1))];
    const std::string_view not1 = r_.Sec(std::span<const std::string_view>(kOrderNotes));
    const std::string_view not2 = plan.state == kReceived ? "" : r_.Sec(std::span<const std::string_view>(kFieldNotes));
    const bool sellerNote = r_.Chance(0.2);
    const std::int64_t idno = InsertedKey(
        b_.db
            .Prepare(
                "INSERT INTO siparis(carino, tarih, durum, veren_id, teslim, kargo_turu, kargo, aciklama, alan_notu, "
                "satici_notu) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) RETURNING idno")
            .BindAll(customer.carino, date, plan.state, giver, delivery, kargo.kind, kargo.sirano, not1, not2,
                     sellerNote ? "Müşteriyle görüşüldü, fiyatlar onaylandı." : ""));
    std::vector<OrderLine> lines = WriteLines(customer, idno, date, giver, plan.state == kShipped);
    if (plan.state == kShipped) WriteInvoice(customer, idno, date + r_.Between(1, 3), lines);
  }

  // Each line takes the next basket line number from the context, so the basket lines written
  // later continue after these. Amounts are computed on the ordered quantity, not the delivered
  // one.
  std::vector<OrderLine> WriteLines(const AccountSeed& customer, std::int64_t idno, double date, std::int64_t giver,
                                    bool shipped) {
    std::vector<OrderLine> lines;
    const int adet = r_.Between(1, 6);
    const int stockCount = static_cast<int>(b_.orderStocks.size());
    for (int i = 0; i < adet; ++i) {
      OrderLine line;
      line.stock = &b_.orderStocks[static_cast<std::size_t>(r_.Between(0, stockCount - 1))];
      line.miktar = r_.Between(1, 10);
      const LinePrice fiyat = PriceFor(*line.stock, customer);
      // The representative with price rights lowered some prices after the order came.
      const bool priceChanged = giver == kSellerWithPriceRights && r_.Chance(0.3);
      // giver is compared with the user number of the representative with price rights. A lowered
      // price starts from 95 percent of the account's price (100 becomes 95), while ilk_fiyat
      // keeps the unlowered price.
      line.unitPrice = priceChanged ? Yuvarla2(fiyat.unitPrice * 0.95) : fiyat.unitPrice;
      line.rates = fiyat.rates;
      line.delivered = shipped ? DeliveredQuantity(line.miktar) : 0;
      // The chance is drawn whenever a line is short, unshipped lines included. Only on shipped
      // lines does it close the remainder to 0; other short shipped lines keep ordered minus
      // delivered, and unshipped lines keep their whole quantity.
      const bool balanceClosed = line.delivered < line.miktar && r_.Chance(0.3);
      const double remaining = shipped && balanceClosed ? 0 : line.miktar - line.delivered;
      const LineAmounts t = ComputeLine(line.miktar, line.unitPrice, line.rates, line.stock->kdv);
      // The line's given time is 0.02 of a day, about 29 minutes, before the order's time.
      line.sirano = InsertedKey(
          b_.db
              .Prepare(
                  "INSERT INTO siparis_satir(idno, sepet_sirano, stokno, barkod, stokadi, miktar, birimfiyat, "
                  "ilk_fiyat, ind1, ind2, ind3, ind4, kdv, kampanya, tutar, indirimtutar, nettutar, netbirimfiyat, "
                  "vergitutari, kdvlitutar, verilis_tarihi, veren_id, teslim_edilen, kalan) "
                  "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, "
                  "?21, ?22, ?23, ?24) RETURNING sirano")
              .BindAll(idno, ++b_.lastBasketLineNo, line.stock->stokno, line.stock->barkod, line.stock->adi,
                       line.miktar, line.unitPrice, fiyat.unitPrice, line.rates[0], line.rates[1], line.rates[2],
                       line.rates[3], line.stock->kdv, static_cast<int>(line.stock->campaign), t.amount,
                       t.discountAmount, t.netAmount, t.netUnitPrice, t.taxAmount, t.amountWithVat, date - 0.02, giver,
                       line.delivered, remaining));
      lines.push_back(line);
    }
    return lines;
  }

  // Most shipped lines go out in full; some only in part.
  double DeliveredQuantity(double miktar) {
    // Quantities below 2 always go out in full and draw nothing. Otherwise one line in five falls
    // short by 1 to miktar - 1 units, so at least one unit is delivered: 5 ordered gives 1 to 4
    // delivered.
    if (miktar < 2 || !r_.Chance(0.2)) return miktar;
    return miktar - r_.Between(1, static_cast<int>(miktar) - 1);
  }

  std::int64_t WriteInvoiceHeader(const AccountSeed& customer, double date, std::string_view kind,
                                  std::string_view serial) {
    // documentIndex_ counts sales and return invoices together and is never reset between
    // customers, so evrak_sira and the IRS waybill number never repeat within a run. The waybill
    // date reuses ?2, and the totals stay 0 until WriteInvoiceTotals fills them.
    const std::int64_t sira = ++documentIndex_;
    return InsertedKey(
        b_.db
            .Prepare("INSERT INTO fatura(carino, tarih, tur, evrak_seri, evrak_sira, irsaliye_no, irsaliye_tarihi, "
                     "satici_no, vade, toplam, toplamindirim, matrah, kdvtutar, kdvdahil) "
                     "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?2, ?7, ?8, 0, 0, 0, 0, 0) RETURNING idno")
            .BindAll(customer.carino, date, kind, serial, sira, DocumentNumber("IRS", sira), customer.sellerNo,
                     customer.term));
  }

  // Writes one invoice line and returns its amounts.
  LineAmounts WriteInvoiceLine(std::int64_t invoiceIdno, const OrderLine& line, double miktar) {
    const LineAmounts t = ComputeLine(miktar, line.unitPrice, line.rates, line.stock->kdv);
    // A line whose sirano is 0, as on a return, gets NULL for siparis_satir.
    b_.db
        .Prepare(
            "INSERT INTO fatura_satir(idno, stokno, siparis_satir, miktar, birimfiyat, ind1, ind2, ind3, ind4, kdv, "
            "tutar, indirimtutar, nettutar, netbirimfiyat, vergitutari, kdvlitutar) "
            "VALUES(?1, ?2, nullif(?3, 0), ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)")
        .BindAll(invoiceIdno, line.stock->stokno, line.sirano, miktar, line.unitPrice, line.rates[0], line.rates[1],
                 line.rates[2], line.rates[3], line.stock->kdv, t.amount, t.discountAmount, t.netAmount, t.netUnitPrice,
                 t.taxAmount, t.amountWithVat)
        .Run();
    return t;
  }

  // The invoice's totals are the sums of its lines; returns the VAT-inclusive total.
  double WriteInvoiceTotals(std::int64_t idno) {
    // Must run after all of the invoice's lines are written. The UPDATE returns the new
    // VAT-inclusive total, which is read before the statement is reset for its next use.
    Statement& toplam = b_.db.Prepare(
        "UPDATE fatura SET (toplam, toplamindirim, matrah, kdvtutar, kdvdahil) = "
        "(SELECT yuvarla2(sum(tutar)), yuvarla2(sum(indirimtutar)), yuvarla2(sum(nettutar)), "
        "yuvarla2(sum(vergitutari)), yuvarla2(sum(kdvlitutar)) FROM fatura_satir WHERE idno = ?1) "
        "WHERE idno = ?1 RETURNING kdvdahil");
    toplam.BindAll(idno);
    toplam.Step();
    const double withVat = toplam.Double(0);
    toplam.Reset();
    return withVat;
  }

  void WriteInvoice(const AccountSeed& customer, std::int64_t orderIdno, double date,
                    const std::vector<OrderLine>& lines) {
    const std::int64_t idno = WriteInvoiceHeader(customer, date, "Satış Faturası", "ZVA");
    for (const OrderLine& line : lines) {
      // Only delivered quantities are billed. Each billed line gets a delivery row pointing to
      // this invoice and is kept so a later return can pick it.
      if (line.delivered <= 0) continue;
      WriteInvoiceLine(idno, line, line.delivered);
      b_.db.Prepare("INSERT INTO teslimat(satir_sirano, tarih, miktar, fatura_idno) VALUES(?1, ?2, ?3, ?4)")
          .BindAll(line.sirano, date, line.delivered, idno)
          .Run();
      invoiceLines_.push_back(line);
    }
    const double amount = WriteInvoiceTotals(idno);
    // documentIndex_ still holds the number WriteInvoiceHeader just took, so this document number
    // matches the invoice's evrak_sira. The debit falls due term days after the invoice.
    movements_.push_back({date, "Satış Faturası", DocumentNumber("ZVA", documentIndex_), amount, 0,
                          date + customer.term, "Sipariş No: " + std::to_string(orderIdno), idno, 0});
  }

  // One unit of a delivered line comes back.
  void WriteReturn(const AccountSeed& customer) {
    // With no invoiced line for this customer, there is nothing to return.
    if (invoiceLines_.empty()) return;
    const OrderLine& line =
        invoiceLines_[static_cast<std::size_t>(r_.Between(0, static_cast<int>(invoiceLines_.size()) - 1))];
    const double date = AddTime(r_, kBaseDay - r_.Between(3, 20));
    const std::int64_t idno = WriteInvoiceHeader(customer, date, "Satış İade Faturası", "ZVI");
    // Works on a copy so the kept invoice line stays unchanged; one unit comes back whatever
    // quantity was delivered.
    OrderLine refund = line;
    refund.sirano = 0;
    WriteInvoiceLine(idno, refund, 1);
    const double amount = WriteInvoiceTotals(idno);
    movements_.push_back({date, "Satış İade Faturası", DocumentNumber("ZVI", documentIndex_), 0, amount, date,
                          "Hasarlı ürün iadesi", idno, 0});
  }

  std::int64_t WriteCollectionHeader(const AccountSeed& customer, double date, std::string_view kind,
                                     const std::string& document, std::string_view note) {
    Statement& insert = b_.db.Prepare(
        "INSERT INTO tahsilat(carino, tarih, tur, evrak_no, aciklama) VALUES(?1, ?2, ?3, ?4, ?5) RETURNING idno");
    return InsertedKey(insert.BindAll(customer.carino, date, kind, document, note));
  }

  void WriteCollectionLine(std::int64_t idno, std::string_view sort, double term, double amount, const std::string& ref,
                           std::string_view note) {
    b_.db.Prepare("INSERT INTO tahsilat_satir(idno, cins, vade, tutar, ref, aciklama) VALUES(?1, ?2, ?3, ?4, ?5, ?6)")
        .BindAll(idno, sort, term, amount, ref, note)
        .Run();
  }

  void WriteCardPayment(const AccountSeed& customer, std::int64_t collectionIdno, double date, double amount) {
    // Only the leading and trailing digits are shown; the middle is masked.
    std::string cardNo = "5400 " + std::to_string(r_.Between(10, 99));
    cardNo += "** **** " + std::to_string(r_.Between(1000, 9999));
    // 1 appears twice, so half of the card payments are single payments.
    const int instalment = r_.Sec(std::span<const int>(kInstalments));
    const std::string approval = std::to_string(r_.Between(100000, 999999));
    // The day part of the date times 1000, plus the last three digits of the collection idno: day
    // 46300 and idno 1234 give ZV46300234.
    const std::string reference = "ZV" + std::to_string(static_cast<std::int64_t>(date) * 1000 + collectionIdno % 1000);
    b_.db
        .Prepare(
            "INSERT INTO sanal_pos(tahsilat_idno, carino, tarih, kart_sahibi, kart_no, banka, taksit, tutar, "
            "onay_kodu, referans_no, ip) VALUES(?1, ?2, ?3, ?4, ?5, 'Demo Bankası', ?6, ?7, ?8, ?9, '127.0.0.1')")
        .BindAll(collectionIdno, customer.carino, date, CardHolder(customer), cardNo, instalment, amount, approval,
                 reference)
        .Run();
  }

  // Reads the account's yetkili from cari, so the accounts must be written before the movements.
  std::string CardHolder(const AccountSeed& customer) {
    Statement& yetkili = b_.db.Prepare("SELECT yetkili FROM cari WHERE carino = ?1");
    yetkili.BindAll(customer.carino);
    yetkili.Step();
    std::string adi(yetkili.Text(0));
    yetkili.Reset();
    return adi;
  }

  // Each debit is paid some time before it falls due, unless that is after the base date;
  // an overdue account stopped paying what fell due in the last five months.
  void WriteCollections(const AccountSeed& customer, bool startWithCard) {
    // Only debits are paid, meaning invoices and debit openings. The payment to the customer is
    // written after this step and is never collected.
    std::vector<Movement> debits;
    for (const Movement& h : movements_) {
      if (h.debit > 0) debits.push_back(h);
    }
    std::sort(debits.begin(), debits.end(), [](const Movement& a, const Movement& c) { return a.date < c.date; });
    for (const Movement& debit : debits) {
      // Payment falls 30 to 90 percent of the way from the debit's date to its term date, floored
      // to a whole day, with a working-hours time added. For example, an invoice on day 46000 with
      // a 30-day term is paid on a day from 46009 to 46026.
      const double date =
          AddTime(r_, std::floor(debit.date + (debit.termDate - debit.date) * (0.3 + 0.6 * r_.Fraction())));
      // Payments that would fall on or after the base day are left out, so recent invoices stay
      // open.
      if (date >= kBaseDay) continue;
      // An overdue account leaves unpaid each debit that falls due within the 150 days before the
      // base day. The fraction has already been drawn by this point.
      if (customer.overdueItems && debit.termDate > kBaseDay - 150) continue;
      // The first collection of the first customer is by card. kSorts lists Havale/EFT twice, so
      // that kind is drawn 2 times in 5.
      const std::string_view sort = startWithCard ? "Kredi Kartı" : r_.Sec(std::span<const std::string_view>(kSorts));
      startWithCard = false;
      WriteCollection(customer, date, sort, debit);
    }
  }

  void WriteCollection(const AccountSeed& customer, double date, std::string_view sort, const Movement& debit) {
    // collectionIndex_ numbers both collections (TAH) and payments (TED) from one counter that
    // runs over all customers.
    const std::string document = DocumentNumber("TAH", ++collectionIndex_);
    const std::string note = debit.documentNo + " ödemesi";
    const std::int64_t idno = WriteCollectionHeader(customer, date, "Tahsilat", document, note);
    const bool cheque = sort == "Çek";
    // A cheque falls due 30 to 90 days after the collection day and gets a cheque reference; every
    // other kind falls due that same day. Each collection pays the whole debit.
    const double term = cheque ? std::floor(date) + r_.Between(30, 90) : std::floor(date);
    const std::string ref = cheque ? "ÇEK-" + std::to_string(r_.Between(100000, 999999)) : "";
    WriteCollectionLine(idno, sort, term, debit.debit, ref, note);
    if (sort == "Kredi Kartı") WriteCardPayment(customer, idno, date, debit.debit);
    movements_.push_back(
        {date, "Tahsilat", document, 0, debit.debit, date, std::string(sort) + " ile tahsilat", 0, idno});
  }

  // A payment to the customer: an overpayment sent back by bank transfer.
  void WritePayment(const AccountSeed& customer) {
    // Dated 10 to 60 days before the base day, for 50 to 500 in steps of 10, and shown on the
    // statement as a debit.
    const double date = AddTime(r_, kBaseDay - r_.Between(10, 60));
    const double amount = r_.Between(5, 50) * 10;
    const std::string document = DocumentNumber("TED", ++collectionIndex_);
    const std::int64_t idno = WriteCollectionHeader(customer, date, "Tediye", document, "Fazla ödeme iadesi");
    WriteCollectionLine(idno, "Havale/EFT", std::floor(date), amount, "", "Fazla ödeme iadesi");
    movements_.push_back({date, "Tediye", document, amount, 0, date, "Fazla ödeme iadesi", 0, idno});
  }

  void WriteStatement(const AccountSeed& customer) {
    // stable_sort keeps movements that share a date in the order they were written.
    std::stable_sort(movements_.begin(), movements_.end(),
                     [](const Movement& a, const Movement& c) { return a.date < c.date; });
    Statement& add = b_.db.Prepare(
        "INSERT INTO cari_hareket(carino, tarih, tur, evrak_no, borc, alacak, vade_tarihi, aciklama, fatura_idno, "
        "tahsilat_idno) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, nullif(?9, 0), nullif(?10, 0))");
    for (const Movement& h : movements_) {
      add.BindAll(customer.carino, h.date, h.kind, h.documentNo, h.debit, h.credit, h.termDate, h.note, h.invoiceIdno,
                  h.collectionIdno)
          .Run();
    }
    // Clears the invoiced lines so that the next customer's return picks only from that customer's
    // own invoices.
    invoiceLines_.clear();
  }

  static constexpr std::string_view kSorts[] = {"Nakit", "Havale/EFT", "Havale/EFT", "Kredi Kartı", "Çek"};
  static constexpr int kInstalments[] = {1, 1, 3, 6};

  Context& b_;
  Random& r_;
  std::vector<Movement> movements_;
  std::vector<OrderLine> invoiceLines_;
  // Both counters carry on from one customer to the next, unlike movements_ and invoiceLines_.
  std::int64_t documentIndex_ = 0;
  std::int64_t collectionIndex_ = 0;
};

}  // namespace

// The position in the customer list is the sira that decides the shown plan and the first
// customer's extras.
void WriteMovements(Context& context) {
  MovementWriter writer(context);
  for (std::size_t i = 0; i < context.customers.size(); ++i)
    writer.WriteCustomer(context.customers[i], static_cast<int>(i));
}

}  // namespace zorvat::server::demo
