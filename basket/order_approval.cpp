#include "basket/order_approval.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/errors.h"
#include "protocol/table_codec.h"
#include "services/dialogs.h"
#include "services/message.h"
#include "services/services.h"

namespace zorvat {

namespace {

constexpr const char* kApprovalQuestion = "Yukarıda bilgileri verilen siparişi onaylıyor musunuz ?";
// The entry of the carrier list that stands for "no carrier chosen yet".
constexpr const char* kNoCarrier = " ";

// The labels are padded so that the values line up in the fixed-pitch font.
std::string Summary(const TSonucBilgisi& sbilgi, const std::string& toplam) {
  return "Kullanıcı: " + sbilgi.ADI() + "\r\n" + "Cari     : " + sbilgi.CariAdi() + "\r\n" + "Tutar    : " + toplam;
}

void Warn(const char* text) { MesajGoster(text, kWarning, {MsgDlgBtn::OK}, MsgDlgBtn::OK); }

// Fills an emptied radio group with the rows of a key-and-name result: column 0 the key,
// column 1 the name.
void FillKeyedChoices(TableReader& table, ChoiceState& group, std::vector<std::int32_t>& keys) {
  std::vector<std::string> names;
  std::vector<std::int32_t> newKeys;
  while (table.Next()) {
    newKeys.push_back(table.Value(0).AsInteger());
    names.push_back(table.Value(1).AsString());
  }
  group.SetItems(std::move(names));
  keys = std::move(newKeys);
}

}  // namespace

TONAYSIP::TONAYSIP(Connection& _c, std::string mesaj, const TSonucBilgisi& _sbilgi, std::string _toplam)
    : bagc(_c), sbilgi(_sbilgi), toplam(std::move(_toplam)) {
  SetCaption("Sipariş Onay");
  teslimbox.SetCaption("Teslim Durumu");
  boxkargo.SetCaption("Kargo Türleri");
  boxkargo.OnChange = [this] { RunHandler([this] { boxkargoClick(); }); };
  GroupBox1.SetCaption("Kargo");
  kargocombo.OnChange = [this] { RunHandler([this] { kargocomboChange(); }); };
  GroupBox2.SetCaption("Mesaj");
  Label1.SetCaption(kApprovalQuestion);
  Button1.SetCaption("Evet");
  Button1.OnClick = [this] { RunHandler([this] { Button1Click(); }); };
  Button2.SetCaption("Hayır");
  Button2.OnClick = [this] { RunHandler([this] { Button2Click(); }); };

  Label3.SetCaption(std::move(mesaj));
  Label2.SetCaption(Summary(sbilgi, toplam));
  TeslimKargoDoldur();
}

void TONAYSIP::TeslimKargoDoldur() {
  ClearKeyedChoices();
  ServerCall call = ServerCall::OnCopyOf(bagc, 1);
  if (!call.Open()) return;
  FillKeyedChoices(Received(call.Proxy().TeslimVer(), "teslim durumlarını"), teslimbox, deliveryKeys_);
  // The second entry, or the last when there are fewer; none when there is none.
  teslimbox.SetItemIndex(std::min(1, static_cast<int>(teslimbox.Items().size()) - 1));
  FillKeyedChoices(Received(call.Proxy().KargoVer(), "kargo türlerini"), boxkargo, cargoKeys_);
}

void TONAYSIP::ClearKeyedChoices() {
  for (ChoiceState* group : {&teslimbox, &boxkargo}) {
    group->SetItemIndex(-1);
    group->SetItems({});
  }
  deliveryKeys_.clear();
  cargoKeys_.clear();
}

void TONAYSIP::boxkargoClick() { KargolarDoldur(); }

void TONAYSIP::KargolarDoldur() {
  uyarikargo.SetCaption("");
  const int kind = boxkargo.ItemIndex();
  if (kind < 0) return;
  // The carriers of the type chosen before must not stay choosable under the new type, even
  // when the new ones cannot be fetched.
  kargo.Close();
  FillCarrierList();
  {
    ServerCall call(bagc, 1);
    if (!call.Open()) return;
    LoadTable(Received(call.Proxy().KargolarVer(cargoKeys_.at(static_cast<std::size_t>(kind))), "kargo firmalarını"),
              kargo);
  }
  FillCarrierList();
  if (kargocombo.Items().size() == 2) {
    kargocombo.SetItemIndex(1);
    kargocomboChange();
  }
}

void TONAYSIP::FillCarrierList() {
  std::vector<std::string> names{kNoCarrier};
  const Field* adi = kargo.Active() ? kargo.FindField("ADI") : nullptr;
  for (std::size_t line = 0; adi != nullptr && line < kargo.RecordCount(); ++line) {
    names.push_back(adi->StringAt(line));
  }
  kargocombo.SetItemIndex(-1);
  kargocombo.SetItems(std::move(names));
}

std::optional<std::size_t> TONAYSIP::CarrierLine(const std::string& adi) const {
  if (!kargo.Active()) return std::nullopt;
  const Field& alan = kargo.FieldByName("ADI");
  for (std::size_t line = 0; line < kargo.RecordCount(); ++line) {
    if (alan.StringAt(line) == adi) return line;
  }
  return std::nullopt;
}

void TONAYSIP::kargocomboChange() {
  std::string warning;
  try {
    if (const auto line = CarrierLine(kargocombo.SelectedText())) warning = kargo.FieldByName("UYARI").StringAt(*line);
  } catch (const std::exception&) {
    warning.clear();
  }
  uyarikargo.SetCaption(std::move(warning));
}

void TONAYSIP::Button1Click() {
  if (teslimbox.ItemIndex() < 0) {
    Warn("Lütfen Teslim Durumu Seçiniz !");
    return;
  }
  if (boxkargo.ItemIndex() < 0) {
    Warn("Lütfen Kargo Türünü Seçiniz !");
    return;
  }
  // The blank first entry is no carrier; neither is a name the loaded carriers do not hold.
  const std::optional<std::size_t> line =
      kargocombo.ItemIndex() > 0 ? CarrierLine(kargocombo.SelectedText()) : std::nullopt;
  if (!line) {
    Warn("Lütfen Kargo  Seçiniz !");
    kargocombo.SetFocus();
    return;
  }
  KN = static_cast<std::int32_t>(kargo.FieldByName("SIRANO").LargeIntAt(*line));
  td = deliveryKeys_.at(static_cast<std::size_t>(teslimbox.ItemIndex()));
  kt = cargoKeys_.at(static_cast<std::size_t>(boxkargo.ItemIndex()));
  SetModalResult(mrOk);
}

void TONAYSIP::Button2Click() { SetModalResult(mrCancel); }

}  // namespace zorvat
