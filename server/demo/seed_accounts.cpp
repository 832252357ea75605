// The demonstration accounts: two sales representatives, a few hundred customer
// accounts across Turkey, and the users of the demonstration (see README.md).
#include <array>
#include <string>
#include <string_view>

#include "server/core/passwords.h"
#include "server/core/search_text.h"
#include "server/demo/seed_common.h"

namespace zorvat::server::demo {

namespace {

// The number of customer rows WriteAccounts writes; carino runs from 1 to 300, and the first four
// are those of kFixedCustomers.
constexpr int kCustomerCount = 300;
// Every demonstration user gets this password, hashed afresh for each row, so each stored form has
// its own salt.
constexpr std::string_view kPassword = "1234";

// A representative's row of satici; no is satici_no and, as no - 1, also the seller's index in
// kSellers.
struct Seller {
  std::int64_t no;
  std::string_view adi, telefon, mail;
  std::int64_t user;  // the representative's own user
};

// WriteCustomer gives customers of even sira seller 1 and odd sira seller 2, and it finds a seller
// at index no - 1, so these rows must stay in the order of their numbers.
constexpr Seller kSellers[] = {
    {1, "Murat Kaya", "0532 411 27 35", "murat.kaya@zorvatoto.com.tr", 1},
    {2, "Ozan Şahin", "0533 628 14 90", "ozan.sahin@zorvatoto.com.tr", 2},
};

// areaCode opens the landline numbers of a customer in the city; region is written to altgrup, and
// il goes both to il and to kod3.
struct City {
  std::string_view il, ilce, areaCode, region;
};

constexpr City kCities[] = {
    {"Ankara", "Yenimahalle", "312", "İÇ ANADOLU"},
    {"İstanbul", "Başakşehir", "212", "MARMARA"},
    {"İzmir", "Bornova", "232", "EGE"},
    {"Bursa", "Osmangazi", "224", "MARMARA"},
    {"Konya", "Karatay", "332", "İÇ ANADOLU"},
    {"Kayseri", "Melikgazi", "352", "İÇ ANADOLU"},
    {"Eskişehir", "Odunpazarı", "222", "İÇ ANADOLU"},
    {"Adana", "Seyhan", "322", "AKDENİZ"},
    {"Antalya", "Kepez", "242", "AKDENİZ"},
    {"Gaziantep", "Şehitkamil", "342", "GÜNEYDOĞU ANADOLU"},
    {"Samsun", "İlkadım", "362", "KARADENİZ"},
    {"Trabzon", "Ortahisar", "462", "KARADENİZ"},
    {"Diyarbakır", "Bağlar", "412", "GÜNEYDOĞU ANADOLU"},
    {"Erzurum", "Yakutiye", "442", "DOĞU ANADOLU"},
    {"Sivas", "Merkez", "346", "İÇ ANADOLU"},
    {"Denizli", "Merkezefendi", "258", "EGE"},
    {"Manisa", "Yunusemre", "236", "EGE"},
    {"Kocaeli", "İzmit", "262", "MARMARA"},
    {"Sakarya", "Adapazarı", "264", "MARMARA"},
    {"Malatya", "Battalgazi", "422", "DOĞU ANADOLU"},
};

constexpr std::string_view kSurnames[] = {
    "YILMAZ",  "KAYA",   "DEMİR",   "ŞAHİN", "ÇELİK", "YILDIRIM", "ÖZTÜRK", "AYDIN",  "ÖZDEMİR", "ARSLAN",
    "DOĞAN",   "KILIÇ",  "ÇETİN",   "KARA",  "KOÇ",   "KURT",     "ÖZKAN",  "ŞİMŞEK", "POLAT",   "ÖZCAN",
    "KORKMAZ", "ÇAKIR",  "ERDOĞAN", "YAVUZ", "ACAR",  "AKTAŞ",    "GÜLER",  "YALÇIN", "GÜNEŞ",   "BOZKURT",
    "BULUT",   "KESKİN", "ÜNAL",    "TURAN", "ÖZER",  "TEKİN",    "SARI",   "UYSAL",  "DURMAZ",  "ERGÜN"};

constexpr std::string_view kNames[] = {"AHMET",   "MEHMET", "MUSTAFA", "ALİ",    "HÜSEYİN", "HASAN",
                                       "İBRAHİM", "MURAT",  "OSMAN",   "EMRE",   "SERKAN",  "KEMAL",
                                       "FATMA",   "AYŞE",   "EMİNE",   "ZEYNEP", "HÜLYA",   "CENGİZ"};

constexpr std::string_view kCompanyKinds[] = {" OTO YEDEK PARÇA", " OTOMOTİV LTD. ŞTİ.", " KARDEŞLER OTO",
                                              " FREN DEBRİYAJ",   " OTO ELEKTRİK",       " RADYATÖR VE SOĞUTMA",
                                              " OTO SANAYİ TİC.", " YEDEK PARÇA A.Ş."};

constexpr const char* kWarning = "Hesabınız takip listesindedir; sevkiyat için muhasebe onayı gereklidir.";

// The four accounts of the demonstration users come first, with names one remembers.
struct FixedCustomer {
  std::string_view adi;
  int sehir;
  Rates rates;
  int term;
  bool overdueItems;
};

// Customers with sira below 4 take these values; sehir is an index into kCities (0 Ankara, 10
// Samsun, 2 İzmir, 4 Konya).
constexpr FixedCustomer kFixedCustomers[] = {
    {"YILDIZ OTO YEDEK PARÇA LTD. ŞTİ.", 0, {10, 5, 0, 0}, 60, true},
    {"KARADENİZ OTOMOTİV SAN. TİC. A.Ş.", 10, {15, 0, 0, 0}, 45, false},
    {"EGE DİNAMİK OTO PARÇA", 2, {5, 2.5, 0, 0}, 30, false},
    {"ANADOLU FREN VE DEBRİYAJ", 4, {12, 0, 0, 0}, 60, false},
};

// kind is written to tur as it stands; carino ties a customer user to its cari row and sellerNo
// ties a representative to satici_no, and a 0 in either is stored as NULL.
struct User {
  std::int64_t sirano;
  std::string_view adi;
  int kind;
  bool active;
  std::int64_t carino;    // 0 for a representative
  std::int64_t sellerNo;  // 0 for a customer user
  std::string_view mail;
};

// Users 3 to 6 belong to customers 1 to 4, and user 6 is inactive; WriteUsers indexes
// context.customers by carino - 1, so every carino here must be one of the customers written.
constexpr User kUsers[] = {
    {1, "MURAT", 1, true, 0, 1, "murat.kaya@zorvatoto.com.tr"},
    {2, "OZAN", 2, true, 0, 2, "ozan.sahin@zorvatoto.com.tr"},
    {3, "AHMET", 0, true, 1, 0, "ahmet@yildizoto.com.tr"},
    {4, "MEHMET", 3, true, 2, 0, "mehmet@karadenizotomotiv.com.tr"},
    {5, "HASAN", 4, true, 3, 0, "hasan@egedinamik.com.tr"},
    {6, "TOLGA", 0, false, 4, 0, "tolga@anadolufren.com.tr"},
};

// One Between call per digit, so adet decides how far the shared random sequence moves on.
std::string Digits(Random& random, int adet) {
  std::string text;
  for (int i = 0; i < adet; ++i) text.push_back(static_cast<char>('0' + random.Between(0, 9)));
  return text;
}

std::string Phone(Random& random, std::string_view areaCode) {
  std::string telefon = "0" + std::string(areaCode);
  // The area code 312 gives a number of the form "0312 ddd dd dd", each group drawn digit by
  // digit.
  for (int adet : {3, 2, 2}) telefon += " " + Digits(random, adet);
  return telefon;
}

// The part of a name that can stand in an e-mail address: folded, letters and digits only.
std::string MailName(std::string_view name) {
  // SearchText first makes Turkish letters plain and capitals small, so "ÇELİK" becomes "celik";
  // blanks, dots and other bytes are then dropped.
  std::string bare;
  for (char c : SearchText(name)) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) bare.push_back(c);
  }
  return bare;
}

