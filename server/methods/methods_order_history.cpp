// The orders an account has placed: the list, one order's lines and footer, the open
// balances across all orders, and every order line of one stock item.
#include <string>

#include "protocol/records.h"
#include "server/methods/methods.h"
#include "server/methods/order_columns.h"
#include "server/methods/stock_lists.h"

namespace zorvat::server {

namespace {

using enum FieldType;

const ResultShape kOrders{order::CARINO,    order::IDNO,        order::TARIH,    order::KUR,   order::KURTL,
                          order::VERENIDNO, order::KARGO,       order::TESLIM,   order::VEREN, order::CARIKOD,
                          order::CARIADI,   order::VERGI,       order::NETTUTAR, order::TUTAR, order::DURUM,
                          order::KARGOADI,  order::VERENINNOTU, order::ALANNOTU};

// Newest first.
void OncekiSiparisler(MethodContext& call) {
  static const std::string sql = "SELECT " + kOrders.SelectList() + " FROM " + std::string(order::kOrderSource) +
                                 " WHERE o.carino = ?1 ORDER BY o.tarih DESC, o.idno DESC";
  Statement& query = call.Db().Prepare(sql);
  query.BindAll(call.Integer("carino"));
  call.ReturnTable(query, kOrders.Columns());
}

// Columns of an order line `ss` of the order `o` (kOrderSource), its stock item `s`
// and the line's giver `sk`.
namespace line {
constexpr ResultColumn VERILISTARIHI{"VERILISTARIHI", Date, "floor(ss.verilis_tarihi)"};
constexpr ResultColumn BARKOD{"BARKOD", String, "ss.barkod"};
constexpr ResultColumn STOKADI{"STOKADI", String, "ss.stokadi"};
constexpr ResultColumn MIKTAR{"MIKTAR", Float, "ss.miktar"};
constexpr ResultColumn BIRIMFIYAT{"BIRIMFIYAT", Float, "ss.birimfiyat"};
constexpr ResultColumn TUTAR{"TUTAR", Float, "ss.tutar"};
constexpr ResultColumn INDIRIMYAZI{"INDIRIMYAZI", String, "indirim_yazi(ss.ind1, ss.ind2, ss.ind3, ss.ind4)"};
constexpr ResultColumn NETBIRIMFIYAT{"NETBIRIMFIYAT", Float, "ss.netbirimfiyat"};
constexpr ResultColumn KDV{"KDV", Float, "ss.kdv"};
constexpr ResultColumn VERGITUTARI{"VERGITUTARI", Float, "ss.vergitutari"};
constexpr ResultColumn NETTUTAR{"NETTUTAR", Float, "ss.nettutar"};
constexpr ResultColumn VEREN{"VEREN", String, "coalesce(sk.adi, '')"};
constexpr ResultColumn TESLIMEDILEN{"TESLIMEDILEN", Float, "ss.teslim_edilen"};
// The open balance: what is still to be delivered.
constexpr ResultColumn KALAN{"KALAN", Float, "ss.kalan"};
constexpr ResultColumn SIPARISNO{"SIPARISNO", Integer, "o.idno"};
constexpr ResultColumn INDIRIMORANI1{"INDIRIMORANI1", Float, "ss.ind1"};
constexpr ResultColumn INDIRIMORANI2{"INDIRIMORANI2", Float, "ss.ind2"};
constexpr ResultColumn INDIRIMORANI3{"INDIRIMORANI3", Float, "ss.ind3"};
constexpr ResultColumn INDIRIMORANI4{"INDIRIMORANI4", Float, "ss.ind4"};
constexpr ResultColumn SAAT{"SAAT", Time, "ss.verilis_tarihi - floor(ss.verilis_tarihi)"};
// The line's own note, or the item's name when it has none: the balance dialog shows it
// as the line's description.
constexpr ResultColumn ACIKLAMA{"ACIKLAMA", String, "coalesce(nullif(ss.aciklama, ''), ss.stokadi)"};
// The basket line the order line came from.
constexpr ResultColumn SIRANO{"SIRANO", Integer, "ss.sepet_sirano"};
// Passed on to the dealer's accounting once the order is no longer just received.
constexpr ResultColumn AKTAR{"AKTAR", SmallInt, "CASE WHEN o.durum <> 2 THEN 1 ELSE 0 END"};
constexpr ResultColumn STOKNO{"STOKNO", Integer, "ss.stokno"};
constexpr ResultColumn INDIRIMTUTAR{"INDIRIMTUTAR", Float, "ss.indirimtutar"};
constexpr ResultColumn VERENIDNO{"VERENIDNO", Integer, "ss.veren_id"};
constexpr ResultColumn TESLIMID{"TESLIMID", Integer, "o.teslim"};
constexpr ResultColumn KARGOID{"KARGOID", Integer, "o.kargo_turu"};
constexpr ResultColumn VERENSIRANO{"VERENSIRANO", Integer, "ss.veren_id"};
// The unit price at ordering, before any price change.
constexpr ResultColumn ILKFIYAT{"ILKFIYAT", Float, "ss.ilk_fiyat"};
// The order line itself, as the balance changes name it.
constexpr ResultColumn STOKHAR_NO{"STOKHAR_NO", Integer, "ss.sirano"};
// What the dealer has on hand of the item.
constexpr ResultColumn ELDEKI{"ELDEKI", Float, "s.kalan"};
}  // namespace line

const std::string kLineSource = std::string(order::kOrderSource) +
                                " JOIN siparis_satir ss ON ss.idno = o.idno JOIN stok s ON s.stokno = ss.stokno "
                                "LEFT JOIN kullanici sk ON sk.sirano = ss.veren_id";

// The order detail window's columns: those it shows, those it offers, then the rest.
const ResultShape kOrderLines{
    line::VERILISTARIHI, line::BARKOD,        stock::FINISHKOD, stock::OEMNO,        line::STOKADI,
    line::MIKTAR,        line::BIRIMFIYAT,    line::TUTAR,      line::INDIRIMYAZI,   line::NETBIRIMFIYAT,
    line::KDV,           line::VERGITUTARI,   line::NETTUTAR,   line::VEREN,         line::TESLIMEDILEN,
    line::KALAN,         line::SIPARISNO,     order::TARIH,     line::INDIRIMORANI1, line::INDIRIMORANI2,
    line::INDIRIMORANI3, line::INDIRIMORANI4, order::KUR,       line::SAAT,          line::ACIKLAMA,
    stock::OEM1,         stock::OEM2,         stock::OEM3,      stock::OEM4,         stock::DIGERADI,
    stock::DPKOD,        stock::MARKA,        stock::MODEL,     stock::ANAGRUP,      stock::OZELKOD,
    stock::PKOD,         line::SIRANO,        order::CARINO,    line::AKTAR,         line::STOKNO,
    line::INDIRIMTUTAR,  order::KURTL,        line::VERENIDNO,  line::TESLIMID,      line::KARGOID,
    order::IDNO,         line::VERENSIRANO,   order::CARIKOD,   order::CARIADI,      stock::STOK_STOKNO,
    stock::URETICIKODU,  order::TESLIM,       order::KARGO};

// Only the lines of an order of the account; none for another account's order.
void SiparisAyrintisi2(MethodContext& call) {
  static const std::string sql = "SELECT " + kOrderLines.SelectList() + " FROM " + kLineSource +
                                 " WHERE o.carino = ?1 AND o.idno = ?2 ORDER BY ss.sirano";
  Statement& query = call.Db().Prepare(sql);
  query.BindAll(call.Integer("carino"), call.Integer("idnosu"));
  call.ReturnTable(query, kOrderLines.Columns());
}

// The order is found by its number alone when the account is 0, as every caller sends it;
// another account must be the order's. An unknown order is an error, so the caller never
// shows the footer of an order that is not there.
void SiparisAytintisiDip(MethodContext& call) {
  const std::int32_t carino = call.Integer("carino");
  const std::int32_t idno = call.Integer("siranosu");
  static const std::string sql =
      "SELECT o.aciklama, coalesce(d.adi, ''), coalesce(k.adi, ''), coalesce(kg.adi, ''), o.alan_notu, "
      "coalesce(t.adi, ''), coalesce(kt.adi, ''), o.satici_notu FROM " +
      std::string(order::kOrderSource) + " WHERE o.idno = ?1 AND (?2 = 0 OR o.carino = ?2)";
  Statement& query = call.Db().Prepare(sql);
  query.BindAll(idno, carino);
  if (!query.Step()) {
    query.Reset();
    throw MethodError("Sipariş bulunamadı: " + std::to_string(idno));
  }
  const auto text = [&](int column) { return std::string(query.Text(column)); };
  TSiparisDipAyrinti dip;
  dip.SetSizinMesaj(text(0));
  dip.SetDurumu(text(1));
  dip.SetVeren(text(2));
  dip.SetKargo(text(3));
  dip.SetBizimMesaj(text(4));
  dip.SetTeslimCinsi(text(5));
  dip.SetKargoCinsi(text(6));
  dip.SetSaticiNotu(text(7));
  query.Reset();
  call.ReturnRecord(dip);
}

// The balances window shows the order detail's columns and these.
const ResultShape kBalances(kOrderLines, {line::ILKFIYAT, line::STOKHAR_NO, line::ELDEKI, stock::DURUM,
                                          stock::ALINANSIPARIS, stock::VERILENSIPARIS});

// The lines not delivered in full and not closed, oldest order first.
void BakiyelerVer2(MethodContext& call) {
  static const std::string sql = "SELECT " + kBalances.SelectList() + " FROM " + kLineSource +
                                 " WHERE o.carino = ?1 AND ss.kalan > 0 ORDER BY o.tarih, ss.sirano";
  Statement& query = call.Db().Prepare(sql);
  query.BindAll(call.Integer("carino"));
  call.ReturnTable(query, kBalances.Columns());
}

// The all-orders window's columns: those it shows, those it offers, then the rest.
const ResultShape kAllOrders{line::VERILISTARIHI,
                             line::BARKOD,
                             stock::FINISHKOD,
                             stock::OEMNO,
                             line::STOKADI,
                             line::MIKTAR,
                             line::BIRIMFIYAT,
                             line::TUTAR,
                             line::INDIRIMORANI1,
                             line::NETBIRIMFIYAT,
                             line::KDV,
                             line::VERGITUTARI,
                             line::NETTUTAR,
                             line::VEREN,
                             line::TESLIMEDILEN,
                             line::KALAN,
                             stock::DURUM,
                             order::TARIH,
                             order::KUR,
                             line::SAAT,
                             line::ACIKLAMA,
                             stock::OEM1,
                             stock::OEM2,
                             stock::OEM3,
                             stock::OEM4,
                             stock::DIGERADI,
                             stock::DPKOD,
                             stock::MARKA,
                             stock::MODEL,
                             stock::ANAGRUP,
                             stock::OZELKOD,
                             stock::PKOD,
                             line::SIRANO,
                             line::SIPARISNO,
                             line::AKTAR,
                             line::STOKNO,
                             line::ILKFIYAT,
                             line::INDIRIMORANI2,
                             line::INDIRIMORANI3,
                             line::INDIRIMTUTAR,
                             order::KURTL,
                             line::VERENIDNO,
                             line::TESLIMID,
                             line::KARGOID,
                             order::IDNO,
                             line::VERENSIRANO,
                             order::CARIKOD,
                             order::CARIADI,
                             stock::STOK_STOKNO,
                             stock::URETICIKODU,
                             order::TESLIM,
                             order::KARGO,
                             line::STOKHAR_NO,
                             line::ELDEKI,
                             stock::ALINANSIPARIS,
                             stock::VERILENSIPARIS,
                             line::INDIRIMORANI4};

// Every order line of the account for one stock item, or for all of them when the item
// is 0; newest order first.
void TumSiparislerVer(MethodContext& call) {
  static const std::string sql = "SELECT " + kAllOrders.SelectList() + " FROM " + kLineSource +
                                 " WHERE o.carino = ?1 AND (?2 = 0 OR ss.stokno = ?2) "
                                 "ORDER BY o.tarih DESC, o.idno DESC, ss.sirano";
  Statement& query = call.Db().Prepare(sql);
  query.BindAll(call.Integer("carino"), call.Integer("stokno"));
  call.ReturnTable(query, kAllOrders.Columns());
}

}  // namespace

void RegisterOrderHistoryMethods(MethodRegistry& registry) {
  registry.Add("OncekiSiparisler", OncekiSiparisler);
  registry.Add("SiparisAyrintisi2", SiparisAyrintisi2);
  registry.Add("SiparisAytintisiDip", SiparisAytintisiDip);
  registry.Add("BakiyelerVer2", BakiyelerVer2);
  registry.Add("TumSiparislerVer", TumSiparislerVer);
}

}  // namespace zorvat::server
