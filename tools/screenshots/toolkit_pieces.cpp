// The reusable pieces in a sample window and on their own: a filled stock grid under the
// page control with counters, the message dialog of each kind, the tab bar, a grouped
// report grid and a detail grid with the dark header.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "base/formats.h"
#include "services/message.h"
#include "tools/screenshots/scene.h"
#include "ui/animations.h"
#include "ui/bindings.h"
#include "ui/grid.h"
#include "ui/icons.h"
#include "ui/legend.h"
#include "ui/look.h"
#include "ui/message_dialog.h"
#include "ui/tabs.h"

namespace zorvat::display {
namespace {

// Twenty part names. Sec cycles through them by row, so row 20 shows the name of row 0 again.
constexpr std::array kParts = {
    "FREN BALATASI ÖN", "FREN DİSKİ ARKA",   "YAĞ FİLTRESİ", "HAVA FİLTRESİ",     "POLEN FİLTRESİ",
    "AMORTİSÖR ÖN SAĞ", "ROTİL SOL",         "TRİGER SETİ",  "DEVİRDAİM POMPASI", "BUJİ TAKIMI",
    "ATEŞLEME BOBİNİ",  "RADYATÖR",          "TERMOSTAT",    "DEBRİYAJ SETİ",     "SİLECEK SÜPÜRGESİ",
    "FAR AMPULÜ H7",    "ŞANZIMAN YAĞI 75W", "ÇAMURLUK SAĞ", "KAPI KOLU DIŞ",     "MOTOR KULAĞI",
};
constexpr std::array kMakes = {"ZORBAK", "TEKNOPAR", "AKSOY", "ÖZDEMİR OTO", "MEGAFREN", "ÇINAR"};
constexpr std::array kModels = {"DOBLO 1.3", "EGEA 1.6", "CLIO IV", "CORSA D", "FOCUS III", "ŞAHİN 1.6"};
constexpr std::array kSellers = {"AHMET YILMAZ", "ŞEBNEM ÖZTÜRK", "İSMAİL ÇELİK"};

// Wraps the index with modulo. For example, Sec(kMakes, 7) takes index 7 % 6 = 1, "TEKNOPAR".
// Every caller here passes a non-negative index.
template <std::size_t N>
const char* Sec(const std::array<const char*, N>& list, int i) {
  return list[static_cast<std::size_t>(i) % N];
}

// A stock search answer with the stock list's main columns.
void StockTable(MemTable& table, int lines) {
  // The order of these fields is the order Fields(n) uses below, from 0 for DURUM to 16 for
  // KDVDAHIL. Inserting a field here shifts every index after it.
  table.DefineFields({{"DURUM", FieldType::SmallInt},
                      {"DEPO2", FieldType::String, 3},
                      {"OEM1", FieldType::String, 30},
                      {"BARKOD", FieldType::String, 30},
                      {"ADI", FieldType::String, 100},
                      {"STOK_STOKNO", FieldType::Integer},
                      {"RESIM", FieldType::SmallInt},
                      {"MARKA", FieldType::String, 50},
                      {"MODEL", FieldType::String, 50},
                      {"OZELKOD", FieldType::String, 20},
                      {"LISTEFIYAT1", FieldType::Float},
                      {"KAMPFIYAT", FieldType::Float},
                      {"Y", FieldType::SmallInt},
                      {"K", FieldType::SmallInt},
                      {"INDIRIMYAZI", FieldType::String, 30},
                      {"NETFIYAT", FieldType::Float},
                      {"KDVDAHIL", FieldType::Float}});
  // Between BeginRows and EndRows, every field gets exactly one value per row, so the columns stay
  // the same length.
  table.BeginRows(static_cast<std::size_t>(lines));
  for (int i = 0; i < lines; ++i) {
    // Row 3 gives 85 + (411 % 2400) + 3 * 0.25 = 496.75. The modulo keeps list prices below 2,486.
    const double list = 85.0 + (i * 137 % 2400) + (i % 4) * 0.25;
    // Every fifth row from row 2 is a campaign row. On such a row, net is 55% of list and the
    // campaign price is 85%; on other rows net is 65% and the campaign price is 0. Row 7 has a
    // list price of 1,044.75, so its net is 574.6125 before Yuvarla2.
    const bool withCampaign = i % 5 == 2;
    const double net = Yuvarla2(list * (withCampaign ? 0.55 : 0.65));
    // Because 7 % 6 is 1, this equals i % 6 and cycles through the six status values 0 to 5.
    table.Fields(0).AppendInt(i * 7 % 6);
    // Rows 0, 3, 6 and so on hold "YOK"; the others hold "VAR".
    table.Fields(1).AppendText(i % 3 == 0 ? "YOK" : "VAR");
    table.Fields(2).AppendText(std::to_string(4400000 + i * 9173));
    table.Fields(3).AppendText("ZV-" + std::to_string(10200 + i * 17));
    table.Fields(4).AppendText(Sec(kParts, i));
    table.Fields(5).AppendInt(1000 + i);
    table.Fields(6).AppendInt(i % 2);
    table.Fields(7).AppendText(Sec(kMakes, i));
    // i / 2 makes two neighbouring rows share a model.
    table.Fields(8).AppendText(Sec(kModels, i / 2));
    table.Fields(9).AppendText(i % 4 == 0 ? "ORJİNAL" : "");
    table.Fields(10).AppendReal(list);
    table.Fields(11).AppendReal(withCampaign ? Yuvarla2(list * 0.85) : 0.0);
    // The new-item flag is set on rows 1, 8, 15 and so on.
    table.Fields(12).AppendInt(i % 7 == 1 ? 1 : 0);
    table.Fields(13).AppendInt(withCampaign ? 1 : 0);
    table.Fields(14).AppendText(withCampaign ? "45+5+3" : "35");
    table.Fields(15).AppendReal(net);
    table.Fields(16).AppendReal(Yuvarla2(net * 1.2));
  }
  table.EndRows();
  // The money format is set once the rows are closed.
  for (const char* alan : {"LISTEFIYAT1", "KAMPFIYAT", "NETFIYAT", "KDVDAHIL"}) {
    table.FieldByName(alan).SetDisplayFormat(std::string(MoneyFormat));
  }
  table.First();
}

// Every icon column starts 74 wide. The column is returned so that a caller can widen it, as colK
// is widened to 100.
GridColumn& WithIcons(GridView& view, std::string name, std::string alan, std::string baslik,
                      std::vector<IconValue> icons) {
  GridColumn& column = view.AddColumn(std::move(name), std::move(alan), std::move(baslik));
  column.kind = CellKind::Icon;
  column.icons = std::move(icons);
  column.width = 74;
  return column;
}

// The price cell of narrow windows: list, campaign (when there is one), net and VAT prices.
std::string PriceInformation(const MemTable& table, std::size_t record) {
  const auto line = [&](const char* baslik, const char* alan) {
    return std::string(baslik) + FormatFloat(MoneyFormat, table.FieldByName(alan).FloatAt(record)) + "\r\n";
  };
  std::string text = line("Liste Fiyatı: ", "LISTEFIYAT1");
  if (table.FieldByName("KAMPFIYAT").FloatAt(record) > 0) text += line("Kampanyalı Fiyat: ", "KAMPFIYAT");
  return text + line("NetFiyat: ", "NETFIYAT") + line("KDV li Fiyat: ", "KDVDAHIL");
}

// A narrow view hides the model, special code, three price and VAT columns. In their place it
// shows one custom price cell with up to four lines, and it raises the row height from 40 to 100
// so the cell's lines fit.
void StockColumns(GridView& view, const MemTable& table, bool narrow) {
  WithIcons(view, "colDURUM", "DURUM", "Depo1", StatusIcons());
  WithIcons(view, "colDEPO2", "DEPO2", "Depo2", StoreIcons());
  view.AddColumn("colOEM1", "OEM1", "Oem1").width = 90;
  view.AddColumn("colBARKOD", "BARKOD", "Barkod").width = 100;
  view.AddColumn("colADI", "ADI", "Açıklama").width = narrow ? 190 : 210;
  // Kept in the view but hidden, with `offered` false.
  GridColumn& stokno = view.AddColumn("colSTOK_STOKNO", "STOK_STOKNO");
  stokno.visible = false;
  stokno.offered = false;
  WithIcons(view, "colRESIM", "RESIM", "Resim", YesNoIcons(Icon::Picture));
  view.AddColumn("colMARKA", "MARKA", "Marka").width = 100;
  for (auto [alan, baslik] : {std::pair{"MODEL", "Model"}, std::pair{"OZELKOD", "Özel Kod"}}) {
    GridColumn& column = view.AddColumn(std::string("col") + alan, alan, baslik);
    column.visible = !narrow;
    column.width = 90;
  }
  for (auto [alan, baslik] : {std::pair{"LISTEFIYAT1", "Liste Fiyatı"}, std::pair{"KAMPFIYAT", "Kampanyalı Fiyat"},
                              std::pair{"NETFIYAT", "Net Fiyatı"}}) {
    GridColumn& column = view.AddColumn(std::string("col") + alan, alan, baslik);
    column.visible = !narrow;
    column.width = 95;
  }
  WithIcons(view, "colY", "Y", "Yeni", YesNoIcons(Icon::New));
  WithIcons(view, "colK", "K", "Kampanyalı", YesNoIcons(Icon::Campaign)).width = 100;
  view.AddColumn("colINDIRIMYAZI", "INDIRIMYAZI", "İndirim Oran").width = 80;
  GridColumn& withVat = view.AddColumn("colKDVDAHIL", "KDVDAHIL", "KDV Dahil Fiyat");
  withVat.visible = !narrow;
  withVat.width = 105;
  GridColumn& fiyat = view.AddColumn("cxGrid1DBTableView1FiyatBilgisi", "", "Fiyat Bilgisi");
  fiyat.kind = CellKind::Custom;
  fiyat.visible = narrow;
  fiyat.width = 190;
  // Captures the table by reference, so the table must outlive the view. In SampleWindow the table
  // is made as a state before the view, so the scene drops the view first.
  fiyat.customText = [&table](std::size_t record) { return PriceInformation(table, record); };
  // The footer counts the rows under the OEM1 column.
  view.FooterSummaries() = {{SummaryKind::Count, "", "colOEM1", ""}};
  view.Options().showFooter = true;
  view.Options().rowHeight = narrow ? 100 : 40;
}

// Labels default to a dark grey text colour unless a colour is given.
QLabel* MakeLabel(const QString& text, const QFont& textFont, QColor colour = QColor(33, 37, 41)) {
  auto* label = new QLabel(text);
  label->setFont(textFont);
  QPalette shades = label->palette();
  shades.setColor(QPalette::WindowText, colour);
  label->setPalette(shades);
  return label;
}

// The header: the logo, the user information and the general menu's button.
QWidget* Baslik() {
  QWidget* panel = look::ColouredPanel(100, Qt::white);
  auto* layout = new QHBoxLayout(panel);
  layout->addWidget(MakeLabel("ZORVAT OTO", look::Arial(34, true), look::kRedHeader));
  layout->addSpacing(40);
  auto* bilgi = new QGridLayout;
  // Each pair becomes a grid row, with the bold caption right-aligned in column 0 and the value in
  // column 1.
  const std::pair<const char*, const char*> lines[] = {
      {"Kullanıcı: ", "MEHMET KARA"},
      {"Firma: ", "KARA OTOMOTİV YEDEK PARÇA LTD. ŞTİ."},
      {"Temsilci: ", "ŞEBNEM ÖZTÜRK Telefonu: 0532 000 00 00 email: sebnem@zorvatoto.com.tr"},
  };
  for (int i = 0; i < 3; ++i) {
    auto* baslik = MakeLabel(lines[i].first, look::Tahoma(13, true));
    baslik->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bilgi->addWidget(baslik, i, 0);
    bilgi->addWidget(MakeLabel(lines[i].second, look::Tahoma(13)), i, 1);
  }
  // The stretch factor of 1 gives the information grid the header's spare width.
  layout->addLayout(bilgi, 1);
  auto* menu = new QToolButton;
  menu->setIcon(IconOfSymbol(Icon::Menu));
  menu->setIconSize(QSize(48, 48));
  menu->setFixedWidth(84);
  menu->setPopupMode(QToolButton::MenuButtonPopup);
  layout->addWidget(menu);
  return panel;
}

// The search bar: the box, its two buttons and a running busy animation.
QWidget* SearchBar(SceneWindow& window) {
  QWidget* panel = look::ColouredPanel(35, QColor(236, 238, 241));
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(6, 2, 6, 2);
  auto* icon = new QLabel;
  icon->setPixmap(SymbolPicture(Icon::Search, 24));
  layout->addWidget(icon);
  // A scene state, so the text outlives the line edit bound to it. The box shows "FREN" in upper
  // case.
  auto& araedit = window.State<EditState>("araedit");
  araedit.SetCasing(CharCase::Upper);
  araedit.SetText("FREN");
  auto* box = new QLineEdit;
  box->setFont(look::Tahoma(20));
  box->setFixedWidth(340);
  layout->addWidget(box);
  Bind(box, araedit);
  for (Icon buttonIcon : {Icon::Search, Icon::Clear}) {
    auto* button = new QToolButton;
    button->setIcon(IconOfSymbol(buttonIcon));
    button->setAutoRaise(true);
    layout->addWidget(button);
  }
  auto* musteritus = new QPushButton("Başka Cari Seç");
  musteritus->setMinimumWidth(130);
  layout->addWidget(musteritus);
  // Set visible so that the busy animation runs in the picture.
  auto& gifstokara = window.State<BusyAnimationState>("gifstokara");
  auto* animation = new BusyAnimation;
  layout->addWidget(animation);
  Bind(animation, gifstokara);
  gifstokara.SetVisible(true);
  layout->addStretch();
  return panel;
}

// Pages are named sayfa0 to sayfa9 in this order. For example, "sayfa4", which TabBarScene
// activates, is the fifth page, "12=Yeni Stoklar".
void AddPages(PageControlState& pages) {
  const std::pair<const char*, Icon> kPages[] = {
      {"48=Stok Listesi", Icon::StockList},        {"3=Sepet", Icon::Basket},
      {"Önceki Siparişler", Icon::PreviousOrders}, {"Cari Ekstre", Icon::AccountStatement},
      {"12=Yeni Stoklar", Icon::NewStock},         {"5=Kampanyalı", Icon::CampaignStock},
      {"2=Duyurular", Icon::Announcements},        {"1250,5=Bakiyeler", Icon::Balances},
      {"Sanal Pos", Icon::OnlinePayment},          {"İletişim", Icon::Contact},
  };
  int sira = 0;
  for (const auto& [baslik, icon] : kPages) pages.AddPage("sayfa" + std::to_string(sira++), baslik, icon);
}

// The table, view and page states are made before any widget, because the widgets bind to them.
// The scene's destructor then deletes the widgets before dropping the states. Focused row 2 is a
// campaign row, since 2 % 5 == 2.
std::unique_ptr<QWidget> SampleWindow(int widthPx, bool narrow) {
  auto window = std::make_unique<SceneWindow>();
  window->setWindowTitle("Zorvat Oto B2B Programı");
  window->resize(widthPx, 652);
  auto& stok = window->State<MemTable>();
  StockTable(stok, 48);
  auto& view = window->State<GridView>("cxGrid1DBTableView1");
  StockColumns(view, stok, narrow);
  view.SetDataSource(&stok);
  view.SetFocusedRow(2);
  auto& pages = window->State<PageControlState>("sPageControl1");
  AddPages(pages);

  auto* layout = new QVBoxLayout(window.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Baslik());
  layout->addWidget(SearchBar(*window));
  auto* control = new PageControl(pages);
  control->AddPage(new Grid(view));
  // Only the first page holds the grid. Each remaining page state gets an empty widget, so the
  // control has one widget per page.
  for (std::size_t i = 1; i < pages.PageCount(); ++i) control->AddPage(new QWidget);
  layout->addWidget(control, 1);
  layout->addWidget(new StateDescription);
  QWidget* alt = look::ColouredPanel(40, Qt::white);
  auto* bottomLayout = new QHBoxLayout(alt);
  bottomLayout->setContentsMargins(0, 0, 0, 0);
  auto* kayanyazi = new ScrollingText;
  kayanyazi->setFont(look::Arial(24));
  kayanyazi->HtmlItem(
      "<span style='color:#c41e24'><b>KAMPANYA:</b></span> Fren balatalarında <b>%15</b> indirim, "
      "siparişleriniz aynı gün kargoda!");
  // Starts the text scrolling.
  kayanyazi->Start();
  bottomLayout->addWidget(kayanyazi);
  layout->addWidget(alt);
  return window;
}

// A bare dialog with no scene around it and no parent. The records below pass kind 0 for the
// warning, 1 for the error, 2 for the information and 3 for the question.
std::unique_ptr<QWidget> Message(const std::string& text, int kind, MsgDlgButtons buttons, MsgDlgBtn first) {
  auto dialog = std::make_unique<MessageDialog>(PrepareMessageWindow(text, kind, buttons, first), nullptr);
  return dialog;
}

// Only the tab bar is shown, with the fifth page active, above a stretch in a 700 by 120 window.
std::unique_ptr<QWidget> TabBarScene() {
  auto window = std::make_unique<SceneWindow>();
  auto& pages = window->State<PageControlState>("sPageControl1");
  AddPages(pages);
  pages.SetActivePage("sayfa4");
  auto* layout = new QVBoxLayout(window.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new TabBar(pages));
  layout->addStretch();
  window->resize(700, 120);
  return window;
}

// The received-orders report: grouped by sales representative, some groups collapsed.
std::unique_ptr<QWidget> ReportScene() {
  // Eighteen orders, each from one of the three sellers, each with a money format on its amounts.
  auto window = std::make_unique<SceneWindow>();
  auto& siparis = window->State<MemTable>();
  siparis.DefineFields({{"SATICIADI", FieldType::String, 50},
                        {"TARIH", FieldType::Date},
                        {"IDNO", FieldType::Float},
                        {"CARIADI", FieldType::String, 100},
                        {"KARGO", FieldType::String, 50},
                        {"NETTUTAR", FieldType::Float},
                        {"TUTAR", FieldType::Float}});
  siparis.BeginRows(18);
  for (int i = 0; i < 18; ++i) {
    const double net = 450.0 + i * 1234.75;
    // i * 5 / 4 mixes the sellers across rows. For example, row 3 gives 15 / 4 = 3, which wraps to
    // the first seller, and row 4 gives 5, which wraps to the third.
    siparis.Fields(0).AppendText(Sec(kSellers, i * 5 / 4));
    siparis.Fields(1).AppendReal(45350 + i);
    siparis.Fields(2).AppendReal(7100 + i);
    siparis.Fields(3).AppendText(std::string(Sec(kMakes, i)) + " OTOMOTİV");
    siparis.Fields(4).AppendText(i % 2 ? "YURTİÇİ KARGO" : "ARAS KARGO");
    siparis.Fields(5).AppendReal(net);
    siparis.Fields(6).AppendReal(Yuvarla2(net * 1.2));
  }
  siparis.EndRows();
  for (const char* alan : {"IDNO", "NETTUTAR", "TUTAR"})
    siparis.FieldByName(alan).SetDisplayFormat(std::string(MoneyFormat));
  auto& view = window->State<GridView>();
  // Hidden, because the grid groups by this field below.
  GridColumn& satici = view.AddColumn("colSATICIADI", "SATICIADI");
  satici.visible = false;
  view.AddColumn("colTARIH", "TARIH").width = 110;
  view.AddColumn("colIDNO", "IDNO").width = 100;
  view.AddColumn("colCARIADI", "CARIADI").width = 260;
  view.AddColumn("colKARGO", "KARGO").width = 140;
  view.AddColumn("colNETTUTAR", "NETTUTAR").width = 120;
  view.AddColumn("colTUTAR", "TUTAR").width = 120;
  view.Options().showIndicator = true;
  view.Options().showFooter = true;
  view.Options().groupFootersAlwaysVisible = true;
  view.Options().rowHeight = 30;
  // The same two summaries appear in the footer and in every group: the sum of TUTAR under
  // colTUTAR and the count under colTARIH.
  const std::vector<SummaryItem> summary = {{SummaryKind::Sum, "TUTAR", "colTUTAR", ""},
                                            {SummaryKind::Count, "", "colTARIH", ""}};
  view.FooterSummaries() = summary;
  view.GroupSummaries() = summary;
  view.SetDataSource(&siparis);
  // Grouping needs the data source already set. Collapsing group 0 needs the groups that GroupBy
  // makes, so the three calls keep this order.
  view.GroupBy("SATICIADI");
  view.SetGroupExpanded(0, false);
  auto* layout = new QVBoxLayout(window.get());
  layout->addWidget(new Grid(view));
  window->resize(1000, 560);
  return window;
}

// A detail list: the dark header, averages in the footer, a filter set on a column.
std::unique_ptr<QWidget> DarkHeaderScene() {
  // Thirty stock rows with only six columns, and averages of the net and VAT prices in the footer.
  auto window = std::make_unique<SceneWindow>();
  auto& stok = window->State<MemTable>();
  StockTable(stok, 30);
  auto& view = window->State<GridView>();
  WithIcons(view, "colDURUM", "DURUM", "Durum", StatusIcons());
  view.AddColumn("colBARKOD", "BARKOD", "Barkod").width = 110;
  view.AddColumn("colADI", "ADI", "Açıklama").width = 220;
  view.AddColumn("colMARKA", "MARKA", "Marka").width = 120;
  view.AddColumn("colNETFIYAT", "NETFIYAT", "Net Birim Fiyat").width = 130;
  view.AddColumn("colKDVDAHIL", "KDVDAHIL", "KDV Dahil Tutar").width = 130;
  view.Options().header = HeaderLook::DarkGrey;
  view.Options().showFooter = true;
  view.FooterSummaries() = {{SummaryKind::Count, "", "colBARKOD", ""},
                            {SummaryKind::Average, "NETFIYAT", "colNETFIYAT", ""},
                            {SummaryKind::Average, "KDVDAHIL", "colKDVDAHIL", ""}};
  view.SetDataSource(&stok);
  // Keeps only the rows whose make index i % 6 is 0, 2 or 5, which is 15 of the 30 rows.
  view.SetFilter("colMARKA", {"ZORBAK", "AKSOY", "ÇINAR"});
  view.SortBy("colADI", true);
  auto* layout = new QVBoxLayout(window.get());
  layout->addWidget(new Grid(view));
  window->resize(800, 420);
  return window;
}

// The same sample window at two widths: 1350 wide, and 1100 wide with the narrow column layout.
const SceneRecord kSample("ornek_pencere", [] { return SampleWindow(1350, false); });
const SceneRecord kNarrow("ornek_pencere_dar", [] { return SampleWindow(1100, true); });
// A warning with a single OK button, which is also the first button.
const SceneRecord kWarning("mesaj_uyari",
                           [] { return Message("Lütfen en az 3 harf giriniz !", 0, {MsgDlgBtn::OK}, MsgDlgBtn::OK); });
const SceneRecord kError("mesaj_hata", [] {
  return Message("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!", 1, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
});
const SceneRecord kInformation("mesaj_bilgi", [] {
  return Message("Siparişiniz kaydedildi.\r\nSipariş numaranız: 7124", 2, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
});
// The question is the only dialog with two buttons, with Yes first.
const SceneRecord kQuestion("mesaj_soru", [] {
  return Message("Programdan Çıkmak İstiyor musunuz ?", 3, {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::Yes);
});
// The tab bar on its own, the grouped report and the dark-headed detail grid each get their own
// picture.
const SceneRecord kTabs("sekme_cubugu", TabBarScene);
const SceneRecord kReport("rapor_gruplari", ReportScene);
const SceneRecord kDark("koyu_baslikli_izgara", DarkHeaderScene);

}  // namespace
}  // namespace zorvat::display
