// The main window's start-up and frame: the login through the real login window against
// the reference server, the frame by kind of user, the start-up batch, the customer change
// of the sales representatives, the general menu and the exit question.
#include "mainwindow/main_form.h"

#include <atomic>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/customer_selection.h"
#include "info/opening_ads.h"
#include "session/login_form.h"
#include "session/password_request.h"
#include "tests/support/session_fixture.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The user of the scripted windows: logs in with the name and password, and in the
// customer selection takes the customer on the given row.
class User {
 public:
  // Constructing a User installs its hook on the fixture, so a User built later replaces the
  // earlier one's answers.
  User(test::SessionFixture& f, std::string name, std::size_t customerIndex = 0)
      : f_(f), name_(std::move(name)), customerIndex_(customerIndex) {
    f_.services.dialogs.onWindow = [this](FormState& form) { return Greet(form); };
  }

  std::vector<std::string> openedWindows;

 private:
  // The caption is recorded before anything else, so every window shows up in openedWindows.
  int Greet(FormState& form) {
    openedWindows.push_back(form.Caption());
    if (auto* login = dynamic_cast<Tgirisform*>(&form)) {
      login->adi.Type(name_);
      login->sifre.Type("1234\r");
      // The wait ends when the login has a result or its button is enabled again after a failed
      // attempt.
      f_.Wait([&] { return login->ModalResult() != 0 || login->Button1.Enabled(); });
    } else if (auto* reklam = dynamic_cast<Tacilisreklam*>(&form)) {
      // Its load ends before the window closes: none outlives the test.
      f_.Wait([&] { return !reklam->Loading(); });
    } else if (auto* seccari = dynamic_cast<Tseccari*>(&form)) {
      seccari->sBitBtn2.Click();
      seccari->cxGrid1DBTableView1.SetFocusedRow(customerIndex_);
      seccari->Button1.Click();
    }
    // A login that succeeded or a confirmed selection passes its own result through. Anything
    // without a result is cancelled, and a cancelled login ends the program.
    return form.ModalResult() != 0 ? form.ModalResult() : mrCancel;
  }

  test::SessionFixture& f_;
  std::string name_;
  std::size_t customerIndex_;
};

class MainFormTest : public testing::Test {
 protected:
  // The computer id selects the fixture's machine, and f is built before form uses its
  // environment.
  explicit MainFormTest(std::string computerId = "DEMO-AHMET") : f(std::move(computerId)), form(f.Environment()) {}

  // FormCreate, then the whole start-up batch.
  void Start() {
    form.FormCreate();
    ASSERT_TRUE(f.Wait([&] { return !form.StartUpRunning(); }));
  }

  test::SessionFixture f;
  TForm1 form;
};

TEST_F(MainFormTest, TheFrameTheWindowStartsWith) {
  EXPECT_EQ(form.Caption(), "Zorvat Oto B2B Programı");
  std::vector<std::string> pages;
  // These are the pages' captions before any counter has been put in front of them.
  for (std::size_t i = 0; i < form.sPageControl1.PageCount(); ++i) pages.push_back(form.sPageControl1.Page(i).caption);
  EXPECT_THAT(pages, ElementsAre("Stok Listesi", "Sepet", "Önceki Siparişler", "Cari Ekstre", "Yeni Stoklar",
                                 "Kampanyalı Stoklar", "Duyurular", "Bakiyeler", "Sanal Pos", "İletişim"));
  EXPECT_EQ(form.sPageControl1.ActivePageName(), "sstoklistesi");
  EXPECT_TRUE(form.araedit.Focused());
  EXPECT_EQ(form.araedit.Casing(), CharCase::Upper);
  EXPECT_EQ(form.SpeedButton2.Hint(), "Ara");
  EXPECT_EQ(form.SpeedButton1.Hint(), "Temizle");
  EXPECT_EQ(form.musteritus.Caption(), "Başka Cari Seç");
  EXPECT_FALSE(form.musteritus.Visible());
  // None of the busy animations runs before the start-up.
  for (const BusyAnimationState* gif : {&form.gifstokara, &form.gifyeniler, &form.gifkampanyali, &form.gifduyuru,
                                        &form.gifoncekiler, &form.gifsepet, &form.gifekstre}) {
    EXPECT_FALSE(gif->Visible());
  }

  std::vector<std::string> menu;
  for (const MenuItemState& entry : form.Genelmenu.Items()) menu.push_back(entry.caption);
  const std::string site = f.Environment().web.productSite;
  EXPECT_THAT(menu,
              ElementsAre("Mail Gönder", "-", "Şifre Değiştirme İsteği", "-", site, "-", "Çıkış", "-", "Raporlar", "-",
                          "Hızlı Sipariş"));
  // The "Raporlar" entry R1 is hidden until a kind of user that may see it is set.
  EXPECT_FALSE(form.Genelmenu.Item("R1").visible);
  // "Mail Gönder" opens its window and shows nothing else.
  form.Genelmenu.Choose("M1");
  EXPECT_EQ(f.services.dialogs.windowsShown, 1);
  EXPECT_THAT(f.services.dialogs.shownDialogs, IsEmpty());
  form.Genelmenu.Choose("WebSitesi1");
  // The site entry opens the product site's root over http.
  EXPECT_THAT(f.services.shell.opened, ElementsAre("http://" + site + "/"));
}

