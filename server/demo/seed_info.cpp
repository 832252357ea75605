// The fixed lists (order states, delivery states, cargo types and carriers), the baskets
// of the demonstration, and what the dealer shows: announcements, opening
// advertisements, banners and the scrolling text.
#include <string>
#include <string_view>

#include "server/demo/demo_files.h"
#include "server/demo/seed_common.h"

namespace zorvat::server::demo {

namespace {

// A code with its name, the form the delivery-state and cargo-type lists are stored in.
struct Ad {
  int kod;
  std::string_view adi;
};

// Codes run from 1 to kDeliveryStateCount, which is the range WriteOrder draws an order's delivery
// state from.
constexpr Ad kDeliveryStates[kDeliveryStateCount] = {
    {1, "Acil Gönder"}, {2, "Normal Gönder"}, {3, "Tamamı Hazır Olunca Gönder"}, {4, "Müşteri Teslim Alacak"}};
// Codes 1 to 4 are the kind values the entries of kCarriers use, so these rows must exist for the
// kargo rows written after them to point at.
constexpr Ad kCargoKinds[kCargoKindCount] = {{1, "Kargo"}, {2, "Ambar"}, {3, "Servis Aracı"}, {4, "Gel-Al"}};

struct OrderState {
  int kod;
  std::string_view adi;
  int sira;
};

// kod is what orders store and sira is the display order. The two differ: Görüldü (code 4) comes
// second and Onaylandı (code 3) third. The codes match the movement writer's state constants, such
// as 7 for shipped.
constexpr OrderState kOrderStates[] = {
    {2, "Alındı", 1},     {4, "Görüldü", 2}, {3, "Onaylandı", 3}, {6, "Hazırlandı", 4}, {5, "Parçalı Hazırlandı", 5},
    {7, "Sevk Edildi", 6}};

struct Screen {
  std::string_view baslik;
  std::string_view arama;
  std::string_view picture;  // a file of server/demo/, or none
};

constexpr Screen kAnnouncements[] = {
    {"Kampanyalı ürünlerde %25'e varan indirim", "#KAMPANYA#", "duyuru_kampanya.jpg"},
    {"Yeni ürünler stoklarımızda", "#YENİ#", "duyuru_yeni.jpg"},
    {"Fren balatasında aynı gün kargo", "FREN BALATASI", "duyuru_balata.jpg"},
    {"Yılbaşı çalışma saatleri: 31 Aralık'ta depo 14:00'te kapanır", "", ""},
};

constexpr Screen kAdverts[] = {
    {"Bahar kampanyası: seçili ürünlerde %20 indirim", "#KAMPANYA#", "reklam_kampanya.jpg"},
    {"Yeni gelen debriyaj setleri stokta", "DEBRİYAJ SETİ", "reklam_yeni.jpg"},
    {"Filtre haftası: yağ ve hava filtrelerinde uygun fiyat", "FİLTRE", "reklam_filtre.jpg"},
};

struct Banner {
  int place;
  std::string_view contentType;
  std::string_view file;
};

constexpr Banner kBanners[] = {
    {1, "image/gif", "banner_ust.gif"}, {2, "image/gif", "banner_serit.gif"}, {3, "image/bmp", "banner_alt.bmp"}};

constexpr std::string_view kScrollingText =
    "<b>Zorvat Oto B2B</b>'ye hoş geldiniz. <font color=\"#B71C1C\"><b>Kampanyalı ürünlerde %25'e varan "
    "indirim!</b></font> Saat 16:00'ya kadar verilen siparişler aynı gün kargoda. <i>Yeni ürünler için "
    "\"Yeni Stoklar\" sayfasına göz atın.</i>";

// Turns each byte into two uppercase hexadecimal digits, high half first, so byte 0xA7 gives A7
// and the text is twice as long as the input.
std::string Hexadecimal(std::string_view bytes) {
  constexpr char kDigitTexts[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    text.push_back(kDigitTexts[b >> 4]);
    text.push_back(kDigitTexts[b & 0x0F]);
  }
  return text;
}

// Writes one row per screen into the named table. The table name is joined into the SQL text and
// comes only from the fixed names in WriteInfo. A picture is stored as the hex text of its file;
// no picture is stored as an empty string.
void WriteScreens(Database& db, std::string_view table, std::span<const Screen> screens) {
  Statement& add = db.Prepare("INSERT INTO " + std::string(table) + "(baslik, arama, resim) VALUES(?1, ?2, ?3)");
  for (const Screen& display : screens) {
    add.BindAll(display.baslik, display.arama,
                display.picture.empty() ? std::string() : Hexadecimal(DemoFile(display.picture)))
        .Run();
  }
}

// Prices the line for the account, then takes the next basket line number from the context. The
// header runs WriteMovements first, so these numbers follow the ones the order lines already took.
// The giver is the account's own user, or its representative's user when it has none.
void WriteBasketLine(Context& context, const AccountSeed& customer, const StockSummary& stock, double miktar,
                     bool selected, double date) {
  const LinePrice fiyat = PriceFor(stock, customer);
  const LineAmounts t = ComputeLine(miktar, fiyat.unitPrice, fiyat.rates, stock.kdv);
  context.db
      .Prepare(
          "INSERT INTO sepet(sirano, carino, stokno, barkod, stokadi, miktar, birimfiyat, ind1, ind2, ind3, ind4, kdv, "
          "kampanya, tutar, indirimtutar, nettutar, netbirimfiyat, vergitutari, kdvlitutar, sec, verilis_tarihi, "
          "veren_id) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, "
          "?21, ?22)")
      .BindAll(++context.lastBasketLineNo, customer.carino, stock.stokno, stock.barkod, stock.adi, miktar,
               fiyat.unitPrice, fiyat.rates[0], fiyat.rates[1], fiyat.rates[2], fiyat.rates[3], stock.kdv,
               static_cast<int>(stock.campaign), t.amount, t.discountAmount, t.netAmount, t.netUnitPrice, t.taxAmount,
               t.amountWithVat, static_cast<int>(selected), date,
               customer.user != 0 ? customer.user : customer.sellerUser)
      .Run();
}

}  // namespace

void WriteConstants(Context& context) {
  Database& db = context.db;
  for (const OrderState& d : kOrderStates) {
    db.Prepare("INSERT INTO siparis_durumu(kod, adi, sira) VALUES(?1, ?2, ?3)").BindAll(d.kod, d.adi, d.sira).Run();
  }
  for (const Ad& t : kDeliveryStates) {
    db.Prepare("INSERT INTO teslim_durumu(kod, adi) VALUES(?1, ?2)").BindAll(t.kod, t.adi).Run();
  }
  for (const Ad& t : kCargoKinds) {
    db.Prepare("INSERT INTO kargo_turu(kod, adi) VALUES(?1, ?2)").BindAll(t.kod, t.adi).Run();
  }
  for (const Carrier& k : kCarriers) {
    db.Prepare("INSERT INTO kargo(sirano, kargo_turu, adi, uyari) VALUES(?1, ?2, ?3, ?4)")
        .BindAll(k.sirano, k.kind, k.adi, k.warning)
        .Run();
  }
}

// A few baskets: three lines for the first demonstration account (one of them not
// ticked), and some lines for every twelfth account, so the representatives' basket
// button has customers to list.
void WriteBaskets(Context& context) {
  Random& r = context.random;
  const auto& stocks = context.orderStocks;
  const auto chooseStock = [&]() -> const StockSummary& {
    return stocks[static_cast<std::size_t>(r.Between(0, static_cast<int>(stocks.size()) - 1))];
  };
  for (const AccountSeed& customer : context.customers) {
    // The first account gets 3 lines. Every account whose number leaves 2 when divided by 12 (2,
    // 14, 26 and so on) gets 1 to 4. All others get none.
    const int adet = customer.carino == 1 ? 3 : customer.carino % 12 == 2 ? r.Between(1, 4) : 0;
    for (int i = 0; i < adet; ++i) {
      const StockSummary& stock = chooseStock();
      const double miktar = r.Between(1, 5);
      // Dated 0 to 3 days before the base day, at a minute between 09:00 and 17:00; for example,
      // 600 minutes gives 600 / 1440 = 0.4167 of a day, which is 10:00.
      const double gun = kBaseDay - r.Between(0, 3);
      const double date = gun + r.Between(9 * 60, 17 * 60) / 1440.0;
      // Only the second line of each basket (i == 1) is left unticked.
      WriteBasketLine(context, customer, stock, miktar, i != 1, date);
    }
  }
}

void WriteInfo(Context& context) {
  Database& db = context.db;
  WriteScreens(db, "duyuru", kAnnouncements);
  WriteScreens(db, "acilis_reklam", kAdverts);
  // Banners are stored as raw bytes, unlike the hex text used for announcements and
  // advertisements.
  for (const Banner& banner : kBanners) {
    const std::string_view data = DemoFile(banner.file);
    db.Prepare("INSERT INTO banner(yer, icerik_turu, veri) VALUES(?1, ?2, ?3)")
        .Bind(1, banner.place)
        .Bind(2, banner.contentType)
        .BindBlob(3, data.data(), data.size())
        .Run();
  }
  // The scrolling text keeps its HTML tags and is stored as a single settings row under the key
  // kayan_yazi.
  db.Prepare("INSERT INTO ayar(anahtar, deger) VALUES('kayan_yazi', ?1)").BindAll(kScrollingText).Run();
}

}  // namespace zorvat::server::demo
