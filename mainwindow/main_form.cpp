/*
 * Builds and runs the main window. The constructor wires the menu, the pages, the search bar and
 * the list of start-up steps. FormCreate then sets the connection's host and port and runs the
 * login, and only after a successful login does it start the start-up batch and load the vehicles.
 * Page, menu and search events go through RunHandler to the page objects, which all share the
 * connection bagc and the session record sbilgi. The batch runs its steps on a worker against
 * copies of both, and its completion shows the opening advertisements. The user's kind, read after
 * the login, shows or hides grid columns, a page and the reports item.
 */
#include "mainwindow/main_form.h"

#include <optional>

#include "account/customer_selection.h"
#include "account/reports_window.h"
#include "base/text.h"
#include "controls/tab_caption.h"
#include "history/all_orders.h"
#include "history/collection_detail.h"
#include "history/invoice_detail.h"
#include "info/mail_form.h"
#include "info/opening_ads.h"
#include "net/addresses.h"
#include "services/async.h"
#include "services/message.h"
#include "services/services.h"
#include "session/login_form.h"
#include "session/password_request.h"

namespace zorvat {

namespace {

// These accessors each pick one grid view out of a form, so the column tables below can name a
// view as a plain function pointer.
GridView& StockGrid(TForm1& f) { return f.stockList.cxGrid1DBTableView1; }
GridView& BasketGrid(TForm1& f) { return f.basketPage.cxGridDBTableView1; }
GridView& NewItemsGrid(TForm1& f) { return f.newItems.view; }
GridView& CampaignGrid(TForm1& f) { return f.campaignItems.view; }

// Pairs a grid accessor with a column name; ShowColumn resolves both against the form it is given.
struct ColumnNameOf {
  GridView& (*view)(TForm1&);
  const char* name;
};

// What sales representatives see beyond customers: remaining and ordered quantities.
const ColumnNameOf kRepresentativeColumns[] = {
    {StockGrid, "cxGrid1DBTableView1KALAN"},
    {CampaignGrid, "cxGridDBColumnKALAN"},
    {BasketGrid, "cxGridDBTableView1KALAN"},
    {NewItemsGrid, "cxGridDBColumn19"},
    {StockGrid, "cxGrid1DBTableView1ALINANSIPARIS"},
    {StockGrid, "cxGrid1DBTableView1VERILENSIPARIS"},
    {NewItemsGrid, "cxGridDBColumn22"},
    {NewItemsGrid, "cxGridDBColumn23"},
    {CampaignGrid, "cxGridDBColumn49"},
    {CampaignGrid, "cxGridDBColumn50"},
};

// The campaign columns that a customer without campaigns (kind 4) does not see.
const ColumnNameOf kCampaignColumns[] = {
    {StockGrid, "cxGrid1DBTableView1KAMPFIYAT"},
    {StockGrid, "cxGrid1DBTableView1K"},
    {NewItemsGrid, "cxGridDBTableView5K"},
    {NewItemsGrid, "cxGridDBTableView5KAMPFIYAT"},
};

struct PageDefinition {
  const char* name;
  const char* baslik;
  Icon picture;
};

// The pages are added in this order by BuildPages. Their names are the keys that OnShow, OnHide,
// SetActivePage and SetTabVisible use.
const PageDefinition kPages[] = {
    {"sstoklistesi", "Stok Listesi", Icon::StockList},
    {"ssepet", "Sepet", Icon::Basket},
    {"sonceki", "Önceki Siparişler", Icon::PreviousOrders},
    {"sccariekstre", "Cari Ekstre", Icon::AccountStatement},
    {"syeniler", "Yeni Stoklar", Icon::NewStock},
    {"skampanyali", "Kampanyalı Stoklar", Icon::CampaignStock},
    {"sTabSheetduyuru", "Duyurular", Icon::Announcements},
    {"sTabbakiyeler", "Bakiyeler", Icon::Balances},
    {"ss", "Sanal Pos", Icon::OnlinePayment},
    {"TabSheet1", "İletişim", Icon::Contact},
};

// "Visible" for a column means shown and offered in the column chooser.
void ShowColumn(TForm1& form, const ColumnNameOf& column, bool visible) {
  GridView& view = column.view(form);
  GridColumn& gridColumn = view.Column(column.name);
  // Both flags take the same value, so a column hidden here is also left out of the column
  // chooser.
  gridColumn.visible = visible;
  gridColumn.offered = visible;
  view.ColumnsChanged();
}

}  // namespace

TForm1::TForm1(ClientEnvironment environment) : environment_(std::move(environment)) {
  SetCaption("Zorvat Oto B2B Programı");
  araedit.SetCasing(CharCase::Upper);
  SpeedButton2.SetHint("Ara");
  SpeedButton1.SetHint("Temizle");
  musteritus.SetCaption("Başka Cari Seç");
  // Starts hidden; SetUpByUserKind shows it only for sales representatives.
  musteritus.SetVisible(false);
  musteritus.OnClick = [this] { musteritusClick(); };
  BuildMenu();
  BuildPages();
  BuildSearchBar();
  BuildStartSteps();
  RealTimeMarquee1.SetVisible(false);
  araedit.SetFocus();
}

void TForm1::BuildMenu() {
  Genelmenu.Add("M1", "Mail Gönder", [this] { M1Click(); });
  Genelmenu.AddSeparator();
  Genelmenu.Add("N4", "Şifre Değiştirme İsteği", [this] { N4Click(); });
  Genelmenu.AddSeparator();
  Genelmenu.Add("WebSitesi1", environment_.web.productSite,
                [this] { RunHandler([this] { webPages.WebSitesi1Click(); }); });
  Genelmenu.AddSeparator();
  Genelmenu.Add("G1", "Çıkış", [this] { G1Click(); });
  Genelmenu.AddSeparator();
  // Reports start hidden. SetUpByUserKind shows them for sales representatives, and its later
  // rules for kinds 3 and 4 can hide them again.
  Genelmenu.Add("R1", "Raporlar", [this] { R1Click(); }).visible = false;
  // The order pad comes after the menu's own items, which keep their places.
  Genelmenu.AddSeparator();
  Genelmenu.Add("HizliSiparis1", "Hızlı Sipariş", [this] { RunHandler([this] { basketPage.HizliSiparisClick(); }); });
}

void TForm1::BuildPages() {
  // Every page is added before any handler is attached, and the stock list is the first active
  // page.
  for (const PageDefinition& page : kPages) sPageControl1.AddPage(page.name, page.baslik, page.picture);
  sPageControl1.SetActivePage("sstoklistesi");
  sPageControl1.OnShow("ssepet", [this] { RunHandler([this] { basketPage.ssepetShow(); }); });
  sPageControl1.OnShow("sonceki", [this] { RunHandler([this] { previousOrders.soncekiShow(); }); });
  previousOrders.OpenAllOrders = [this](std::int32_t stokno) { TumSiparislerGoster(bagc, sbilgi, stokno); };
  previousOrders.OpenBalances = [this] { BakiyeSiparisleriGoster(bagc, sbilgi, BalancesUse::Modal); };
  previousOrders.BasketChanged = [this] { basketPage.SepetiYenile(); };
  sPageControl1.OnShow("sccariekstre", [this] { RunHandler([this] { statement.sccariekstreShow(); }); });
  statement.OpenInvoice = [this](std::int32_t idno) { FaturaAyrintiGoster(idno); };
  statement.OpenCollection = [this](std::int32_t idno) { TahsilatAyrintiGoster(idno); };
  // The statement's Today is replaced only when the environment supplies a clock; otherwise it
  // keeps its own.
  if (environment_.now) statement.Today = environment_.now;
  statement.RememberChartIn(environment_.settingsFile);
  sPageControl1.OnShow("syeniler", [this] { RunHandler([this] { newItems.Show(); }); });
  sPageControl1.OnShow("skampanyali", [this] { RunHandler([this] { campaignItems.Show(); }); });
  sPageControl1.OnShow("sTabSheetduyuru", [this] { RunHandler([this] { announcements.sTabSheetduyuruShow(); }); });
  announcements.FollowTarget = [this](const std::string& arama) { FollowTarget(arama); };
  sPageControl1.OnShow("sTabbakiyeler", [this] { RunHandler([this] { sTabbakiyelerShow(); }); });
  // Only the balances page has a hide handler, because its window is rebuilt on each show and
  // freed on each hide.
  sPageControl1.OnHide("sTabbakiyeler", [this] { sTabbakiyelerHide(); });
  sPageControl1.OnShow("ss", [this] { RunHandler([this] { webPages.ssShow(); }); });
  sPageControl1.OnShow("TabSheet1", [this] { RunHandler([this] { webPages.TabSheet1Show(); }); });
}

void TForm1::sTabbakiyelerShow() {
  // Any window left from an earlier show is released first, with its signal, so two windows are
  // never embedded at once.
  sTabbakiyelerHide();
  // The window is stored, and the signal raised, only after BakiyeAlalim returns. If loading
  // throws, this local pointer frees the window and the page stays empty.
  auto window = std::make_unique<Tbakiyesiparisler>(bagc, sbilgi, BalancesUse::Page);
  window->Button1.SetVisible(false);
  window->BakiyeAlalim();
  benimbakiyesiparisler = std::move(window);
  BalancesPageChanged.Emit();
}

// The page lets go of the window's widgets before the window goes.
void TForm1::sTabbakiyelerHide() {
  if (!benimbakiyesiparisler) return;
  // Moving into a local keeps the window alive until the function ends. The signal therefore fires
  // while benimbakiyesiparisler is already null but the widgets still exist.
  const std::unique_ptr<Tbakiyesiparisler> gone = std::move(benimbakiyesiparisler);
  BalancesPageChanged.Emit();
}

// The search box and its buttons serve the stock list; a part chosen there goes to the basket.
void TForm1::BuildSearchBar() {
  // The key is captured by reference, so any change the stock list makes to it reaches the
  // caller's variable.
  araedit.OnKeyPress = [this](char32_t& key) { RunHandler([this, &key] { stockList.araeditKeyPress(key); }); };
  SpeedButton2.OnClick = [this] { RunHandler([this] { stockList.SpeedButton2Click(); }); };
  SpeedButton1.OnClick = [this] { RunHandler([this] { stockList.SpeedButton1Click(); }); };
  // The three lists share one handler; each passes its own table and BasketSource kind along with
  // the stock number.
  const auto takeToBasket = [this](const MemTable& source, BasketSource kind, std::int32_t stokno) {
    basketPage.OpenFromList(source, kind, stokno);
  };
  stockList.TakeToBasket = takeToBasket;
  newItems.TakeToBasket = takeToBasket;
  campaignItems.TakeToBasket = takeToBasket;
  stockList.ShowOrders = [this](std::int32_t stokno) { TumSiparislerGoster(bagc, sbilgi, stokno); };
  stockList.vehicle.RememberIn(environment_.settingsFile);
}

void TForm1::FormCreate() {
  // Cleared before the batch can write it, so AcilisReklamGoster sees zero when the counting step
  // fails.
  _acilisadet = 0;
  WriteMachineIdentity(sbilgi, *environment_.machine);
  // The host is read from the address profile as it stands at this moment, before the login window
  // opens on bagc.
  bagc.Params().HostName = SunucuAdresi();
  bagc.Params().Port = environment_.serverPort;
  // When the login ends the process, neither the batch nor the vehicle list is started.
  if (!GirisYap()) return;
  StartStartupBatch();
  stockList.LoadVehicles();
}

bool TForm1::GirisYap() {
  {
    // The enclosing block destroys the login window before the session is checked and the frame is
    // set up.
    Tgirisform girisform(bagc, sbilgi, environment_);
    if (TheDialogs().ShowWindow(girisform) != mrOk) {
      Terminate();
      return false;
    }
  }
  // A login window that answered OK but left a Disip that is blank after trimming also ends the
  // process.
  if (Trim(sbilgi.Disip()).empty()) {
    Terminate();
    return false;
  }
  SetUpByUserKind();
  return true;
}

void TForm1::SetUpByUserKind() {
  const int kind = sbilgi.MusteriTipi();
  // The three tests are independent and run in order, so a later match overrides R1. For example,
  // a representative kind equal to 3 would end with musteritus shown but R1 hidden.
  if (IsSalesRepresentative(kind)) {
    musteritus.SetVisible(true);
    for (const ColumnNameOf& column : kRepresentativeColumns) ShowColumn(*this, column, true);
    Genelmenu.Item("R1").visible = true;
  }
  if (kind == 3) {
    ShowColumn(*this, {BasketGrid, "cxGridDBTableView1DURUM"}, false);
    Genelmenu.Item("R1").visible = false;
  }
  if (kind == 4) {
    sPageControl1.SetTabVisible("skampanyali", false);
    for (const ColumnNameOf& column : kCampaignColumns) ShowColumn(*this, column, false);
    Genelmenu.Item("R1").visible = false;
  }
}

// The advertisement count is written by the worker and read by the completion, which runs
// after the last step.
void TForm1::BuildStartSteps() {
  // Except for the header step and the counting step, the steps capture only this frame and not
  // the form itself.
  const StartInformationFrame frame{sPageControl1, kayanyazi, RxGIFAnimator1, RxGIFAnimator2, Panel5, RealTimeMarquee1};
  startSteps = {
      [this](const StartContext&) { AnaBilgiAl(); },
      [frame](const StartContext& context) { KayanYaziAl(*context.connection, frame); },
      [frame](const StartContext& context) { BannerREsimAl(*context.connection, frame); },
      [frame](const StartContext& context) { BannerREsimAlUst(*context.connection, frame); },
      [frame](const StartContext& context) { BannerREsimAlAlt(*context.connection, frame); },
      [this, frame](const StartContext& context) { _acilisadet = AcilisReklamAdetAl(*context.connection, frame); },
      [frame](const StartContext& context) { BalonYaz(*context.connection, *context.bilgi, frame); },
  };
}

// A step that fails shows its error, as the application shows any error, and the next step
// still runs: one counter that cannot be read leaves no banner unloaded.
void TForm1::StartStartupBatch() {
  // Set before the worker starts and cleared only in the completion, after the advertisements, so
  // StartUpRunning stays true for the whole batch.
  startUpRunning_ = true;
  // Clone and FreshCopy run here on the user-interface thread. The worker uses only these copies,
  // through the shared context that the lambda keeps alive.
  auto context = std::make_shared<StartContext>(StartContext{bagc.Clone(), FreshCopy(sbilgi)});
  // The step list is copied into the lambda, so later changes to startSteps do not touch a running
  // batch.
  Async([steps = startSteps, context] {
    for (const StartStep& step : steps) {
      try {
        step(*context);
      } catch (...) {
        // The worker waits until the error has been shown before it runs the next step, so
        // messages appear one at a time and in step order.
        TheDispatcher().RunOnUiAndWait([error = std::current_exception()] { ShowDefaultError(error); });
      }
    }
  })->Await([this] {
    // Runs after every step, whether the steps failed or not.
    AcilisReklamGoster();
    startUpRunning_ = false;
  });
}

void TForm1::AnaBilgiAl() {
  TheDispatcher().RunOnUiAndWait([this] {
    kullanicilbl.SetCaption(sbilgi.ADI());
    cariadilbl.SetCaption(sbilgi.CariAdi());
    saticilbl.SetCaption(sbilgi.SaticiAdi() + " Telefonu: " + sbilgi.SaticiTelefon() +
                         " email: " + sbilgi.SaticiMail());
  });
}

// The window is gone before its target is followed: a search then runs with nothing of it.
void TForm1::AcilisReklamGoster() {
  if (_acilisadet == 0) return;
  std::string arama;
  {
    Tacilisreklam window;
    window.Ac(bagc, sbilgi);
    // Any answer but OK leaves the target unfollowed.
    if (TheDialogs().ShowWindow(window) != mrOk) return;
    arama = window.Arama();
  }
  FollowTarget(arama);
}

void TForm1::FollowTarget(const std::string& arama) {
  // The comparison is exact, so any other spelling is treated as search text.
  if (arama == "#KAMPANYA#") {
    sPageControl1.SetActivePage("skampanyali");
  } else if (arama == "#YENİ#") {
    sPageControl1.SetActivePage("syeniler");
  } else {
    araedit.SetText(arama);
    // Called directly rather than through RunHandler, so its errors reach this function's caller.
    stockList.SpeedButton2Click();
  }
}

bool TForm1::FormCloseQuery() {
  // Any answer but Yes refuses the close and leaves the process running.
  if (MesajGoster("Programdan Çıkmak İstiyor musunuz ?", kQuestion, {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::Yes) !=
      mrYes) {
    return false;
  }
  Terminate();
  return true;
}

// Closing the main window always asks first, and Yes ends the process: asking is closing.
void TForm1::G1Click() { FormCloseQuery(); }

void TForm1::N4Click() {
  RunHandler([this] { SifreIstegiAc(); });
}

void TForm1::M1Click() {
  RunHandler([this] {
    Tmailform window(bagc, sbilgi, *environment_.machine);
    TheDialogs().ShowWindow(window);
  });
}

void TForm1::musteritusClick() {
  RunHandler([this] { CariSecimAc(); });
}

void TForm1::R1Click() {
  RunHandler([this] {
    // The clock is read once, so the reports window gets the time of the click.
    Traporform window(bagc, sbilgi, environment_.now());
    TheDialogs().ShowWindow(window);
  });
}

// The totals are fetched only for lines that came: one failed test, one message.
void TForm1::FaturaAyrintiGoster(std::int32_t idno) {
  Tayrinti_fatura window;
  // The || short-circuits: FaturaAltAl runs only when the lines came, and a failure means no
  // window is shown.
  if (!FaturaSatirlariAl(bagc, sbilgi, window.fatura, idno) || !FaturaAltAl(bagc, window.alt, idno)) return;
  window.EnIyile();
  TheDialogs().ShowWindow(window);
}

// A failed connection test has said so; the window still opens, with no entries and,
// without a card payment to print, no "PDF Al".
void TForm1::TahsilatAyrintiGoster(std::int32_t idno) {
  Tayrinti_tahsilat window(bagc, environment_.documentsFolder);
  // value_or turns a missing collection into 0, which SetCardPayment then receives.
  const std::int32_t sirano = TahsilatAl(bagc, window.TAH, idno).value_or(0);
  window.EnIyile();
  window.SetCardPayment(sirano);
  TheDialogs().ShowWindow(window);
}

void TForm1::SifreIstegiAc() {
  Tkullanicikayit window(sbilgi, bagc, *environment_.machine);
  TheDialogs().ShowWindow(window);
}

void TForm1::CariSecimAc() {
  // The namespace-qualified call reaches the free function and not this member of the same name,
  // which would call itself.
  zorvat::CariSecimAc(bagc, sbilgi, ReportsOf(environment_));
  // After the selection, the header, the basket and the stock list are refreshed in that order for
  // the customer now in sbilgi.
  AnaBilgiAl();
  basketPage.SepetiYenile();
  stockList.CustomerChanged();
}

}  // namespace zorvat
