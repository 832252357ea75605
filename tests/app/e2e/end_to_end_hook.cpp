// The client as it ships, with the hook of the end-to-end test: it logs in through the login
// window's logic with the name and password the test gives, looks at the first two opening
// advertisements and closes them, writes what the start-up batch left on the page tabs and
// the banner strips, searches, puts the first part found into the basket through the add
// dialog, pastes the test's lines into the order pad opened from the basket and adds them,
// ticks only the lines it added, sends the order through the approval window, closes the
// main window and answers the exit question with "Evet". It prints what it did, for the test
// to compare with the server's data. Only this test build reads the environment: the test's
// ports, user, password and pasted lines, and the folder where it saves pictures of the login
// window, the stock list with its search, the basket and the approval window, when one is
// given. The program itself reads none.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/client_hook.h"
#include "basket/order_approval.h"
#include "basket/order_pad.h"
#include "catalogue/stock_detail.h"
#include "info/opening_ads.h"
#include "mainwindow/main_form.h"
#include "session/login_form.h"
#include "ui/form_window.h"
#include "ui/message_dialog.h"
#include "ui/windows/main_window.h"

namespace zorvat {
namespace {

constexpr int kStepInterval = 100;    // ms between two looks at the windows
constexpr int kLongestWait = 120000;  // ms before the hook gives up

void Write(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Plays the user: one step each time the windows are ready for it.
class User : public QObject {
 public:
  User(TForm1& form, std::string name, std::string sifre, std::string padLines, QString shots)
      : QObject(QCoreApplication::instance()),
        form_(form),
        name_(std::move(name)),
        password_(std::move(sifre)),
        padLines_(std::move(padLines)),
        shots_(std::move(shots)) {
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
    timer_.start(kStepInterval);
    QTimer::singleShot(kLongestWait, this, [this] {
      Write("zaman aşımı, adım " + std::to_string(step_));
      std::_Exit(3);
    });
  }

 private:
  void Step() {
    switch (step_) {
      case 0:
        GirisYap();
        break;
      case 1:
        LookAtTheAdvertisements();
        break;
      case 2:
        LookAtTheStartUp();
        break;
      case 3:
        Ara();
        break;
      case 4:
        ChoosePart();
        break;
      case 5:
        AddToBasket();
        break;
      case 6:
        OpenBasket();
        break;
      case 7:
        OpenOrderPad();
        break;
      case 8:
        FillOrderPad();
        break;
      case 9:
        AddPadLines();
        break;
      case 10:
        CloseInformation(11);
        break;
      case 11:
        TickLines();
        break;
      case 12:
        ApproveOrder();
        break;
      case 13:
        CloseInformation(14);
        break;
      case 14:
        CloseMainWindow();
        break;
      default:
        AnswerTheExitQuestion();
        break;
    }
  }

  // The window as it looks now, saved as NAME.png in the pictures' folder, when there is one.
  void Shoot(const char* name, QWidget* window) const {
    if (shots_.isEmpty() || window == nullptr) return;
    if (!window->grab().save(shots_ + "/" + QString::fromLatin1(name) + ".png")) {
      Write(std::string("resim kaydedilemedi: ") + name);
    }
  }

  // Runs a user's action once the hook's own step has returned: it may open a modal window.
  void After(std::function<void()> action) { QTimer::singleShot(0, QCoreApplication::instance(), std::move(action)); }

  void GirisYap() {
    auto* login = hook::OpenWindow<Tgirisform>();
    if (login == nullptr) return;
    Write("giriş penceresi: " + login->Caption());
    Shoot("giris", QApplication::activeModalWidget());
    login->adi.Type(name_ + "\r");
    login->sifre.Type(password_ + "\r");
    step_ = 1;
  }

  // The first advertisement, then Right to the second, then "Kapat". Without advertisements
  // no window opens and the start-up simply ends.
  void LookAtTheAdvertisements() {
    auto* reklam = hook::OpenWindow<Tacilisreklam>();
    if (reklam == nullptr) {
      if (FindMainWindow() != nullptr && !form_.StartUpRunning()) step_ = 2;
      return;
    }
    if (reklam->Loading() || reklam->Sirasi() != advertisementsSeen_ + 1) return;
    Write("açılış reklamı: " + reklam->Label2.Caption() + " " + reklam->Label1.Caption());
    if (++advertisementsSeen_ == 1) {
      int right = 39;
      reklam->FormKeyDown(right);
      return;
    }
    step_ = 2;
    reklam->Button1xxx.Click();
  }

  void LookAtTheStartUp() {
    MainWindow* ana = FindMainWindow();
    if (ana == nullptr || form_.StartUpRunning() || QApplication::activeModalWidget() != nullptr) return;
    std::string captions;
    for (const char* page : {"ssepet", "syeniler", "skampanyali", "sTabSheetduyuru", "sTabbakiyeler"}) {
      captions += (captions.empty() ? "" : " ") + form_.sPageControl1.Page(form_.sPageControl1.IndexOf(page)).caption;
    }
    Write("sekmeler: " + captions);
    for (const char* strip : {"RxGIFAnimator2", "Panel5"}) {
      const auto* widget = ana->findChild<QWidget*>(QString::fromLatin1(strip));
      Write(std::string(strip) + ": " + std::to_string(widget != nullptr ? widget->height() : -1));
    }
    step_ = 3;
  }

  void Ara() {
    if (FindMainWindow() == nullptr || form_.kullanicilbl.Caption().empty()) return;
    Write("ana pencere: " + form_.Caption());
    Write("Kullanıcı: " + form_.kullanicilbl.Caption());
    Write("Firma: " + form_.cariadilbl.Caption());
    Write("Temsilci: " + form_.saticilbl.Caption());
    form_.araedit.Type("FREN\r");
    step_ = 4;
  }

  void ChoosePart() {
    if (!form_.araedit.Enabled() || !form_.stockList.stok.Active()) return;
    Write("arama: " + form_.sPageControl1.Page(0).caption);
    Shoot("stok_arama", FindMainWindow());
    form_.stockList.cxGrid1DBTableView1.SetFocusedRow(0);
    step_ = 5;
    After([this] { form_.stockList.cxGrid1DBTableView1.DblClick(); });
  }

  void AddToBasket() {
    auto* dialog = hook::OpenWindow<Tstokayarinti>();
    if (dialog == nullptr) return;
    stockNumber_ = form_.stockList.stok.FieldByName("STOK_STOKNO").AsInteger();
    Write("sepete ekle: " + dialog->barkod.Caption());
    dialog->adet.EditedByUser(2);
    step_ = 6;
    dialog->ParcaliTus1.Click();
  }

  void OpenBasket() {
    if (QApplication::activeModalWidget() != nullptr) return;
    form_.sPageControl1.SetActivePage("ssepet");
    step_ = 7;
  }

  void OpenOrderPad() {
    BasketPage& sepet = form_.basketPage;
    if (sepet.Loading() || !sepet.sepet.Active() || QApplication::activeModalWidget() != nullptr) return;
    step_ = 8;
    After([&sepet] { sepet.HizliSiparis.Click(); });
  }

  void FillOrderPad() {
    auto* pad = hook::OpenWindow<THizliSiparis>();
    if (pad == nullptr) return;
    Write("hızlı sipariş penceresi: " + pad->Caption());
    pad->kodlar.EditedByUser(padLines_);
    pad->Coz.Click();
    step_ = 9;
  }

  void AddPadLines() {
    auto* pad = hook::OpenWindow<THizliSiparis>();
    if (pad == nullptr || pad->Resolving() || pad->Lines().empty()) return;
    Write("hızlı sipariş: " + pad->ozet.Caption());
    for (const PadLine& line : pad->Lines()) {
      if (line.Ready()) addedStocks_.insert(pad->Items().FieldByName("STOK_STOKNO").LargeIntAt(*line.chosen));
    }
    step_ = 10;
    After([pad] { pad->SepeteEkle.Click(); });
  }

  // The newest line of each part the hook added; every tick off, then theirs on.
  void TickLines() {
    BasketPage& sepet = form_.basketPage;
    if (sepet.Loading() || !sepet.sepet.Active() || QApplication::activeModalWidget() != nullptr) return;
    addedStocks_.insert(stockNumber_);
    std::map<std::int64_t, std::int64_t> newest;
    for (std::size_t i = 0; i < sepet.sepet.RecordCount(); ++i) {
      const std::int64_t stokno = sepet.sepet.FieldByName("STOKNO").LargeIntAt(i);
      const std::int64_t sirano = sepet.sepet.FieldByName("SIRANO").LargeIntAt(i);
      if (addedStocks_.contains(stokno)) newest[stokno] = std::max(newest[stokno], sirano);
    }
    if (newest.size() != addedStocks_.size()) return;
    std::set<std::int64_t> ticked;
    for (const auto& [stokno, sirano] : newest) ticked.insert(sirano);
    sepet.Button5.Click();
    GridView& view = sepet.cxGridDBTableView1;
    for (std::size_t line = 0; line < view.RowCount(); ++line) {
      if (!ticked.contains(sepet.sepet.FieldByName("SIRANO").LargeIntAt(view.Row(line).index))) continue;
      view.SetFocusedRow(line);
      view.SetFocusedColumn("cxGridDBTableView1SEC");
      view.DblClick();
    }
    std::string lines;
    for (const std::int64_t sirano : ticked) lines += (lines.empty() ? "" : ",") + std::to_string(sirano);
    Write("işaretli satırlar: " + lines);
    Write("sepet: " + form_.sPageControl1.Page(1).caption + ", genel toplam " + sepet.geneltoplaml.Caption());
    Shoot("sepet", FindMainWindow());
    step_ = 12;
    After([&sepet] { sepet.Button1.Click(); });
  }

  void ApproveOrder() {
    auto* approval = hook::OpenWindow<TONAYSIP>();
    if (approval == nullptr) return;
    approval->boxkargo.ChosenByUser(0);
    approval->kargocombo.ChosenByUser(1);
    approval->aciklamagir.SetText("Uçtan uca deneme");
    Write("onay: " + approval->Caption());
    Write("kargo: " + approval->kargocombo.SelectedText());
    Shoot("siparis_onay", QApplication::activeModalWidget());
    step_ = 13;
    approval->Button1.Click();
  }

  void CloseInformation(int next) {
    auto* bilgi = dynamic_cast<MessageDialog*>(QApplication::activeModalWidget());
    if (bilgi == nullptr || !bilgi->isVisible()) return;
    for (QLabel* label : bilgi->findChildren<QLabel*>()) {
      if (!label->text().isEmpty()) Write("bilgi: " + label->text().toStdString());
    }
    step_ = next;
    PressButton(*bilgi, QStringLiteral("Tamam"));
  }

  static MainWindow* FindMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* candidate = dynamic_cast<MainWindow*>(window); candidate && candidate->isVisible()) return candidate;
    }
    return nullptr;
  }

