/*
 * Gives each server method a typed C++ call that runs through one cached DSCommand per method. A
 * call fetches or prepares its command, then binds each argument to the parameter of the same
 * ordinal through the Bind overload for its type. It then executes, copies output parameters back
 * into the caller's variables through Collect, and turns the last parameter into the declared
 * result with TakeResult. Pointer results stay owned by the method's command, so each lives only
 * until that same method runs again or its command is destroyed.
 */
#include "net/proxim.h"

#include <stdexcept>
#include <type_traits>

#include "net/connection.h"
#include "protocol/record_codec.h"

namespace zorvat {

namespace {

// An output parameter of the caller's: nothing is sent for it; its value is read back.
struct OutParam {
  // Refers to the caller's variable, so that variable must outlive the call; Collect writes the
  // server's int64 output into it after execution.
  std::int64_t& value;
};

// The argument's type picks the Bind overload, and the setter it calls checks that type against
// the parameter's declared kind.
void Bind(DSParameter& parameter, const std::string& value) { parameter.SetWideString(value); }
void Bind(DSParameter& parameter, std::int32_t value) { parameter.SetInt32(value); }
// Double inputs go through SetDouble, which refuses NaN and infinity, so such a value never
// reaches the server.
void Bind(DSParameter& parameter, double value) { parameter.SetDouble(value); }
// An output sends nothing but still uses up an ordinal, so output arguments must stand where the
// outputs stand in the parameter list.
void Bind(DSParameter&, OutParam&) {}

// The object is turned into its JSON form and then freed: object arguments are consumed.
void Bind(DSParameter& parameter, std::unique_ptr<TSonucBilgisi>& record) {
  // An empty pointer is sent as an absent record through SetNull rather than refused.
  if (!record) {
    parameter.SetNull();
    return;
  }
  parameter.SetJSONValue(RecordToJson(*record));
  // The record is freed right after its JSON is kept, so the caller's record is gone even when a
  // later argument or the call itself fails.
  record.reset();
}

// Being a non-template, this overload wins over the template below for OutParam arguments; every
// other argument type falls to the template, which does nothing.
void Collect(DSParameter& parameter, OutParam& out) { out.value = parameter.GetInt64(); }
template <class Input>
void Collect(DSParameter&, Input&) {}

template <class Result>
Result TakeResult(DSCommand& command) {
  // A void result reads nothing back from the parameter list.
  if constexpr (std::is_void_v<Result>) {
    return;
  } else {
    // The result is the last parameter because the list runs inputs, then outputs, then result;
    // for ResimVer5 that is the one after stokno and the length.
    const DSParameter& result = command.Parameters().back();
    if constexpr (std::is_same_v<Result, std::int32_t>) {
      return result.GetInt32();
    } else if constexpr (std::is_same_v<Result, bool>) {
      return result.GetBoolean();
    } else if constexpr (std::is_same_v<Result, std::string>) {
      // The string is copied out of the parameter, so unlike the pointer results it stays valid
      // after the next execution.
      return result.GetWideString();
    } else if constexpr (std::is_same_v<Result, DataPacket>) {
      return result.GetVariant();
    } else if constexpr (std::is_same_v<Result, TableReader*>) {
      // The reader and the stream are owned by the parameter and released when this command
      // executes again.
      return result.GetDBXReader();
    } else if constexpr (std::is_same_v<Result, MemoryStream*>) {
      return result.GetStream();
    } else {
      // A record result: absent when the server sent null, otherwise owned by the command.
      using Record = std::remove_pointer_t<Result>;
      const std::optional<simdjson::dom::element> json = result.GetJSONValue();
      if (!json) return nullptr;
      // Own keeps the decoded record in the command until its next execution; after two BuyukGetir
      // calls in a row, the first returned pointer must no longer be used.
      return command.Own(RecordFromElement<Record>(*json));
    }
  }
}

}  // namespace

TServerMethods1Client::TServerMethods1Client(Connection* ADBXConnection) : FDBXConnection(ADBXConnection) {
  // Only a null pointer is refused here; the constructor does not check whether the connection is
  // open.
  if (FDBXConnection == nullptr) {
    throw std::invalid_argument("Connection cannot be nil.  Make sure the connection has been opened.");
  }
}

TServerMethods1Client::~TServerMethods1Client() = default;

// Prepares a method's command on first use and reuses it afterwards. The slot is filled only after
// Prepare succeeds, so a ServerError for an unpublished method leaves it empty and the next call
// prepares again; prepareCount_ counts successful preparations only.
DSCommand& TServerMethods1Client::PreparedCommand(std::unique_ptr<DSCommand>& slot, const char* method) {
  if (!slot) {
    // The command keeps a reference to the client's connection, which must therefore outlive every
    // command.
    auto command = std::make_unique<DSCommand>(*FDBXConnection);
    command->Text = std::string("TServerMethods1.") + method;
    command->Prepare();
    ++prepareCount_;
    slot = std::move(command);
  }
  return *slot;
}

template <class Result, class... Args>
Result TServerMethods1Client::Call(std::unique_ptr<DSCommand>& slot, const char* method, Args&&... args) {
  DSCommand& command = PreparedCommand(slot, method);
  // The comma fold runs left to right, so the first argument goes to ordinal 0, the second to 1
  // and so on; at() throws std::out_of_range when there are more arguments than parameters.
  std::size_t ordinal = 0;
  (Bind(command.Parameters().at(ordinal++), args), ...);
  // If this throws, record arguments are already consumed while output variables stay unchanged,
  // because Collect has not run yet.
  command.ExecuteUpdate();
  // Collect walks the same ordinals again so that each OutParam meets the parameter it was bound
  // to.
  ordinal = 0;
  (Collect(command.Parameters().at(ordinal++), args), ...);
  return TakeResult<Result>(command);
}

// This is the same method that Connection::Open posts as its ping; here Value goes through the
// prepared parameter list instead.
std::string TServerMethods1Client::EchoString(const std::string& Value) {
  return Call<std::string>(FEchoStringCommand, "EchoString", Value);
}

// Connection::Post treats this method as the login: it sends the stored credentials instead of the
// session cookie and, on HTTP 200, replaces the session cookie from the answer.
TSonucBilgisi* TServerMethods1Client::BuyukGetir(const std::string& idsi) {
  return Call<TSonucBilgisi*>(FBuyukGetirCommand, "BuyukGetir", idsi);
}

// sirano binds to ordinal 0 and _idsi to 1; the record result is owned by the command until the
// next MobilCariBilgisiGetir call.
TMobilCariBilgisi* TServerMethods1Client::MobilCariBilgisiGetir(std::int32_t sirano, const std::string& _idsi) {
  return Call<TMobilCariBilgisi*>(FMobilCariBilgisiGetirCommand, "MobilCariBilgisiGetir", sirano, _idsi);
}

// Sixteen string inputs bound at ordinals 0 to 15, then the int32 result.
std::int32_t TServerMethods1Client::MailGonserCari(
    const std::string& idsi, const std::string& baslik, const std::string& firmaadi, const std::string& adres1,
    const std::string& adres2, const std::string& ilce, const std::string& sehir, const std::string& telefon,
    const std::string& fax, const std::string& vd, const std::string& vn, const std::string& yetkili,
    const std::string& kullaniciadi, const std::string& sifre, const std::string& mail, const std::string& kargoambar) {
  return Call<std::int32_t>(FMailGonserCariCommand, "MailGonserCari", idsi, baslik, firmaadi, adres1, adres2, ilce,
                            sehir, telefon, fax, vd, vn, yetkili, kullaniciadi, sifre, mail, kargoambar);
}

// Takes the same sixteen inputs as MailGonserCari plus konu at ordinal 16, on a separate cached
// command.
std::int32_t TServerMethods1Client::MailGonserCariNormal(
    const std::string& idsi, const std::string& baslik, const std::string& firmaadi, const std::string& adres1,
    const std::string& adres2, const std::string& ilce, const std::string& sehir, const std::string& telefon,
    const std::string& fax, const std::string& vd, const std::string& vn, const std::string& yetkili,
    const std::string& kullaniciadi, const std::string& sifre, const std::string& mail, const std::string& kargoambar,
    const std::string& konu) {
  return Call<std::int32_t>(FMailGonserCariNormalCommand, "MailGonserCariNormal", idsi, baslik, firmaadi, adres1,
                            adres2, ilce, sehir, telefon, fax, vd, vn, yetkili, kullaniciadi, sifre, mail, kargoambar,
                            konu);
}

// bilgi is taken by value and consumed by Bind, so the caller must move it in and cannot use it
// afterwards; a null one is sent as an absent record.
DataPacket TServerMethods1Client::StokAraGetir(const std::string& kod, std::unique_ptr<TSonucBilgisi> bilgi) {
  return Call<DataPacket>(FStokAraGetirCommand, "StokAraGetir", kod, bilgi);
}

// With no arguments both folds are empty, and only the result is read.
DataPacket TServerMethods1Client::AracListesiVer() {
  return Call<DataPacket>(FAracListesiVerCommand, "AracListesiVer");
}

DataPacket TServerMethods1Client::AracStokAraGetir(const std::string& kod, const std::string& marka,
                                                   const std::string& model, const std::string& anagrup,
                                                   std::unique_ptr<TSonucBilgisi> bilgi) {
  return Call<DataPacket>(FAracStokAraGetirCommand, "AracStokAraGetir", kod, marka, model, anagrup, bilgi);
}

DataPacket TServerMethods1Client::YenilerVer2(std::int32_t carino) {
  return Call<DataPacket>(FYenilerVer2Command, "YenilerVer2", carino);
}

DataPacket TServerMethods1Client::KampanyaliVer2(std::int32_t cario, std::int32_t satici) {
  return Call<DataPacket>(FKampanyaliVer2Command, "KampanyaliVer2", cario, satici);
}

// Fourteen inputs; bilgim at ordinal 0 is bound and freed first, so if a later double is refused
// by SetDouble the record is already gone.
std::int32_t TServerMethods1Client::SepetEkle2(std::unique_ptr<TSonucBilgisi> bilgim, std::int32_t carino,
                                               std::int32_t stokno, const std::string& barkod,
                                               const std::string& stokadi, double miktar, double kdv, double fiyat,
                                               double ind1, std::int32_t verenid, std::int32_t k, double ind2,
                                               double ind3, double ind4) {
  return Call<std::int32_t>(FSepetEkle2Command, "SepetEkle2", bilgim, carino, stokno, barkod, stokadi, miktar, kdv,
                            fiyat, ind1, verenid, k, ind2, ind3, ind4);
}

// boy receives the int64 output bound right after stokno; the stream stays owned by the command
// until the next ResimVer5 call.
MemoryStream* TServerMethods1Client::ResimVer5(std::int32_t stokno, std::int64_t& boy) {
  OutParam length{boy};
  return Call<MemoryStream*>(FResimVer5Command, "ResimVer5", stokno, length);
}

DataPacket TServerMethods1Client::StokHareketVer(std::int32_t carino, std::int32_t stokno) {
  return Call<DataPacket>(FStokHareketVerCommand, "StokHareketVer", carino, stokno);
}

DataPacket TServerMethods1Client::MuadilVer(std::unique_ptr<TSonucBilgisi> bilgi, std::int32_t stokno) {
  return Call<DataPacket>(FMuadilVerCommand, "MuadilVer", bilgi, stokno);
}

DataPacket TServerMethods1Client::SepetVer2(std::int32_t carino) {
  return Call<DataPacket>(FSepetVer2Command, "SepetVer2", carino);
}

std::string TServerMethods1Client::CariVadeGunGecmismiBul(std::int32_t carino) {
  return Call<std::string>(FCariVadeGunGecmismiBulCommand, "CariVadeGunGecmismiBul", carino);
}

// A void call: the parameters are bound and executed, and nothing is read back.
void TServerMethods1Client::SepetSecimGuncelle(std::int32_t sirano, std::int32_t secim) {
  Call<void>(FSepetSecimGuncelleCommand, "SepetSecimGuncelle", sirano, secim);
}

// Has the same shape as SepetEkle2, with _sepetsirano at ordinal 10 where SepetEkle2 has k.
std::int32_t TServerMethods1Client::SepetGuncelle2(std::unique_ptr<TSonucBilgisi> bilgim, std::int32_t carino,
                                                   std::int32_t stokno, const std::string& barkod,
                                                   const std::string& stokadi, double miktar, double kdv, double fiyat,
                                                   double ind1, std::int32_t verenid, std::int32_t _sepetsirano,
                                                   double ind2, double ind3, double ind4) {
  return Call<std::int32_t>(FSepetGuncelle2Command, "SepetGuncelle2", bilgim, carino, stokno, barkod, stokadi, miktar,
                            kdv, fiyat, ind1, verenid, _sepetsirano, ind2, ind3, ind4);
}

std::int32_t TServerMethods1Client::SepetSatirSil(std::unique_ptr<TSonucBilgisi> bilgi, std::int32_t satirno,
                                                  const std::string& aciklamam) {
  return Call<std::int32_t>(FSepetSatirSilCommand, "SepetSatirSil", bilgi, satirno, aciklamam);
}

std::int32_t TServerMethods1Client::SepetHepsiniSil(std::unique_ptr<TSonucBilgisi> bilgi) {
  return Call<std::int32_t>(FSepetHepsiniSilCommand, "SepetHepsiniSil", bilgi);
}

// The reader belongs to this method's command, so a second TeslimVer call releases the first
// reader.
TableReader* TServerMethods1Client::TeslimVer() { return Call<TableReader*>(FTeslimVerCommand, "TeslimVer"); }

TableReader* TServerMethods1Client::KargoVer() { return Call<TableReader*>(FKargoVerCommand, "KargoVer"); }

// KargoVer and KargolarVer use separate commands, so their readers do not release each other.
TableReader* TServerMethods1Client::KargolarVer(std::int32_t gn) {
  return Call<TableReader*>(FKargolarVerCommand, "KargolarVer", gn);
}

// The bool result is read with GetBoolean, and BB is consumed at ordinal 0.
bool TServerMethods1Client::SiparisKaydet(std::unique_ptr<TSonucBilgisi> BB, std::int32_t _carino, std::int32_t _teslim,
                                          std::int32_t _kargo, const std::string& _aciklama, std::int32_t _verenid,
                                          std::int32_t _kargoyeni) {
  return Call<bool>(FSiparisKaydetCommand, "SiparisKaydet", BB, _carino, _teslim, _kargo, _aciklama, _verenid,
                    _kargoyeni);
}

DataPacket TServerMethods1Client::HizliSiparisCoz(std::unique_ptr<TSonucBilgisi> bilgi, const std::string& kodlar) {
  return Call<DataPacket>(FHizliSiparisCozCommand, "HizliSiparisCoz", bilgi, kodlar);
}

TableReader* TServerMethods1Client::HizliSiparisEkle(std::unique_ptr<TSonucBilgisi> bilgi, std::int32_t carino,
                                                     std::int32_t verenid, const std::string& satirlar) {
  return Call<TableReader*>(FHizliSiparisEkleCommand, "HizliSiparisEkle", bilgi, carino, verenid, satirlar);
}

TableReader* TServerMethods1Client::OncekiSiparisler(std::int32_t carino) {
  return Call<TableReader*>(FOncekiSiparislerCommand, "OncekiSiparisler", carino);
}

TableReader* TServerMethods1Client::SiparisAyrintisi2(std::int32_t carino, std::int32_t idnosu) {
  return Call<TableReader*>(FSiparisAyrintisi2Command, "SiparisAyrintisi2", carino, idnosu);
}

// The record result is decoded from JSON and is nullptr when the server answered null.
TSiparisDipAyrinti* TServerMethods1Client::SiparisAytintisiDip(std::int32_t carino, std::int32_t siranosu) {
  return Call<TSiparisDipAyrinti*>(FSiparisAytintisiDipCommand, "SiparisAytintisiDip", carino, siranosu);
}

TableReader* TServerMethods1Client::FaturaGetir(std::int32_t carino, std::int32_t idnosu) {
  return Call<TableReader*>(FFaturaGetirCommand, "FaturaGetir", carino, idnosu);
}

TableReader* TServerMethods1Client::FaturaAltGetir(std::int32_t idnosu) {
  return Call<TableReader*>(FFaturaAltGetirCommand, "FaturaAltGetir", idnosu);
}

TableReader* TServerMethods1Client::Tahsilat(std::int32_t idnosu) {
  return Call<TableReader*>(FTahsilatCommand, "Tahsilat", idnosu);
}

std::int32_t TServerMethods1Client::SanalposSiranoVer(std::int32_t idnosu) {
  return Call<std::int32_t>(FSanalposSiranoVerCommand, "SanalposSiranoVer", idnosu);
}

// Follows the same output pattern as ResimVer5: sirano at ordinal 0, with boy filled from ordinal
// 1.
MemoryStream* TServerMethods1Client::SAnalPosPdfVer(std::int32_t sirano, std::int64_t& boy) {
  OutParam length{boy};
  return Call<MemoryStream*>(FSAnalPosPdfVerCommand, "SAnalPosPdfVer", sirano, length);
}

TableReader* TServerMethods1Client::BakiyelerVer2(std::int32_t carino) {
  return Call<TableReader*>(FBakiyelerVer2Command, "BakiyelerVer2", carino);
}

std::int32_t TServerMethods1Client::BakiyeDuzenle(std::unique_ptr<TSonucBilgisi> k, std::int32_t stokno,
                                                  std::int32_t sepetsirano, std::int32_t siparissirano, double Adet,
                                                  double Bakiye, const std::string& barkod) {
  return Call<std::int32_t>(FBakiyeDuzenleCommand, "BakiyeDuzenle", k, stokno, sepetsirano, siparissirano, Adet, Bakiye,
                            barkod);
}

// Takes the same arguments as BakiyeDuzenle but calls a different server method through its own
// command.
std::int32_t TServerMethods1Client::BakiyeDegistir(std::unique_ptr<TSonucBilgisi> k, std::int32_t stokno,
                                                   std::int32_t sepetsirano, std::int32_t siparissirano, double Adet,
                                                   double Bakiye, const std::string& barkod) {
  return Call<std::int32_t>(FBakiyeDegistirCommand, "BakiyeDegistir", k, stokno, sepetsirano, siparissirano, Adet,
                            Bakiye, barkod);
}

// Takes BakiyeDegistir's seven arguments plus fiyat and ind, nine inputs in all.
std::int32_t TServerMethods1Client::BakiyeFiyatDegistir(std::unique_ptr<TSonucBilgisi> k, std::int32_t stokno,
                                                        std::int32_t sepetsirano, std::int32_t siparissirano,
                                                        double Adet, double Bakiye, const std::string& barkod,
                                                        double fiyat, double ind) {
  return Call<std::int32_t>(FBakiyeFiyatDegistirCommand, "BakiyeFiyatDegistir", k, stokno, sepetsirano, siparissirano,
                            Adet, Bakiye, barkod, fiyat, ind);
}

TableReader* TServerMethods1Client::TumSiparislerVer(std::int32_t carino, std::int32_t stokno) {
  return Call<TableReader*>(FTumSiparislerVerCommand, "TumSiparislerVer", carino, stokno);
}

TableReader* TServerMethods1Client::TekrarSiparisVer(std::unique_ptr<TSonucBilgisi> bilgi, std::int32_t carino,
                                                     std::int32_t verenid, std::int32_t idnosu) {
  return Call<TableReader*>(FTekrarSiparisVerCommand, "TekrarSiparisVer", bilgi, carino, verenid, idnosu);
}

TableReader* TServerMethods1Client::CariEkstreVer(std::int32_t carino) {
  return Call<TableReader*>(FCariEkstreVerCommand, "CariEkstreVer", carino);
}

TableReader* TServerMethods1Client::CariAra(std::unique_ptr<TSonucBilgisi> bil, const std::string& aranan) {
  return Call<TableReader*>(FCariAraCommand, "CariAra", bil, aranan);
}

TableReader* TServerMethods1Client::CariSepetVer(std::unique_ptr<TSonucBilgisi> bil, std::int32_t n) {
  return Call<TableReader*>(FCariSepetVerCommand, "CariSepetVer", bil, n);
}

std::int32_t TServerMethods1Client::SepetSayisi(std::unique_ptr<TSonucBilgisi> bil) {
  return Call<std::int32_t>(FSepetSayisiCommand, "SepetSayisi", bil);
}

TTusSonuclari* TServerMethods1Client::TusSonuclariVer(std::unique_ptr<TSonucBilgisi> bil) {
  return Call<TTusSonuclari*>(FTusSonuclariVerCommand, "TusSonuclariVer", bil);
}

// size is the eighth argument, ordinal 7, after the two double inputs at 5 and 6 that SetDouble
// checks.
MemoryStream* TServerMethods1Client::RaporGetir(std::int32_t raporno, std::int32_t bolum, std::int32_t idno,
                                                std::int32_t carino, const std::string& saticiadi, double tarih1,
                                                double tarih2, std::int64_t& size) {
  OutParam length{size};
  return Call<MemoryStream*>(FRaporGetirCommand, "RaporGetir", raporno, bolum, idno, carino, saticiadi, tarih1, tarih2,
                             length);
}

TableReader* TServerMethods1Client::RaporAlinanSiparisler(std::unique_ptr<TSonucBilgisi> bilgi, double tarih1,
                                                          double tarih2) {
  // bilgi is consumed at ordinal 0 before the two doubles are checked.
  return Call<TableReader*>(FRaporAlinanSiparislerCommand, "RaporAlinanSiparisler", bilgi, tarih1, tarih2);
}

TableReader* TServerMethods1Client::RaporEnCokSatilanStoklar(std::unique_ptr<TSonucBilgisi> bilgi, double tarih1,
                                                             double tarih2) {
  return Call<TableReader*>(FRaporEnCokSatilanStoklarCommand, "RaporEnCokSatilanStoklar", bilgi, tarih1, tarih2);
}

std::string TServerMethods1Client::CariDurumVer(std::int32_t carino) {
  return Call<std::string>(FCariDurumVerCommand, "CariDurumVer", carino);
}

std::string TServerMethods1Client::KayanYaziGetir() {
  return Call<std::string>(FKayanYaziGetirCommand, "KayanYaziGetir");
}

TableReader* TServerMethods1Client::BalonGetir(std::unique_ptr<TSonucBilgisi> bil) {
  return Call<TableReader*>(FBalonGetirCommand, "BalonGetir", bil);
}

TAcilisEkranlariki* TServerMethods1Client::AcilisEkranlarVer2() {
  return Call<TAcilisEkranlariki*>(FAcilisEkranlarVer2Command, "AcilisEkranlarVer2");
}

// With no input, the length output takes ordinal 0.
MemoryStream* TServerMethods1Client::BannerResimVer(std::int64_t& size) {
  OutParam length{size};
  return Call<MemoryStream*>(FBannerResimVerCommand, "BannerResimVer", length);
}

// Each banner variant has its own command, so streams from BannerResimVer, BannerResimVer2 and
// BannerResimVer3 can be held at the same time.
MemoryStream* TServerMethods1Client::BannerResimVer2(std::int64_t& size) {
  OutParam length{size};
  return Call<MemoryStream*>(FBannerResimVer2Command, "BannerResimVer2", length);
}

MemoryStream* TServerMethods1Client::BannerResimVer3(std::int64_t& size) {
  OutParam length{size};
  return Call<MemoryStream*>(FBannerResimVer3Command, "BannerResimVer3", length);
}

// An int32 result with no arguments is read straight from the last parameter.
std::int32_t TServerMethods1Client::AcilisReklamAdet() {
  return Call<std::int32_t>(FAcilisReklamAdetCommand, "AcilisReklamAdet");
}

// The record result is nullptr when the server sent null and stays valid until the next
// AcilisREklamVer call.
TAcilisEkran* TServerMethods1Client::AcilisREklamVer(std::int32_t sira) {
  return Call<TAcilisEkran*>(FAcilisREklamVerCommand, "AcilisREklamVer", sira);
}

}  // namespace zorvat
