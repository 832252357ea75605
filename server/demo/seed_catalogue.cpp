// The demonstration catalogue: parts of ten groups for the models of invented vehicle
// brands, each from several invented producers, with codes, OEM numbers, prices with
// kuruş, stock states and pictures for part of it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/formats.h"
#include "server/core/search_text.h"
#include "server/demo/demo_files.h"
#include "server/demo/seed_common.h"

namespace zorvat::server::demo {

namespace {

// A kind of part. lowest and highest bound its base price before the maker's factor and the
// quality step, picture names a file DemoFile holds, and unit is ADET unless another is given.
struct PartKind {
  std::string_view adi;
  std::string_view otherName;
  std::string_view group;
  std::string_view groupCode;
  double lowest;
  double highest;
  std::string_view picture;
  std::string_view unit = "ADET";
};

// BuildCard picks kind i % 50 for item i, so every 50 items hold each of these 50 kinds once, all
// for one vehicle.
constexpr PartKind kParts[] = {
    {"ÖN FREN BALATASI", "ÖN DİSK BALATA", "FREN SİSTEMİ", "FRN", 350, 900, "parca_fren.jpg", "TAKIM"},
    {"ARKA FREN BALATASI", "ARKA DİSK BALATA", "FREN SİSTEMİ", "FRN", 300, 750, "parca_fren.jpg", "TAKIM"},
    {"ÖN FREN DİSKİ", "ÖN DİSK", "FREN SİSTEMİ", "FRN", 600, 1800, "parca_fren.jpg"},
    {"ARKA FREN DİSKİ", "ARKA DİSK", "FREN SİSTEMİ", "FRN", 500, 1500, "parca_fren.jpg"},
    {"ARKA FREN PABUCU", "KAMPANA BALATASI", "FREN SİSTEMİ", "FRN", 280, 650, "parca_fren.jpg", "TAKIM"},
    {"FREN ANA MERKEZİ", "ANA MERKEZ", "FREN SİSTEMİ", "FRN", 900, 2600, "parca_fren.jpg"},
    {"FREN HORTUMU", "ESNEK FREN BORUSU", "FREN SİSTEMİ", "FRN", 90, 260, "parca_fren.jpg"},
    {"FREN KALİPERİ", "KALİPER", "FREN SİSTEMİ", "FRN", 1200, 3800, "parca_fren.jpg"},
    {"YAĞ FİLTRESİ", "MOTOR YAĞ FİLTRESİ", "FİLTRE", "FLT", 80, 320, "parca_filtre.jpg"},
    {"HAVA FİLTRESİ", "MOTOR HAVA FİLTRESİ", "FİLTRE", "FLT", 110, 420, "parca_filtre.jpg"},
    {"POLEN FİLTRESİ", "KABİN FİLTRESİ", "FİLTRE", "FLT", 90, 300, "parca_filtre.jpg"},
    {"YAKIT FİLTRESİ", "MAZOT FİLTRESİ", "FİLTRE", "FLT", 140, 650, "parca_filtre.jpg"},
    {"DEBRİYAJ SETİ", "KAVRAMA SETİ", "DEBRİYAJ", "DBR", 2800, 7800, "parca_debriyaj.jpg", "TAKIM"},
    {"DEBRİYAJ BASKI BALATASI", "BASKI", "DEBRİYAJ", "DBR", 1500, 4200, "parca_debriyaj.jpg"},
    {"DEBRİYAJ RULMANI", "BASKI RULMANI", "DEBRİYAJ", "DBR", 450, 1300, "parca_debriyaj.jpg"},
    {"VOLANT", "ÇİFT KÜTLELİ VOLANT", "DEBRİYAJ", "DBR", 6500, 16000, "parca_debriyaj.jpg"},
    {"ÖN AMORTİSÖR", "ÖN TAMPON", "SÜSPANSİYON", "SUS", 900, 2600, "parca_suspansiyon.jpg"},
    {"ARKA AMORTİSÖR", "ARKA TAMPON", "SÜSPANSİYON", "SUS", 700, 2100, "parca_suspansiyon.jpg"},
    {"HELEZON YAY", "SÜSPANSİYON YAYI", "SÜSPANSİYON", "SUS", 500, 1400, "parca_suspansiyon.jpg"},
    {"ROTİL", "ALT ROTİL", "SÜSPANSİYON", "SUS", 200, 600, "parca_suspansiyon.jpg"},
    {"ROT BAŞI", "ROT UCU", "SÜSPANSİYON", "SUS", 180, 520, "parca_suspansiyon.jpg"},
    {"SALINCAK", "ALT TABLA", "SÜSPANSİYON", "SUS", 700, 2200, "parca_suspansiyon.jpg"},
    {"Z ROT", "VİRAJ DEMİRİ ROTU", "SÜSPANSİYON", "SUS", 150, 450, "parca_suspansiyon.jpg"},
    {"AMORTİSÖR TAKOZU", "KULE TAKOZU", "SÜSPANSİYON", "SUS", 250, 750, "parca_suspansiyon.jpg"},
    {"SİLİNDİR KAPAK CONTASI", "KAPAK CONTASI", "MOTOR", "MTR", 350, 1200, "parca_motor.jpg"},
    {"MOTOR TAKOZU", "MOTOR KULAĞI", "MOTOR", "MTR", 400, 1300, "parca_motor.jpg"},
    {"YAĞ POMPASI", "MOTOR YAĞ POMPASI", "MOTOR", "MTR", 1400, 3800, "parca_motor.jpg"},
    {"PİSTON SEGMAN TAKIMI", "SEGMAN SETİ", "MOTOR", "MTR", 1800, 5200, "parca_motor.jpg", "TAKIM"},
    {"TRİGER SETİ", "EKSANTRİK KAYIŞ SETİ", "KAYIŞ VE ZİNCİR", "KYS", 1500, 4800, "parca_kayis.jpg", "TAKIM"},
    {"V KAYIŞI", "ALTERNATÖR KAYIŞI", "KAYIŞ VE ZİNCİR", "KYS", 120, 420, "parca_kayis.jpg"},
    {"GERGİ RULMANI", "KAYIŞ GERGİSİ", "KAYIŞ VE ZİNCİR", "KYS", 300, 950, "parca_kayis.jpg"},
    {"DEVİRDAİM POMPASI", "SU POMPASI", "SOĞUTMA", "SGT", 700, 2200, "parca_sogutma.jpg"},
    {"MOTOR SU RADYATÖRÜ", "RADYATÖR", "SOĞUTMA", "SGT", 1800, 5200, "parca_sogutma.jpg"},
    {"TERMOSTAT", "TERMOSTAT VANASI", "SOĞUTMA", "SGT", 180, 600, "parca_sogutma.jpg"},
    {"FAN MOTORU", "RADYATÖR FANI", "SOĞUTMA", "SGT", 1200, 3600, "parca_sogutma.jpg"},
    {"RADYATÖR ALT HORTUMU", "SU HORTUMU", "SOĞUTMA", "SGT", 120, 380, "parca_sogutma.jpg"},
    {"BUJİ", "ATEŞLEME BUJİSİ", "ATEŞLEME VE ELEKTRİK", "ELK", 70, 260, "parca_atesleme.jpg"},
    {"ATEŞLEME BOBİNİ", "BOBİN", "ATEŞLEME VE ELEKTRİK", "ELK", 600, 1800, "parca_atesleme.jpg"},
    {"ŞARJ DİNAMOSU", "ALTERNATÖR", "ATEŞLEME VE ELEKTRİK", "ELK", 3500, 9500, "parca_atesleme.jpg"},
    {"MARŞ MOTORU", "STARTER", "ATEŞLEME VE ELEKTRİK", "ELK", 3000, 8500, "parca_atesleme.jpg"},
    {"ABS SENSÖRÜ", "TEKER HIZ SENSÖRÜ", "ATEŞLEME VE ELEKTRİK", "ELK", 350, 1100, "parca_atesleme.jpg"},
    {"OKSİJEN SENSÖRÜ", "LAMBDA SONDASI", "ATEŞLEME VE ELEKTRİK", "ELK", 900, 2800, "parca_atesleme.jpg"},
    {"SOL ÖN FAR", "FAR LAMBASI SOL", "AYDINLATMA", "AYD", 1800, 6500, "parca_aydinlatma.jpg"},
    {"SAĞ ÖN FAR", "FAR LAMBASI SAĞ", "AYDINLATMA", "AYD", 1800, 6500, "parca_aydinlatma.jpg"},
    {"SOL STOP LAMBASI", "ARKA STOP SOL", "AYDINLATMA", "AYD", 700, 2400, "parca_aydinlatma.jpg"},
    {"SİS FARI", "ÖN SİS LAMBASI", "AYDINLATMA", "AYD", 450, 1500, "parca_aydinlatma.jpg"},
    {"EGZOZ SUSTURUCUSU", "ARKA SUSTURUCU", "EGZOZ", "EGZ", 900, 2800, "parca_egzoz.jpg"},
    {"KATALİTİK KONVERTÖR", "KATALİZÖR", "EGZOZ", "EGZ", 4500, 12500, "parca_egzoz.jpg"},
    {"AKS KÖRÜĞÜ", "AKS TOZLUĞU", "ŞANZIMAN VE AKS", "SNZ", 150, 420, "parca_debriyaj.jpg", "TAKIM"},
    {"ŞANZIMAN TAKOZU", "VİTES KUTUSU TAKOZU", "ŞANZIMAN VE AKS", "SNZ", 350, 1100, "parca_debriyaj.jpg"},
};

// How a brand writes its OEM numbers: 'N' a digit, 'X' a capital letter, other
// characters as they are.
struct VehicleMake {
  std::string_view adi;
  std::string_view oemForm;
  std::array<std::string_view, 4> models;
};

// Ten brands of four models each; with two engines, a brand has 8 vehicles and the catalogue 80.
constexpr VehicleMake kMakes[] = {
    {"TOVARA", "NNNNN-NNNNN", {"KORA", "AVENZA", "YARİSA", "HİLANDER"}},
    {"RENOVA", "77NNNNNNNN", {"KLİYO", "MEGANA", "FLUENSA", "KANGA"}},
    {"FİYANA", "5NNNNNNN", {"MİRA", "DORA", "TİPA", "ALVA"}},
    {"HONDERA", "NNNNN-XXX-XNN", {"SİVA", "JAZA", "AKORA", "SİTİ"}},
    {"OPELİKS", "NN NN NNN", {"ASTERA", "KORSA", "VEKTRA", "MOKA"}},
    {"PEYOTA", "NNNN.NN", {"P208", "P308", "PARTNA", "RİFTA"}},
    {"VOLKANO", "NXN NNN NNN X", {"POLA", "GOLFA", "PASATA", "KADİ"}},
    {"HYUNSA", "NNNNN-XXNNN", {"ACENTA", "İ20X", "TUSKA", "ELANTRO"}},
    {"KİORA", "NNNNN-XXNNN", {"RİOS", "SEDO", "SPORTA", "PİKANO"}},
    {"FORDEX", "XXNX-NNNNN-XX", {"FOKUS", "FİESTO", "KONEKT", "MONDO"}},
};

struct Motor {
  std::string_view adi;
  int firstYear;
  int lastYear;
};

// vehicleNo % 2 picks the engine and (vehicleNo / 2) % 4 the model, so vehicles 2k and 2k + 1 are
// one model with each engine.
constexpr Motor kEngines[] = {{"1.4", 2012, 2018}, {"1.6 DİZEL", 2015, 2022}};

// priceFactor scales the list price; code opens the maker's code in ureticikodu.
struct Maker {
  std::string_view adi;
  std::string_view code;
  double priceFactor;
};

constexpr Maker kMakers[] = {
    {"ATLASPRO", "ATP", 1.00}, {"FERROKS", "FRX", 0.92}, {"VİRAJ", "VRJ", 1.08}, {"OKSAN", "OKS", 0.85},
    {"DEMİRTAŞ", "DMT", 1.15}, {"BORAN", "BRN", 0.95},   {"MİLYA", "MLY", 1.20}, {"ZEFİR", "ZFR", 0.88},
    {"NOVAPART", "NVP", 1.05}, {"KARTAL", "KRT", 0.98},
};

// Index 0 adds no word to the name. qualityNo is (kind2 / 10) % 10, so a catalogue of fewer than
// 40000 items names no quality at all.
constexpr std::string_view kQualities[] = {"",         "AĞIR HİZMET", "SERAMİK",      "UZUN ÖMÜRLÜ",    "SPOR",
                                           "EKONOMİK", "PREMİUM",     "ORİJİNAL TİP", "GÜÇLENDİRİLMİŞ", "SESSİZ"};

// A brand's vehicles: each of its models with each engine.
constexpr int kVehiclesPerMake = static_cast<int>(4 * std::size(kEngines));
// 10 brands of 8 vehicles: 80.
constexpr int kVehicleCount = static_cast<int>(std::size(kMakes)) * kVehiclesPerMake;

// A fixed sequence of digits and letters for a code, the same whatever else is generated.
class CodeGenerator {
 public:
  // The seed is mixed before it reaches Random; the codes depend only on it and never on
  // context.random.
  explicit CodeGenerator(std::uint64_t seed) : random_(seed * 0x2545F4914F6CDD1DULL + 17) {}