// What the frame shows of the rules by kind.
struct Frame {
  // Whether "Başka Cari Seç" is visible.
  bool otherCustomer;
  // Whether the "Raporlar" menu entry is visible.
  bool reports;
  // Whether the campaign page's tab is visible.
  bool campaignPage;
  // Whether the basket's DURUM column is shown.
  bool basketState;
  // Whether the remaining-quantity columns, led by the stock list's KALAN, are shown.
  bool remaining;
  // Whether the campaign price columns, led by the stock list's KAMPFIYAT, are shown.
  bool campaignColumns;

  // The defaulted equality compares all six flags so EXPECT_EQ can compare whole frames.
  bool operator==(const Frame&) const = default;
};

// gtest finds this printer by argument-dependent lookup and uses it to print a failing Frame.
void PrintTo(const Frame& c, std::ostream* os) {
  *os << "{başka cari " << c.otherCustomer << ", raporlar " << c.reports << ", kampanya sayfası " << c.campaignPage
      << ", sepet durumu " << c.basketState << ", kalan " << c.remaining << ", kampanya sütunları " << c.campaignColumns
      << "}";
}

bool Shown(GridView& view, const char* column) {
  const GridColumn& gridColumn = view.Column(column);
  // A column that is shown must also be offered in the column chooser, and the other way round.
  EXPECT_EQ(gridColumn.visible, gridColumn.offered) << column << ": shown means offered in the chooser";
  return gridColumn.visible;
}

Frame ReadFrame(TForm1& form) {
  // The stock list's KALAN column decides remaining, and each listed column must follow it.
  const bool remaining = Shown(form.stockList.cxGrid1DBTableView1, "cxGrid1DBTableView1KALAN");
  for (auto [view, column] :
       {std::pair{&form.stockList.cxGrid1DBTableView1, "cxGrid1DBTableView1ALINANSIPARIS"},
        std::pair{&form.stockList.cxGrid1DBTableView1, "cxGrid1DBTableView1VERILENSIPARIS"},
        std::pair{&form.campaignItems.view, "cxGridDBColumnKALAN"},
        std::pair{&form.campaignItems.view, "cxGridDBColumn49"},
        std::pair{&form.campaignItems.view, "cxGridDBColumn50"},
        std::pair{&form.basketPage.cxGridDBTableView1, "cxGridDBTableView1KALAN"},
        std::pair{&form.newItems.view, "cxGridDBColumn19"}, std::pair{&form.newItems.view, "cxGridDBColumn22"},
        std::pair{&form.newItems.view, "cxGridDBColumn23"}}) {
    EXPECT_EQ(Shown(*view, column), remaining) << column;
  }
  // The stock list's KAMPFIYAT column decides the campaign columns, and each listed column must
  // follow it.
  const bool campaign = Shown(form.stockList.cxGrid1DBTableView1, "cxGrid1DBTableView1KAMPFIYAT");
  for (auto [view, column] : {std::pair{&form.stockList.cxGrid1DBTableView1, "cxGrid1DBTableView1K"},
                              std::pair{&form.newItems.view, "cxGridDBTableView5K"},
                              std::pair{&form.newItems.view, "cxGridDBTableView5KAMPFIYAT"}}) {
    EXPECT_EQ(Shown(*view, column), campaign) << column;
  }
  const auto& pages = form.sPageControl1;
  return {form.musteritus.Visible(),
          form.Genelmenu.Item("R1").visible,
          pages.Page(pages.IndexOf("skampanyali")).tabVisible,
          Shown(form.basketPage.cxGridDBTableView1, "cxGridDBTableView1DURUM"),
          remaining,
          campaign};
}