// One prepared statement serves both rows and is bound anew for each seller.
void WriteSellers(Context& context) {
  Statement& add = context.db.Prepare("INSERT INTO satici(satici_no, adi, telefon, mail) VALUES(?1, ?2, ?3, ?4)");
  for (const Seller& satici : kSellers) add.BindAll(satici.no, satici.adi, satici.telefon, satici.mail).Run();
}

// The texts of one cari row that do not depend on the account's terms; sehir points into kCities.
struct CustomerCard {
  std::string adi, ozelkod, mainGroup, kod1, kod2, adres1, adres2, tel1, tel2, fax1, gsm, email, yetkili, vergino;
  const City* sehir = nullptr;
};

// Every random choice in its own statement, so the sequence is the same with any compiler.
CustomerCard BuildCard(Random& r, int sira) {
  // The surname is drawn for every customer; a fixed customer uses it only in yetkili and takes
  // its city and name from kFixedCustomers without drawing.
  const bool fixed = sira < static_cast<int>(std::size(kFixedCustomers));
  CustomerCard card;
  const std::string surname(r.Sec(std::span<const std::string_view>(kSurnames)));
  card.sehir = &kCities[fixed ? kFixedCustomers[sira].sehir : r.Between(0, static_cast<int>(std::size(kCities)) - 1)];
  card.adi = fixed ? std::string(kFixedCustomers[sira].adi)
                   : surname + std::string(r.Sec(std::span<const std::string_view>(kCompanyKinds)));
  // The draws below run in the order they are written, and each later customer's values follow
  // from them, so moving or adding one changes every customer after it.
  card.ozelkod = r.Chance(0.7) ? "BAYİ" : "SERVİS";
  card.mainGroup = r.Chance(0.8) ? "OTO YEDEK PARÇA" : "OTO SERVİS";
  card.kod1 = r.Chance(0.3) ? "A" : "B";
  card.kod2 = r.Chance(0.5) ? "PERAKENDE" : "TOPTAN";
  card.adres1 = "Oto Sanayi Sitesi " + std::to_string(r.Between(1, 40));
  card.adres1 += ". Blok No: " + std::to_string(r.Between(1, 60));
  card.adres2 = r.Chance(0.5) ? "Küçük Sanayi Bölgesi" : "";
  card.tel1 = Phone(r, card.sehir->areaCode);
  // tel2 and fax1 draw their digits only when their Chance holds, so the number of draws differs
  // from card to card.
  card.tel2 = r.Chance(0.4) ? Phone(r, card.sehir->areaCode) : "";
  card.fax1 = r.Chance(0.6) ? Phone(r, card.sehir->areaCode) : "";
  // A mobile number: "05" and two drawn digits, then groups of 3, 2 and 2 as in Phone.
  card.gsm = "05" + Digits(r, 2);
  for (int adet : {3, 2, 2}) card.gsm += " " + Digits(r, adet);
  card.email = "info@" + MailName(card.adi.substr(0, card.adi.find(' '))) + "oto.com.tr";
  card.yetkili = std::string(r.Sec(std::span<const std::string_view>(kNames))) + " " + surname;
  card.vergino = Digits(r, 10);
  return card;
}

