// The client as it ships, with the hook of the end-to-end test: it logs in through the login
// window's logic with the name and password the test gives, looks at the first two opening
// advertisements and closes them, writes what the start-up batch left on the page tabs and
// the banner strips, searches, puts the first part found into the basket through the add
// dialog, ticks only that line, sends the order through the approval window, closes the main
// window and answers the exit question with "Evet". It prints what it did, for the test to
// compare with the server's data. Only this test build reads the environment: the test's
// ports, user and password. The program itself reads none.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/client_hook.h"
#include "basket/order_approval.h"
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
  User(TForm1& form, std::string name, std::string sifre)
      : QObject(QCoreApplication::instance()), form_(form), name_(std::move(name)), password_(std::move(sifre)) {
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
        TickLine();
        break;
      case 8:
        ApproveOrder();
        break;
      case 9:
        CloseInformation();
        break;
      case 10:
        CloseMainWindow();
        break;
      default:
        AnswerTheExitQuestion();
        break;
    }
  }

  // Runs a user's action once the hook's own step has returned: it may open a modal window.
  void After(std::function<void()> action) { QTimer::singleShot(0, QCoreApplication::instance(), std::move(action)); }

  void GirisYap() {
    auto* login = hook::OpenWindow<Tgirisform>();
    if (login == nullptr) return;
    Write("giriş penceresi: " + login->Caption());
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

  // Only the new line goes into the order: every tick off, then the new line's on.
  void TickLine() {
    BasketPage& sepet = form_.basketPage;
    if (sepet.Loading() || !sepet.sepet.Active() || !sepet.sepet.Locate("STOKNO", stockNumber_)) return;
    const std::int32_t sirano = sepet.sepet.FieldByName("SIRANO").AsInteger();
    sepet.Button5.Click();
    GridView& view = sepet.cxGridDBTableView1;
    for (std::size_t line = 0; line < view.RowCount(); ++line) {
      if (sepet.sepet.FieldByName("SIRANO").LargeIntAt(view.Row(line).index) == sirano) view.SetFocusedRow(line);
    }
    view.SetFocusedColumn("cxGridDBTableView1SEC");
    view.DblClick();
    Write("işaretli satır: " + std::to_string(sirano));
    Write("sepet: " + form_.sPageControl1.Page(1).caption + ", genel toplam " + sepet.geneltoplaml.Caption());
    step_ = 8;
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
    step_ = 9;
    approval->Button1.Click();
  }

  void CloseInformation() {
    auto* bilgi = dynamic_cast<MessageDialog*>(QApplication::activeModalWidget());
    if (bilgi == nullptr || !bilgi->isVisible()) return;
    for (QLabel* label : bilgi->findChildren<QLabel*>()) {
      if (!label->text().isEmpty()) Write("bilgi: " + label->text().toStdString());
    }
    step_ = 10;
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
    step_ = 11;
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
  QTimer timer_;
  int step_ = 0;
  int advertisementsSeen_ = 0;
  std::int32_t stockNumber_ = 0;
};

}  // namespace
}  // namespace zorvat

int main() {
  using namespace zorvat;
  return hook::RunClient("ZORVAT_E2E", [](TForm1& form, const hook::Login& login) {
    new User(form, login.name, login.password);
  });
}