TEST_F(MainFormTest, TheFrameByKindOfUser) {
  // This is the frame before SetUpByUserKind has run.
  const Frame startFrame{false, false, true, true, false, true};
  EXPECT_EQ(ReadFrame(form), startFrame);
  // Kinds 1 and 2 show everything. Kind 3 hides the basket state and the remaining columns. Kind 4
  // hides the campaign page and the campaign columns. Kinds 0 and 7 leave the starting frame.
  const std::pair<int, Frame> kStates[] = {
      {0, startFrame},
      {1, {true, true, true, true, true, true}},
      {2, {true, true, true, true, true, true}},
      {3, {false, false, true, false, false, true}},
      {4, {false, false, false, true, false, false}},
      {7, startFrame},
  };
  for (const auto& [kind, expected] : kStates) {
    // A fresh window for each kind keeps one kind's settings from carrying over into the next
    // check.
    TForm1 fresh(f.Environment());
    fresh.sbilgi.SetMusteriTipi(kind);
    fresh.SetUpByUserKind();
    EXPECT_EQ(ReadFrame(fresh), expected) << "kind " << kind;
  }
}

TEST_F(MainFormTest, ACustomerLogsInAndTheStartUpBatchFillsTheHeader) {
  User user(f, "AHMET");
  Start();
  EXPECT_THAT(user.openedWindows, ElementsAre("Giriş", "Açılış Reklamları"));
  EXPECT_EQ(form.kullanicilbl.Caption(), "AHMET");
  EXPECT_EQ(form.cariadilbl.Caption(), "YILDIZ OTO YEDEK PARÇA LTD. ŞTİ.");
  EXPECT_EQ(form.saticilbl.Caption(), "Murat Kaya Telefonu: 0532 411 27 35 email: murat.kaya@zorvatoto.com.tr");
  // After the login, the main connection uses the fixture server's port.
  EXPECT_EQ(form.bagc.Params().Port, std::to_string(f.server.Port()));
  EXPECT_EQ(form.sbilgi.BilgiSayarAdi(), "MUHASEBE-PC");
  EXPECT_FALSE(form.musteritus.Visible());
  EXPECT_EQ(f.services.exitRequests, 0);
  EXPECT_THAT(f.services.dialogs.shownDialogs, IsEmpty());
}

TEST_F(MainFormTest, ACancelledLoginEndsTheProgramBeforeTheFrameIsSet) {
  f.services.dialogs.onWindow = [](FormState&) { return mrCancel; };
  form.FormCreate();
  // A cancelled login asks to exit exactly once.
  EXPECT_EQ(f.services.exitRequests, 1);
  // Pending UI events are processed so that a start-up batch queued by mistake would have run and
  // changed the caption.
  f.services.dispatcher.ProcessUiEvents();
  EXPECT_EQ(form.kullanicilbl.Caption(), "") << "no start-up batch";
}

TEST_F(MainFormTest, AStepThatFailsShowsItsErrorAndTheNextStepStillRuns) {
  User user(f, "AHMET");
  std::atomic<bool> nextRan = false;
  // A throwing step becomes the second step and a marker step is appended at the end. The error
  // must be shown and the later steps must still run.
  form.startSteps.insert(form.startSteps.begin() + 1,
                         [](const StartContext&) { throw std::runtime_error("Banner okunamadı"); });
  form.startSteps.push_back([&](const StartContext&) { nextRan = true; });
  Start();
  EXPECT_TRUE(nextRan);
  EXPECT_THAT(f.services.dialogs.plainMessages, ElementsAre("Banner okunamadı"));
}

TEST_F(MainFormTest, TheExitQuestionEndsOnlyOnYes) {
  // The exit count accumulates across the loop, so the replies are ordered with Yes last. Only the
  // final round may raise it to 1.
  for (int reply : {mrNo, mrCancel, mrYes}) {
    f.services.dialogs.shownDialogs.clear();
    // Each round queues one answer, taken by the single question that menu entry G1 shows.
    f.services.dialogs.answers = {reply};
    form.Genelmenu.Choose("G1");
    ASSERT_EQ(f.services.dialogs.shownDialogs.size(), 1u);
    const MessageWindow& question = f.services.dialogs.shownDialogs[0];
    EXPECT_EQ(question.text, "Programdan Çıkmak İstiyor musunuz ?");
    EXPECT_EQ(question.baslik, "Soru");
    EXPECT_EQ(question.tabOrder.front(), MsgDlgBtn::Yes);
    EXPECT_EQ(question.focus, MsgDlgBtn::Yes);
    EXPECT_EQ(f.services.exitRequests, reply == mrYes ? 1 : 0) << reply;
  }
  f.services.dialogs.answers = {mrNo};
  // With the question answered No, FormCloseQuery refuses the close.
  EXPECT_FALSE(form.FormCloseQuery()) << "the close is refused";
}