// Writes the cari row of customer number sira + 1 and returns what later steps of the seed need of
// it: number, code, seller, rates, term and overdue state.
AccountSeed WriteCustomer(Context& context, int sira) {
  Random& r = context.random;
  const CustomerCard card = BuildCard(r, sira);
  AccountSeed customer;
  customer.carino = sira + 1;
  // sira 0 gives the code "120.01.1001".
  customer.carikod = "120.01." + std::to_string(1000 + sira + 1);
  customer.sellerNo = sira % 2 == 0 ? 1 : 2;
  // sellerUser is the user of the representative the customer belongs to: user 1 for seller 1,
  // user 2 for seller 2.
  customer.sellerUser = kSellers[customer.sellerNo - 1].user;
  if (sira < static_cast<int>(std::size(kFixedCustomers))) {
    customer.rates = kFixedCustomers[sira].rates;
    customer.term = kFixedCustomers[sira].term;
    customer.overdueItems = kFixedCustomers[sira].overdueItems;
  } else {
    // Other customers draw a first rate, a second rate, a third of 2 or 0 and a term, in that
    // order; the fourth rate is not set here.
    constexpr double kOran1[] = {0, 5, 10, 12, 15, 20};
    constexpr double kOran2[] = {0, 0, 0, 2.5, 5};
    constexpr int kTerms[] = {30, 45, 60, 90};
    customer.rates[0] = r.Sec(std::span<const double>(kOran1));
    customer.rates[1] = r.Sec(std::span<const double>(kOran2));
    customer.rates[2] = r.Chance(0.15) ? 2.0 : 0.0;
    customer.term = r.Sec(std::span<const int>(kTerms));
    // Customers with sira 5, 14, 23 and so on have overdue items.
    customer.overdueItems = sira % 9 == 5;
  }
  // The column list and the 30 parameters must stay in step. il fills both kod3 and il,
  // vadekontrolgun is the term plus 15, and vadekontrolay is the term in whole months (45 gives
  // 1). uyari holds the warning only for customers with overdue items and an even sira.
  context.db
      .Prepare(
          "INSERT INTO cari(carino, carikod, cariadi, ozelkod, anagrup, altgrup, kod1, kod2, kod3, adres1, adres2, "
          "ilce, il, tel1, tel2, fax1, gsm, email, yetkili, vergidairesi, vergino, satici_no, ind1, ind2, ind3, ind4, "
          "vade, vadekontrolgun, vadekontrolay, uyari) "
          "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, "
          "?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30)")
      .BindAll(customer.carino, customer.carikod, card.adi, card.ozelkod, card.mainGroup, card.sehir->region, card.kod1,
               card.kod2, card.sehir->il, card.adres1, card.adres2, card.sehir->ilce, card.sehir->il, card.tel1,
               card.tel2, card.fax1, card.gsm, card.email, card.yetkili, std::string(card.sehir->ilce) + " V.D.",
               card.vergino, customer.sellerNo, customer.rates[0], customer.rates[1], customer.rates[2],
               customer.rates[3], customer.term, customer.term + 15, customer.term / 30,
               customer.overdueItems && sira % 2 == 0 ? kWarning : "")
      .Run();
  return customer;
}

