// The main window "Zorvat Oto B2B Programı": its start-up (session, login, frame by kind of
// user, the start-up batch), the fixed frame around the pages (header, search bar, page
// control, general menu) and the exit question. The pages' contents come with their own
// windows' logic.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/statement_page.h"
#include "account/web_pages.h"
#include "base/signal.h"
#include "basket/basket_page.h"
#include "catalogue/item_list_page.h"
#include "catalogue/stock_list.h"
#include "controls/controls.h"
#include "controls/grid_view.h"
#include "history/order_balances.h"
#include "history/previous_orders_page.h"
#include "info/announcements.h"
#include "info/start_information.h"
#include "net/connection.h"
#include "protocol/memtable.h"
#include "protocol/session_record.h"
#include "session/client_environment.h"

namespace zorvat {

// The application's title, on the taskbar and on the plain message box.
inline constexpr const char* kApplicationTitle = "Zorvat Oto B2B";

// What the start-up batch's steps work with: copies of the main connection and of the
// session record taken as the batch starts, so that its worker touches neither.
struct StartContext {
  std::unique_ptr<Connection> connection;
  std::unique_ptr<TSonucBilgisi> bilgi;
};
using StartStep = std::function<void(const StartContext& context)>;

class TForm1 : public FormState {
 public:
  explicit TForm1(ClientEnvironment environment);

  // Start-up: the machine's identity, the login (whose failure ends the process), the frame
  // by kind of user, then the start-up batch in the background. Returns once logged in.
  void FormCreate();
  // The login window; then the settings by kind. False when the process was ended.
  bool GirisYap();
  // Columns, pages and menu items by the user's kind; each rule on its own.
  void SetUpByUserKind();
  // The header's user, customer and sales representative lines from the session; safe on a
  // worker, which hands the work to the user-interface thread and waits.
  void AnaBilgiAl();
  // From the start of the start-up batch until its completion has run.
  bool StartUpRunning() const { return startUpRunning_; }
  // Completion of the start-up batch, on the user-interface thread: the opening
  // advertisements, when the server reported any.
  void AcilisReklamGoster();
  // Goes where an announcement or an advertisement leads: "#KAMPANYA#" to the campaign page,
  // "#YENİ#" to the new items, any other text into the search box and searched.
  void FollowTarget(const std::string& arama);
  // The exit question: Yes ends the process at once; any other answer refuses the close.
  bool FormCloseQuery();

  void G1Click();
  void N4Click();
  // "Mail Gönder": the mail form, on its own copy of the connection.
  void M1Click();
  void musteritusClick();
  // "Raporlar": the representatives' reports window, on its own copy of the connection.
  void R1Click();

  // A statement line's document in its modal window: the invoice with its lines and totals,
  // the collection with its entries and the card payment's receipt. After a failed
  // connection test (which has said so) the invoice window does not open and the collection
  // window opens empty, without "PDF Al"; a server error escapes to the caller's handler.
  void FaturaAyrintiGoster(std::int32_t idno);
  void TahsilatAyrintiGoster(std::int32_t idno);

  // The page "Bakiyeler": the balances window is built and loaded each time the page shows,
  // and embedded only once loaded, so an error leaves the page empty (the error escapes to
  // the caller's handler); it is freed when the page hides.
  void sTabbakiyelerShow();
  void sTabbakiyelerHide();

  // Steps of the start-up batch, run in order on one worker: the header, the scrolling text,
  // the three banners, the number of opening advertisements, the page counters. A step that
  // fails shows its error and the next one still runs.
  std::vector<StartStep> startSteps;

  Connection bagc;
  TSonucBilgisi sbilgi;
  int _acilisadet = 0;

  // Header.
  LabelState kullanicilbl{"kullanicilbl"};
  LabelState cariadilbl{"cariadilbl"};
  LabelState saticilbl{"saticilbl"};
  PopupMenuState Genelmenu{"Genelmenu"};
  GifAnimatorState RxGIFAnimator1{"RxGIFAnimator1"};
  // The top banner strip, under the header.
  GifAnimatorState RxGIFAnimator2{"RxGIFAnimator2"};
  // Search bar.
  EditState araedit{"araedit"};
  ButtonState SpeedButton2{"SpeedButton2"};
  ButtonState SpeedButton1{"SpeedButton1"};
  ButtonState musteritus{"musteritus"};
  BusyAnimationState gifstokara{"gifstokara"};
  BusyAnimationState gifyeniler{"gifyeniler"};
  BusyAnimationState gifkampanyali{"gifkampanyali"};
  BusyAnimationState gifduyuru{"gifduyuru"};
  BusyAnimationState gifoncekiler{"gifoncekiler"};
  BusyAnimationState gifsepet{"gifsepet"};
  BusyAnimationState gifekstre{"gifekstre"};
  // Pages and the lists whose columns depend on the kind of user.
  PageControlState sPageControl1{"sPageControl1"};
  StockListPage stockList{{bagc, sbilgi, araedit, gifstokara, sPageControl1}};
  BasketPage basketPage{{bagc, sbilgi, araedit, gifsepet, sPageControl1}};
  PreviousOrdersPage previousOrders{{bagc, sbilgi, gifoncekiler}};
  StatementPage statement{{bagc, sbilgi, gifekstre}};
  ItemListPage newItems{ItemList::NewItems, {bagc, sbilgi, sPageControl1}, gifyeniler};
  ItemListPage campaignItems{ItemList::CampaignItems, {bagc, sbilgi, sPageControl1}, gifkampanyali};
  AnnouncementsPage announcements{{bagc, gifduyuru}};
  // "Sanal Pos", "İletişim" and "Web Sitesi".
  DealerWebPages webPages{{bagc, sbilgi, sPageControl1, araedit, environment_.web}};
  std::unique_ptr<Tbakiyesiparisler> benimbakiyesiparisler;
  // The embedded balances window came or went.
  Signal<> BalancesPageChanged;
  // The bottom strip: the bottom banner scrolling above the scrolling text.
  PanelState Panel5{"Panel5", kBottomStripHeight};
  MarqueeState RealTimeMarquee1{"RealTimeMarquee1", 0};
  MarqueeState kayanyazi{"kayanyazi", kBottomStripHeight};

 private:
  void BuildMenu();
  void BuildPages();
  void BuildSearchBar();
  void BuildStartSteps();
  void StartStartupBatch();
  // "Başka Cari Seç": the customer selection, then the header, the basket and an empty
  // stock list for the new customer.
  void CariSecimAc();
  void SifreIstegiAc();

  ClientEnvironment environment_;
  bool startUpRunning_ = false;
};

}  // namespace zorvat
