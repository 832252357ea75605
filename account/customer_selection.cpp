/*
 * Builds and drives the customer selection window, routing every click and keystroke through
 * RunHandler. Searches and status lists go through Call, which opens a server call and passes a
 * fresh copy of the session record. Their result is loaded into CARILER and then passed through
 * Loaded, which formats, fits, focuses the first row and refreshes the card. Choosing writes the
 * focused row's CARINO, code and name into the session record and closes with OK. The popup menu
 * hands the focused row to CustomerReports or to the balances window.
 */
#include "account/customer_selection.h"

#include <stdexcept>
#include <utility>

#include "base/formats.h"
#include "base/text.h"
#include "history/order_balances.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/errors.h"
#include "protocol/table_checks.h"
#include "protocol/table_codec.h"
#include "services/dialogs.h"
#include "services/services.h"

namespace zorvat {

namespace {

// The grid's columns are added in this order: the shown ones, the hidden ones (which the column
// chooser can offer), then the order status columns.
constexpr const char* kShownColumns[] = {"CARIKOD", "CARIADI", "SATICISI", "TLBAKIYE", "DURUM", "SEPET"};
constexpr const char* kHiddenColumns[] = {
    "CARINO",  "OZELKOD", "KOD1",   "KOD2",    "KOD3",    "KOD4", "KOD5",           "TEL1",          "TEL2",
    "ILCE",    "IL",      "GSM",    "YETKILI", "INDIRIM", "VADE", "VADEKONTROLGUN", "VADEKONTROLAY", "VERGIDAIRESI",
    "VERGINO", "ADRES1",  "ADRES2", "ANAGRUP", "ALTGRUP", "FAX1", "FAX2",           "EMAIL"};
constexpr const char* kStatusColumns[] = {"ALINDI", "ONAYLANDI", "GORULDU", "HAZIRLANDI", "PARCALIHAZIRLANDI"};

constexpr const char* kViewName = "cxGrid1DBTableView1";

// The dotless small i is searched as a plain i.
std::string DotlessIFix(std::string text) {
  constexpr std::string_view kDotlessI = "ı";
  // The search resumes one byte after the replacement, past the single-byte "i" that took the
  // place of the two-byte letter.
  for (auto place = text.find(kDotlessI); place != std::string::npos; place = text.find(kDotlessI, place + 1)) {
    text.replace(place, kDotlessI.size(), "i");
  }
  return text;
}

// A field of a row as text; empty when the server did not send the column.
std::string TextOf(const MemTable& table, std::size_t record, std::string_view alan) {
  const Field* field = table.FindField(alan);
  return field ? field->StringAt(record) : std::string();
}

// The values follow the order of kCardCaptions, one per card line. Without a TLBAKIYE column the
// last line is just a space and DURUM.
std::array<std::string, Tseccari::kCardLineCount> CardValues(const MemTable& t, std::size_t k) {
  const Field* bakiye = t.FindField("TLBAKIYE");
  const std::string balanceText = bakiye ? FormatFloat(MoneyFormat, bakiye->FloatAt(k)) : std::string();
  return {
      TextOf(t, k, "CARIKOD"),
      TextOf(t, k, "CARIADI"),
      TextOf(t, k, "YETKILI"),
      TextOf(t, k, "OZELKOD"),
      TextOf(t, k, "ANAGRUP"),
      TextOf(t, k, "ALTGRUP"),
      TextOf(t, k, "ADRES1") + "\r\n" + TextOf(t, k, "ADRES2") + "\r\n" + TextOf(t, k, "ILCE") + "/" +
          TextOf(t, k, "IL"),
      TextOf(t, k, "VERGIDAIRESI") + "/" + TextOf(t, k, "VERGINO"),
      TextOf(t, k, "TEL1") + "\r\n" + TextOf(t, k, "TEL2"),
      TextOf(t, k, "FAX1") + "\r\n" + TextOf(t, k, "FAX2"),
      TextOf(t, k, "GSM"),
      TextOf(t, k, "EMAIL"),
      TextOf(t, k, "INDIRIM"),
      TextOf(t, k, "VADE"),
      balanceText + " " + TextOf(t, k, "DURUM"),
  };
}

// A status button as a member pointer, its hint and the state number that CariSepetListele sends
// to the server.
struct StateButton {
  ButtonState Tseccari::*button;
  const char* hint;
  int state;
};

const StateButton kStateButtons[] = {
    {&Tseccari::sepettus, "Sipariş sepetinde \r\nstok olan carileri listeler.", 1},
    {&Tseccari::alinditus, "Yeni Alınan \r\nSiparişleri Listeler", 2},
    {&Tseccari::onaylanditus, "Onaylanan Siparişler", 3},
    {&Tseccari::goruldutus, "Görülen Siparişler", 4},
    {&Tseccari::parcalihazirlandi, "Eksik Hazırlanan siparişler", 5},
    {&Tseccari::hazirlanditus, "Hazırlanan Siparişler", 6},
    {&Tseccari::sevktus, "Sevk Edilen Siparişler", 7},
};

}  // namespace

const std::array<const char*, Tseccari::kCardLineCount> Tseccari::kCardCaptions = {
    "CariKod:", "Cari Adı:", "Yetkili:", "Özel Kod:", "Ana Grup:",  "Alt Grup:",   "Adres:",  "Vergi D.:",
    "Telefon:", "Fax:",      "Gsm:",     "E-mail:",   "İndirim %:", "Vade (Gün):", "Bakiye:",
};

Tseccari::Tseccari(Connection& bag, TSonucBilgisi& bilgim, ReportEnvironment reports)
    : bag_(bag), record_(bilgim), reports_(bag, bilgim, std::move(reports)) {
  SetCaption("Cari Seçimi");
  NEdit1.SetCasing(CharCase::Upper);
  NEdit1.OnKeyPress = [this](char32_t& key) { NEdit1KeyPress(key); };
  GroupBox1.SetCaption("Cari Bilgileri");
  GroupBox1.SetVisible(false);
  Button1.SetCaption("Seç");
  Button1.OnClick = [this] { RunHandler([this] { CariSec(); }); };
  Button2.SetCaption("Vazgeç");
  Button2.OnClick = [this] { Button2Click(); };
  BuildColumns();
  BuildButtons();
  BuildMenu();
  NEdit1.SetFocus();
}

void Tseccari::BuildColumns() {
  GridView& view = cxGrid1DBTableView1;
  const auto add = [&view](const char* alan, bool visible) {
    // The column's name is the view name followed by the field, for example
    // "cxGrid1DBTableView1CARIKOD"; the footer summary below refers to that name.
    view.AddColumn(std::string(kViewName) + alan, alan).visible = visible;
  };
  for (const char* alan : kShownColumns) add(alan, true);
  for (const char* alan : kHiddenColumns) add(alan, false);
  for (const char* alan : kStatusColumns) add(alan, true);
  GridOptions& options = view.Options();
  options.incSearch = true;
  options.columnChooser = true;
  options.showFooter = true;
  // The footer counts the listed customers on the CARIKOD column.
  view.FooterSummaries() = {{SummaryKind::Count, "", std::string(kViewName) + "CARIKOD", ""}};
  view.OnFocusedRecordChanged = [this] { cxGrid1DBTableView1FocusedRecordChanged(); };
  view.OnDblClick = [this] { RunHandler([this] { CariSec(); }); };
  view.SetDataSource(&CARILER);
}

void Tseccari::BuildButtons() {
  sBitBtn2.SetHint("Tüm Carileri Listeler");
  sBitBtn2.OnClick = [this] {
    RunHandler([this] {
      NEdit1.SetText("");
      CariListeAra();
      BackToSearchBox();
    });
  };
  for (const StateButton& definition : kStateButtons) {
    // Resolves the table's member pointer on this window.
    ButtonState& button = this->*definition.button;
    button.SetHint(definition.hint);
    // Only the basket button returns the focus to the search box after listing.
    const bool backToSearch = definition.button == &Tseccari::sepettus;
    button.OnClick = [this, state = definition.state, backToSearch] {
      RunHandler([this, state, backToSearch] {
        CariSepetListele(state);
        if (backToSearch) BackToSearchBox();
      });
    };
  }
}

void Tseccari::BuildMenu() {
  const auto item = [this](const char* name, const char* caption, void (Tseccari::*click)()) {
    PopupMenu1.Add(name, caption, [this, click] { RunHandler([this, click] { (this->*click)(); }); });
  };
  item("C1", "Cari Özeti Göster", &Tseccari::C1Click);
  item("CariAlSatTablosuSatcl1", "Cari Alış Satış Tablosu (Satıcılı)", &Tseccari::CariAlSatTablosuSatcl1Click);
  item("CariTopluAlacakVadeleri1", "Cari Toplu Alacak Vadeleri", &Tseccari::CariTopluAlacakVadeleri1Click);
  item("B1", "Bakiyelerini Göster", &Tseccari::B1Click);
  cxGrid1DBTableView1.popupMenu = &PopupMenu1;
}

void Tseccari::NEdit1KeyPress(char32_t& key) {
  // Only Enter searches; other keys reach the edit unchanged.
  if (key != U'\r') return;
  RunHandler([this] {
    CariListeAra();
    BackToSearchBox();
  });
}

template <class Operation>
auto Tseccari::Call(Operation&& operation) {
  ServerCall call = ServerCall::OpenedWithoutTest(bag_);
  // Each call gets its own fresh copy of the session record, which is moved into the proxy call.
  return operation(call.Proxy(), FreshCopy(record_));
}

void Tseccari::SepetSayisiYaz() {
  const std::int32_t sayi = Call([](TServerMethods1Client& proxy, std::unique_ptr<TSonucBilgisi> copy) {
    return proxy.SepetSayisi(std::move(copy));
  });
  // A count below 1 leaves the button without a number: 0 gives an empty caption, 3 gives "3".
  sepettus.SetCaption(sayi < 1 ? std::string() : std::to_string(sayi));
}

void Tseccari::TusSonuclari() {
  TTusSonuclari results;
  Call([&results](TServerMethods1Client& proxy, std::unique_ptr<TSonucBilgisi> copy) {
    results.Kopyala(OrEmpty(proxy.TusSonuclariVer(std::move(copy))));
  });
  alinditus.SetCaption(std::to_string(results.Alindi()));
  onaylanditus.SetCaption(std::to_string(results.Onaylandi()));
  goruldutus.SetCaption(std::to_string(results.Goruldu()));
  parcalihazirlandi.SetCaption(std::to_string(results.ParcaliHazirlandi()));
  hazirlanditus.SetCaption(std::to_string(results.Hazirlandi()));
  sevktus.SetCaption(std::to_string(results.SevkEdildi()));
}

void Tseccari::CariListeAra() {
  // The search text is normalised first: " kırmızı " is sent as "kirmizi".
  const std::string aranan(Trim(DotlessIFix(NEdit1.Text())));
  Call([this, &aranan](TServerMethods1Client& proxy, std::unique_ptr<TSonucBilgisi> copy) {
    LoadTable(Received(proxy.CariAra(std::move(copy), aranan), "cari listesini"), CARILER);
  });
  // Runs after the call has returned, whatever the table now holds.
  Loaded();
}

void Tseccari::CariSepetListele(int state) {
  Call([this, state](TServerMethods1Client& proxy, std::unique_ptr<TSonucBilgisi> copy) {
    LoadTable(Received(proxy.CariSepetVer(std::move(copy), state), "cari listesini"), CARILER);
  });
  Loaded();
}

void Tseccari::Loaded() {
  FloatAlanBicimle(CARILER);
  cxGrid1DBTableView1.ApplyBestFit();
  // An empty result focuses no row.
  cxGrid1DBTableView1.SetFocusedRow(cxGrid1DBTableView1.RowCount() > 0 ? std::optional<std::size_t>(0) : std::nullopt);
  // Refreshing the card directly keeps it matched to the new rows; with no focused row it hides.
  cxGrid1DBTableView1FocusedRecordChanged();
}

void Tseccari::BackToSearchBox() {
  NEdit1.SelectAll();
  NEdit1.SetFocus();
}

void Tseccari::cxGrid1DBTableView1FocusedRecordChanged() {
  const std::optional<std::size_t> record = cxGrid1DBTableView1.FocusedRecord();
  if (!record) {
    GroupBox1.SetCaption("Cari Bilgileri");
    GroupBox1.SetVisible(false);
    return;
  }
  // The captions of the card lines are fixed; only the values change with the focus.
  const auto values = CardValues(CARILER, *record);
  for (std::size_t i = 0; i < card.size(); ++i) card[i].SetCaption(values[i]);
  GroupBox1.SetVisible(true);
}

void Tseccari::CariSec() {
  const std::optional<std::size_t> record = cxGrid1DBTableView1.FocusedRecord();
  // Without a focused row, or with a CARINO of 0 or less, the window stays open and the session
  // record stays untouched.
  if (!record) return;
  const std::int64_t carino = CARILER.FieldByName("CARINO").LargeIntAt(*record);
  if (carino <= 0) return;
  record_.SetCARINO(static_cast<std::int32_t>(carino));
  record_.Setcarikod(TextOf(CARILER, *record, "CARIKOD"));
  record_.SetCariAdi(TextOf(CARILER, *record, "CARIADI"));
  // CariSecimAc returns this result to its caller.
  SetModalResult(mrOk);
}

void Tseccari::Button2Click() { Terminate(); }

std::optional<Tseccari::Customer> Tseccari::FocusedCustomer() const {
  const std::optional<std::size_t> record = cxGrid1DBTableView1.FocusedRecord();
  if (!record) return std::nullopt;
  const std::int64_t carino = CARILER.FieldByName("CARINO").LargeIntAt(*record);
  if (carino <= 0) return std::nullopt;
  return Customer{static_cast<std::int32_t>(carino), TextOf(CARILER, *record, "SATICISI")};
}

void Tseccari::C1Click() {
  if (const auto customer = FocusedCustomer()) {
    // Report 6 asks for a single day for the focused customer.
    reports_.AskAndDownload(6, customer->carino, customer->saticisi, ReportDates::One);
  }
}

// On the focused customer: the session's own CARINO is 0 while the representative chooses,
// or the customer he chose before.
void Tseccari::CariAlSatTablosuSatcl1Click() {
  if (const auto customer = FocusedCustomer()) {
    // Report 7 asks for a range of dates.
    reports_.AskAndDownload(7, customer->carino, customer->saticisi, ReportDates::Two);
  }
}

// A representative without price rights (kind 1) is named on the report; any other user is ".".
void Tseccari::CariTopluAlacakVadeleri1Click() {
  const std::string saticiadi = record_.MusteriTipi() == 1 ? record_.ADI() : ".";
  // Customer 0 stands for the whole list, and the file is "rapor6.pdf".
  reports_.AskAndDownload(6, 0, saticiadi, ReportDates::One);
}

// The balances of the focused customer, on a copy of the session record that names him.
void Tseccari::B1Click() {
  const std::optional<std::size_t> record = cxGrid1DBTableView1.FocusedRecord();
  if (!record) return;
  // A copy, so that the session record's own CARINO is left as it was.
  TSonucBilgisi bilgi;
  bilgi.Kopyala(record_);
  bilgi.SetCARINO(static_cast<std::int32_t>(CARILER.FieldByName("CARINO").LargeIntAt(*record)));
  BakiyeSiparisleriGoster(bag_, bilgi, BalancesUse::CustomerList);
}

int CariSecimAc(Connection& bag, TSonucBilgisi& bilgim, ReportEnvironment reports) {
  // The window lives on the stack only while it is shown modally.
  Tseccari seccari(bag, bilgim, std::move(reports));
  // The basket count comes before the other status counts.
  seccari.SepetSayisiYaz();
  seccari.TusSonuclari();
  return TheDialogs().ShowWindow(seccari);
}

}  // namespace zorvat