TEST_F(MainFormTest, ThePasswordRequestWindowOpensFromTheMenu) {
  User user(f, "AHMET");
  Start();
  std::string identity;
  f.services.dialogs.onWindow = [&](FormState& window) {
    // The password request window shows this computer's id.
    identity = dynamic_cast<Tkullanicikayit&>(window).lblid.Caption();
    return mrCancel;
  };
  form.Genelmenu.Choose("N4");
  EXPECT_EQ(identity, "Bilgisayar ID: DEMO-AHMET");
}

class RepresentativeMainFormTest : public MainFormTest {
 protected:
  RepresentativeMainFormTest() : MainFormTest("DEMO-MURAT") {}
};

TEST_F(RepresentativeMainFormTest, ARepresentativeStartsWithTheCustomerHeChose) {
  // The representative takes the customer on row 4 of the selection.
  User user(f, "MURAT", 4);
  Start();
  EXPECT_THAT(user.openedWindows, ElementsAre("Giriş", "Cari Seçimi", "Açılış Reklamları"));
  EXPECT_EQ(form.kullanicilbl.Caption(), "MURAT");
  EXPECT_EQ(form.cariadilbl.Caption(), form.sbilgi.CariAdi());
  EXPECT_FALSE(form.cariadilbl.Caption().empty());
  EXPECT_TRUE(form.musteritus.Visible());
  EXPECT_TRUE(form.Genelmenu.Item("R1").visible);
}

TEST_F(RepresentativeMainFormTest, AnotherCustomerRefreshesTheHeaderAndEmptiesTheStockList) {
  User first(f, "MURAT", 0);
  Start();
  const std::string firstCustomer = form.cariadilbl.Caption();
  // The dataset needs its field defined before CreateDataSet, and Append only stores the row once
  // Post is called.
  form.stockList.stok.DefineFields({{"ADI", FieldType::String, 50}});
  form.stockList.stok.CreateDataSet();
  form.stockList.stok.Append();
  form.stockList.stok.FieldByName("ADI").SetAsString("FREN BALATASI");
  form.stockList.stok.Post();
  // The stock list and its caption are filled and the basket page made active, so the customer
  // change has something to reset.
  form.sPageControl1.SetCaption("sstoklistesi", "1=Stok Listesi");
  form.sPageControl1.SetActivePage("ssepet");
  ASSERT_TRUE(f.Wait([&] { return !form.basketPage.Loading(); }));

  // The second User replaces the first one's hook and picks row 3.
  User second(f, "MURAT", 3);
  form.musteritus.Click();
  EXPECT_THAT(second.openedWindows, ElementsAre("Cari Seçimi"));
  EXPECT_NE(form.cariadilbl.Caption(), firstCustomer);
  EXPECT_EQ(form.cariadilbl.Caption(), form.sbilgi.CariAdi());
  const auto inBasket = f.Lines("SELECT COUNT(*) FROM sepet WHERE carino = " + std::to_string(form.sbilgi.CARINO()));
  // The basket is reloaded for the new customer, and its caption follows the new count.
  EXPECT_EQ(form.basketPage.sepet.RecordCount(), std::stoul(inBasket.at(0).at(0)));
  EXPECT_EQ(form.sPageControl1.Page(1).caption, inBasket.at(0).at(0) + "=Sepet");
  // The stock list stays open but empty, and its caption is reset to 0.
  EXPECT_TRUE(form.stockList.stok.Active());
  EXPECT_EQ(form.stockList.stok.RecordCount(), 0u);
  EXPECT_EQ(form.sPageControl1.Page(0).caption, "0=Stok Listesi");
  EXPECT_EQ(form.sPageControl1.ActivePageName(), "sstoklistesi");
  EXPECT_TRUE(form.araedit.Focused());
}

TEST_F(RepresentativeMainFormTest, VazgecInTheCustomerSelectionOfTheMainWindowEndsTheProgram) {
  User user(f, "MURAT", 0);
  Start();
  f.services.dialogs.onWindow = [](FormState& window) {
    // Button2 is the selection's "Vazgeç"; pressing it from the main window ends the program.
    dynamic_cast<Tseccari&>(window).Button2.Click();
    return mrCancel;
  };
  form.musteritus.Click();
  EXPECT_EQ(f.services.exitRequests, 1);
}

}  // namespace
}  // namespace zorvat