  void CloseMainWindow() {
    MainWindow* ana = FindMainWindow();
    if (ana == nullptr || QApplication::activeModalWidget() != nullptr) return;
    step_ = 15;
    // Closing asks modally; the question is answered in the next steps.
    QTimer::singleShot(0, ana, [ana] { ana->close(); });
  }

  void AnswerTheExitQuestion() {
    auto* question = dynamic_cast<MessageDialog*>(QApplication::activeModalWidget());
    if (question == nullptr || !question->isVisible()) return;
    Write("çıkış sorusu: " + question->windowTitle().toStdString());
    PressButton(*question, QStringLiteral("Evet"));
  }

  static void PressButton(QWidget& window, const QString& baslik) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
      if (button->text() == baslik) {
        button->click();
        return;
      }
    }
  }

  TForm1& form_;
  std::string name_;
  std::string password_;
  std::string padLines_;
  QString shots_;
  std::set<std::int64_t> addedStocks_;
  QTimer timer_;
  int step_ = 0;
  int advertisementsSeen_ = 0;
  std::int32_t stockNumber_ = 0;
};

}  // namespace
}  // namespace zorvat

int main() {
  using namespace zorvat;
  const char* padLines = std::getenv("ZORVAT_E2E_PAD");
  const QString shots = qEnvironmentVariable("ZORVAT_E2E_SHOTS");
  return hook::RunClient("ZORVAT_E2E", [padLines, shots](TForm1& form, const hook::Login& login) {
    new User(form, login.name, login.password, padLines != nullptr ? padLines : "", shots);
  });
}
