/*
 * Builds the main window as one column: the header with logo, user lines, banner and menu button,
 * the search bar, the top banner strip, the page control with one page per page of the logic, a
 * state description, and the bottom strip with two scrolling texts. Each control is bound to a
 * state of TForm1. The window's only own behaviour is following the logic's caption and asking the
 * logic before it closes.
 */
#include "ui/windows/main_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "mainwindow/main_form.h"
#include "ui/animations.h"
#include "ui/bindings.h"
#include "ui/icons.h"
#include "ui/legend.h"
#include "ui/logo.h"
#include "ui/look.h"
#include "ui/tabs.h"
#include "ui/windows/balances_page.h"
#include "ui/windows/basket_page.h"
#include "ui/windows/grid_page.h"
#include "ui/windows/item_list_page.h"
#include "ui/windows/statement_page.h"
#include "ui/windows/stock_list_page.h"
#include "ui/windows/vehicle_bar.h"

namespace zorvat {

namespace {

// The size the window starts at.
constexpr int kRestoredWidth = 1350;
constexpr int kRestoredHeight = 652;

// A label with the given text and font.
QLabel* Label(const QString& text, const QFont& textFont, QWidget* owner) {
  auto* label = new QLabel(text, owner);
  label->setFont(textFont);
  return label;
}

// A flat button with a picture, as the search bar's "Ara" and "Temizle".
QToolButton* PictureButton(Icon icon, ButtonState& state, QWidget* owner) {
  auto* button = new QToolButton(owner);
  button->setIcon(IconOfSymbol(icon));
  button->setIconSize(QSize(22, 22));
  button->setAutoRaise(true);
  Bind(button, state);
  return button;
}

}  // namespace

MainWindow::MainWindow(TForm1& form, const BrowserPage& browserPage, QWidget* parent) : QWidget(parent), form_(form) {
  setFont(look::Tahoma(13, true));
  resize(kRestoredWidth, kRestoredHeight);
  setWindowTitle(QString::fromStdString(form.Caption()));
  // The title is read again from Caption() on each Changed signal of the form. The subscription
  // lives in captionSubscription_.
  captionSubscription_ = form.Changed.Connect([this] { setWindowTitle(QString::fromStdString(form_.Caption())); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Baslik());
  layout->addWidget(SearchBar());
  // The top banner strip takes no height until a banner arrives.
  auto* strip = new GifAnimator(GifAnimator::Sizing::HeightFollowsThePicture, this);
  Bind(strip, form_.RxGIFAnimator2);
  layout->addWidget(strip);
  // The page control alone takes the spare height.
  layout->addWidget(Pages(browserPage), 1);
  layout->addWidget(new StateDescription(this));
  layout->addWidget(BottomStrip());
}

// The pages in the logic's order.
QWidget* MainWindow::Pages(const BrowserPage& browserPage) {
  // Pages are added in the logic's order, so index i of the widget matches page i of
  // sPageControl1.
  auto* pages = new PageControl(form_.sPageControl1, this);
  for (std::size_t i = 0; i < form_.sPageControl1.PageCount(); ++i) {
    const std::string& name = form_.sPageControl1.Page(i).name;
    QWidget* page = nullptr;
    // Each name is compared on its own; the names differ, so at most one page is built per entry.
    if (name == "sstoklistesi") page = new StockListPageView(form_.stockList);
    if (name == "ssepet") page = new BasketPageView(form_.basketPage);
    if (name == "sonceki")
      page = new GridPageView(form_.previousOrders.cxGridDBTableView2, form_.previousOrders.cxGrid3);
    if (name == "sccariekstre") page = new StatementPageView(form_.statement);
    if (name == "syeniler") page = new ItemListPageView(form_.newItems);
    if (name == "skampanyali") page = new ItemListPageView(form_.campaignItems);
    if (name == "sTabSheetduyuru")
      page = new GridPageView(form_.announcements.cxGridduyuruBandedDuyuru, form_.announcements.cxGridduyuru);
    if (name == "sTabbakiyeler") page = new BalancesPageView(form_);
    // The browser page is built only when browserPage tests true. Without it this entry falls back
    // to an empty widget.
    if (name == "TabSheet1" && browserPage) page = browserPage(form_.webPages.WebBrowser1);
    // An unknown name still gets an empty widget, which keeps the indices matched.
    pages->AddPage(page != nullptr ? page : new QWidget);
  }
  return pages;
}

// Logo, the user information grid, the header banner and the general menu's split button.
QWidget* MainWindow::Baslik() {
  QWidget* panel = look::ColouredPanel(100, Qt::white, this);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(10, 6, 10, 6);
  layout->addWidget(new ZorvatLogo(false, panel));
  layout->addSpacing(12);

  auto* bilgi = new QGridLayout;
  // The two columns stretch at 18 to 82: captions take about a fifth of the grid's spare width and
  // values the rest.
  bilgi->setColumnStretch(0, 18);
  bilgi->setColumnStretch(1, 82);
  const std::pair<const char*, LabelState*> lines[] = {
      {"Kullanıcı: ", &form_.kullanicilbl}, {"Firma: ", &form_.cariadilbl}, {"Temsilci: ", &form_.saticilbl}};
  // 3 is the number of entries in lines.
  for (int i = 0; i < 3; ++i) {
    QLabel* baslik = Label(QString::fromUtf8(lines[i].first), look::Tahoma(13, true), panel);
    baslik->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bilgi->addWidget(baslik, i, 0);
    QLabel* value = Label({}, look::Tahoma(13), panel);
    // A long line gives way at its end to the banner rather than widen the window.
    value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Bind(value, *lines[i].second);
    bilgi->addWidget(value, i, 1);
  }
  layout->addLayout(bilgi, 1);

  auto* banner = new GifAnimator(GifAnimator::Sizing::WidthFollowsThePicture, panel);
  // The banner widens with its picture up to 409 pixels.
  banner->setMaximumWidth(409);
  Bind(banner, form_.RxGIFAnimator1);
  layout->addWidget(banner);

  // The split button: its main part does nothing, its arrow opens the general menu.
  auto* menuButton = new QToolButton(panel);
  menuButton->setIcon(IconOfSymbol(Icon::Menu));
  menuButton->setIconSize(QSize(48, 48));
  menuButton->setFixedSize(84, 64);
  // MenuButtonPopup splits the button into a main part and an arrow, and the menu opens from the
  // arrow.
  menuButton->setPopupMode(QToolButton::MenuButtonPopup);
  auto* menu = new QMenu(menuButton);
  Bind(menu, form_.Genelmenu);
  menuButton->setMenu(menu);
  layout->addWidget(menuButton);
  return panel;
}

// The search box with its buttons, "Başka Cari Seç" and the seven busy animations.
QWidget* MainWindow::SearchBar() {
  QWidget* panel = look::ColouredPanel(35, QColor(236, 238, 241), this);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->setSpacing(4);
  auto* icon = new QLabel(panel);
  icon->setPixmap(SymbolPicture(Icon::Search, 24));
  layout->addWidget(icon);
  auto* araedit = new QLineEdit(panel);
  araedit->setFont(look::Tahoma(20));
  araedit->setFixedWidth(340);
  Bind(araedit, form_.araedit);
  layout->addWidget(araedit);
  layout->addWidget(PictureButton(Icon::Search, form_.SpeedButton2, panel));
  layout->addWidget(PictureButton(Icon::Clear, form_.SpeedButton1, panel));
  layout->addSpacing(12);
  // The vehicle bar alone stretches in the search bar, before the trailing stretch.
  layout->addWidget(new VehicleBar(form_.stockList.vehicle, panel), 1);
  layout->addSpacing(12);
  auto* musteritus = new QPushButton(panel);
  musteritus->setMinimumWidth(130);
  Bind(musteritus, form_.musteritus);
  layout->addWidget(musteritus);
  // Seven animations, one per state listed, in that order from left to right.
  for (BusyAnimationState* gif : {&form_.gifstokara, &form_.gifyeniler, &form_.gifkampanyali, &form_.gifduyuru,
                                  &form_.gifoncekiler, &form_.gifsepet, &form_.gifekstre}) {
    auto* animation = new BusyAnimation(panel);
    Bind(animation, *gif);
    layout->addWidget(animation);
  }
  layout->addStretch();
  araedit->setFocus();
  return panel;
}

// The bottom banner scrolling above the scrolling text; the strip grows with the banner.
QWidget* MainWindow::BottomStrip() {
  // The panel starts at the height Panel5 has when this runs. The binding to Panel5 follows it
  // from then on.
  QWidget* panel = look::ColouredPanel(form_.Panel5.Height(), Qt::white, this);
  Bind(panel, form_.Panel5);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (MarqueeState* state : {&form_.RealTimeMarquee1, &form_.kayanyazi}) {
    auto* marquee = new ScrollingText(panel);
    marquee->setFont(look::Arial(24));
    Bind(marquee, *state);
    layout->addWidget(marquee);
  }
  return panel;
}

// Closing asks first; Yes ends the process there, anything else keeps the window.
void MainWindow::closeEvent(QCloseEvent* event) {
  // When FormCloseQuery returns true, the event keeps its default acceptance and the window
  // closes.
  if (!form_.FormCloseQuery()) event->ignore();
}

}  // namespace zorvat