// Inserts the users and records each customer user's sirano on its account; it has to run after
// every customer is in context.customers.
void WriteUsers(Context& context) {
  Statement& add = context.db.Prepare(
      "INSERT INTO kullanici(sirano, bilgisayar_id, adi, sifre, mail, tur, aktif, carino, satici_no) "
      "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, nullif(?8, 0), nullif(?9, 0))");
  for (const User& k : kUsers) {
    // bilgisayar_id is "DEMO-" and the name, as "DEMO-MURAT"; each row costs one scrypt
    // derivation.
    add.BindAll(k.sirano, "DEMO-" + std::string(k.adi), k.adi, HashPassword(kPassword), k.mail, k.kind, static_cast<int>(k.active),
                k.carino, k.sellerNo)
        .Run();
    // carino 1 to 4 are customers 0 to 3 of context.customers.
    if (k.carino > 0) context.customers[static_cast<std::size_t>(k.carino - 1)].user = k.sirano;
  }
}

}  // namespace

// Sellers first, then the customers that name them, then the users that name both. Customers are
// pushed in sira order, so index sira holds carino sira + 1.
void WriteAccounts(Context& context) {
  WriteSellers(context);
  for (int sira = 0; sira < kCustomerCount; ++sira) context.customers.push_back(WriteCustomer(context, sira));
  WriteUsers(context);
}

}  // namespace zorvat::server::demo