  // Each 'N' draws a digit and each 'X' a letter from A to Z, so "NNNN.NN" gives six digits with a
  // dot after the fourth. Each call goes on with the same sequence.
  std::string FormatValue(std::string_view format) {
    std::string kod;
    for (char c : format) {
      if (c == 'N') {
        kod.push_back(static_cast<char>('0' + random_.Between(0, 9)));
      } else if (c == 'X') {
        kod.push_back(static_cast<char>('A' + random_.Between(0, 25)));
      } else {
        kod.push_back(c);
      }
    }
    return kod;
  }

 private:
  Random random_;
};

// An EAN-13 number with the dealer's country prefix and its check digit.
std::string Ean13(int sira) {
  // "869" and nine digits of 100000000 + sira: sira 42 gives "869100000042".
  std::string digits = "869" + std::to_string(100000000 + sira).substr(0, 9);
  int toplam = 0;
  // Weights 1 and 3 alternate from the first digit: "869100000042" sums to 8 + 18 + 9 + 3 + 4 + 6
  // = 48.
  for (std::size_t i = 0; i < digits.size(); ++i) toplam += (digits[i] - '0') * (i % 2 == 0 ? 1 : 3);
  // The check digit brings the sum to a multiple of ten: 48 gives 2, and a sum already ending in 0
  // gives 0 through the % 10.
  digits.push_back(static_cast<char>('0' + (10 - toplam % 10) % 10));
  return digits;
}

// Pads the number on the left with zeros to digit places; a longer number stays whole, so
// Fill(100042, 6) is "100042".
std::string Fill(int sayi, int digit) {
  std::string text = std::to_string(sayi);
  return std::string(static_cast<std::size_t>(std::max(0, digit - static_cast<int>(text.size()))), '0') + text;
}

// The code without its blanks, dashes, dots and slashes, as users often type it.
std::string Bare(std::string_view kod) {
  std::string bare;
  for (char c : kod) {
    if (c != ' ' && c != '-' && c != '.' && c != '/') bare.push_back(c);
  }
  return bare;
}

// The OEM numbers of a part of a vehicle, in the order of its columns: the same for every
// maker's part of that kind for that vehicle in one run of the catalogue (kind2).
CodeGenerator OemNumbers(int kindNo, int vehicleNo, int kind2) {
  // Seed kind2 * 100000 + kindNo * 1000 + vehicleNo: kind 2 of vehicle 8 in pass 0 gives 2008.
  // kindNo below 50 and vehicleNo below 80 keep the three terms apart.
  return CodeGenerator(static_cast<std::uint64_t>(kind2) * 100000 + static_cast<std::uint64_t>(kindNo) * 1000 +
                       static_cast<std::uint64_t>(vehicleNo));
}

// The number as another maker writes it: without separators (1), or in threes from the end
// apart by blanks (2) or dots (3), as "0986494524", "0 986 494 524" and "0.986.494.524".
std::string Rewritten(std::string_view oem, int how) {
  const std::string bare = Bare(oem);
  if (how == 1) return bare;
  std::string written;
  for (std::size_t i = 0; i < bare.size(); ++i) {
    // A separator goes before each position that leaves a multiple of three digits. For ten digits
    // these are 1, 4 and 7, giving "0 986 494 524".
    if (i > 0 && (bare.size() - i) % 3 == 0) written.push_back(how == 2 ? ' ' : '.');
    written.push_back(bare[i]);
  }
  return written;
}

// Cross-references: a part of every third kind (discs, filters, bearings, shock absorbers
// and more) is made to one OEM number for the first two to four vehicles of a brand, by a
// different maker for each vehicle, and each maker writes the number in its own way. The
// first vehicle's part keeps the brand's form; the others get it rewritten, or nothing when
// the part is in no such group.
std::optional<std::string> SharedOemNumber(int kindNo, int vehicleNo, int kind2, std::string_view oemForm) {
  // The vehicle's position within its brand, 0 to 7.
  const int place = vehicleNo % kVehiclesPerMake;
  // 2, 3 or 4 vehicles share a number: kindNo 2 in pass 0 gives 2 + 0 = 2, kindNo 5 gives 3 and
  // kindNo 8 gives 4.
  const int groupSize = 2 + (kindNo / 3 + kind2) % 3;
  // Only kinds 2, 5, 8 and so on share. The brand's first vehicle (place 0) already holds the
  // number as its own oem[0], and places beyond the group get none.
  if (kindNo % 3 != 2 || place == 0 || place >= groupSize) return std::nullopt;
  // The first vehicle of the brand is vehicleNo - place. Regenerating its first number and
  // rewriting it with how = place gives place 1 the bare form, place 2 blanks and place 3 dots.
  return Rewritten(OemNumbers(kindNo, vehicleNo - place, kind2).FormatValue(oemForm), place);
}

// One stok row before it is written. oem holds up to four OEM numbers and is empty where a kind
// has fewer; picture is empty when the item has none.
struct StockCard {
  std::string barkod, barcodeNo, finishkod, makerCode, oem[4], dpkod, pkod, adi, otherName, unit, marka, model,
      mainGroup, ozelkod;
  double listPrice = 0, campaignPrice = 0;
  bool fresh = false, campaign = false;
  int state = 1;
  std::string depot2;
  double remaining = 0, givenOrder = 0;
  std::string_view picture;
};

// The folded text the search matches: codes (also without separators), OEM numbers,
// names, brand, model and producer, one per line so no word spans two of them.
std::string BuildSearchText(const StockCard& card) {
  std::string text;
  const auto add = [&text](std::string_view part) {
    if (part.empty()) return;
    if (!text.empty()) text.push_back('\n');
    text += part;
  };
  for (const std::string* kod :
       {&card.barkod, &card.oem[0], &card.oem[1], &card.oem[2], &card.oem[3], &card.finishkod, &card.makerCode}) {
    add(*kod);
    // The bare form is added only when it differs, so "FRN-100000" is also found as "FRN100000".
    if (const std::string bare = Bare(*kod); bare != *kod) add(bare);
  }
  for (const std::string* name : {&card.adi, &card.otherName, &card.marka, &card.model, &card.ozelkod}) add(*name);
  // The whole text is folded once, in the same way as search words, so Turkish letters and
  // capitals match their plain and small forms.
  return SearchText(text);
}

// One fraction decides the state: 1 below 0.60, 0 below 0.72, 2 below 0.78, 3 below 0.88, 4 below
// 0.94, else 5, giving 60, 12, 6, 10, 6 and 6 percent.
int State(Random& random) {
  const double r = random.Fraction();
  if (r < 0.60) return 1;
  if (r < 0.72) return 0;
  if (r < 0.78) return 2;
  if (r < 0.88) return 3;
  if (r < 0.94) return 4;
  return 5;
}

StockCard BuildCard(int i, int stockCount, Random& random) {
  constexpr int kKindCount = static_cast<int>(std::size(kParts));
  // The index walks kinds fastest, then vehicles, then passes: i 4123 gives kind 23, vehicle (4123
  // / 50) % 80 = 2 and kind2 1.
  const int kindNo = i % kKindCount;
  const int vehicleNo = (i / kKindCount) % kVehicleCount;
  const int kind2 = i / (kKindCount * kVehicleCount);
  // Adding kind2 moves the maker on by one, so in each pass of 4000 items the same kind for the
  // same vehicle comes from another maker.
  const int makerNo = (kind2 + vehicleNo + kindNo) % static_cast<int>(std::size(kMakers));
  const int qualityNo = (kind2 / static_cast<int>(std::size(kMakers))) % static_cast<int>(std::size(kQualities));

  const PartKind& part = kParts[kindNo];
  // Brand vehicleNo / 8.
  const VehicleMake& marka = kMakes[vehicleNo / kVehiclesPerMake];
  const Motor& motor = kEngines[vehicleNo % 2];
  const Maker& maker = kMakers[makerNo];

  StockCard card;
  // Item 0 gets the barcode "FRN-100000".
  card.barkod = std::string(part.groupCode) + "-" + Fill(100000 + i, 6);
  card.barcodeNo = Ean13(i);
  card.adi = std::string(part.adi) + (kQualities[qualityNo].empty() ? "" : " ") + std::string(kQualities[qualityNo]);
  card.otherName = part.otherName;
  card.unit = part.unit;
  card.marka = marka.adi;
  card.model = std::string(marka.models[static_cast<std::size_t>((vehicleNo / 2) % 4)]) + " " + std::string(motor.adi) +
               " (" + std::to_string(motor.firstYear) + "-" + std::to_string(motor.lastYear) + ")";
  card.mainGroup = part.group;
  card.ozelkod = maker.adi;
  // The OEM draws are taken in column order. oem[0] always draws from this generator, even when
  // the shared number replaces it, so oem[1] onward come out the same either way.
  CodeGenerator oem = OemNumbers(kindNo, vehicleNo, kind2);
  card.oem[0] = oem.FormatValue(marka.oemForm);
  if (std::optional<std::string> shared = SharedOemNumber(kindNo, vehicleNo, kind2, marka.oemForm)) {
    card.oem[0] = std::move(*shared);
  }
  // Even kinds get a second number, every fifth kind a third, and every seventh a fourth of seven
  // digits.
  if (kindNo % 2 == 0) card.oem[1] = oem.FormatValue(marka.oemForm);
  if (kindNo % 5 == 0) card.oem[2] = oem.FormatValue(marka.oemForm);
  if (kindNo % 7 == 0) card.oem[3] = oem.FormatValue("NNNNNNN");
  // The item's own codes come from a generator seeded by i alone.
  CodeGenerator own(static_cast<std::uint64_t>(i) + 1000000);
  card.finishkod = "FN" + own.FormatValue("NNNNN");
  card.makerCode = std::string(maker.code) + " " + own.FormatValue("NNNNN");
  card.dpkod = "D" + own.FormatValue("NNNN");
  card.pkod = "P" + own.FormatValue("NNN");

  // A drawn point between the kind's bounds, scaled by the maker and by 5% per quality step: 1000
  // with factor 0.92 and quality 0 gives 920.00.
  const double fiyat = part.lowest + (part.highest - part.lowest) * random.Fraction();
  card.listPrice = Yuvarla2(fiyat * maker.priceFactor * (1 + 0.05 * qualityNo));
  // About 150 new and 200 campaign items, whatever the size of the catalogue.
  card.fresh = i % std::max(20, stockCount / 150) == 3;
  // With 3000 items, every 20th item from i 3 is new (150 items) and every 15th from i 7 is on
  // campaign (200 items).
  card.campaign = i % std::max(15, stockCount / 200) == 7;
  if (card.campaign) {
    constexpr double kDiscounts[] = {0.10, 0.15, 0.20, 0.25};
    // The campaign price is the list price less 10 to 25%; PriceFor gives campaign items no
    // customer rates on top of it.
    card.campaignPrice = Yuvarla2(card.listPrice * (1 - random.Sec(std::span<const double>(kDiscounts))));
  }
  card.state = State(random);
  // Only state 1 holds a large remainder (1 to 250) and state 2 a small one (1 to 3); others hold
  // none, and only the chosen branch draws.
  card.remaining = card.state == 1 ? random.Between(1, 250) : card.state == 2 ? random.Between(1, 3) : 0;
  // An item in state 0 has stock in the second depot less often than the others.
  card.depot2 = random.Chance(card.state == 0 ? 0.2 : 0.55) ? "VAR" : "YOK";
  card.givenOrder = card.state == 3 ? random.Between(5, 100) : 0;
  // Every third item among the first 6000 has a picture, so at most 2000 pictures are stored.
  if (i % 3 == 0 && i < 6000) card.picture = part.picture;
  return card;
}

}  // namespace

// Writes stockCount items with stokno i + 1, each with its folded search text and maybe a picture,
// and keeps the first 2000 in context.orderStocks.
void WriteCatalogue(Context& context, int stockCount) {
  Statement& stock = context.db.Prepare(
      "INSERT INTO stok(stokno, barkod, barkodno, finishkod, ureticikodu, oem1, oem2, oem3, oem4, oemno, dpkod, "
      "pkod, adi, digeradi, birim, marka, model, anagrup, ozelkod, kdv, listefiyat, kampfiyat, yeni, kampanya, "
      "durum, depo2, kalan, verilen_siparis, arama) "
      "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, "
      "?23, ?24, ?25, ?26, ?27, ?28, ?29)");
  Statement& picture =
      context.db.Prepare("INSERT INTO stok_resim(stokno, icerik_turu, veri) VALUES(?1, 'image/jpeg', ?2)");
  constexpr std::size_t kOrderStockCount = 2000;
  for (int i = 0; i < stockCount; ++i) {
    const StockCard card = BuildCard(i, stockCount, context.random);
    const std::int64_t stokno = i + 1;
    constexpr double kVat = 20;
    // oemno repeats oem[0], and kdv is 20 for every item.
    stock.BindAll(stokno, card.barkod, card.barcodeNo, card.finishkod, card.makerCode, card.oem[0], card.oem[1],
                  card.oem[2], card.oem[3], card.oem[0], card.dpkod, card.pkod, card.adi, card.otherName, card.unit,
                  card.marka, card.model, card.mainGroup, card.ozelkod, kVat, card.listPrice, card.campaignPrice,
                  static_cast<int>(card.fresh), static_cast<int>(card.campaign), card.state, card.depot2,
                  card.remaining, card.givenOrder, BuildSearchText(card));
    stock.Run();
    if (!card.picture.empty()) {
      // DemoFile throws std::out_of_range for a picture name it does not hold.
      const std::string_view data = DemoFile(card.picture);
      picture.Bind(1, stokno).BindBlob(2, data.data(), data.size()).Run();
    }
    // Only the first kOrderStockCount items are kept, whatever the size of the catalogue.
    if (context.orderStocks.size() < kOrderStockCount) {
      context.orderStocks.push_back(
          {stokno, card.barkod, card.adi, card.listPrice, card.campaignPrice, card.campaign, kVat});
    }
  }
}

}  // namespace zorvat::server::demo
