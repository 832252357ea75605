/*
 * Builds the basket page as one column: the basket grid taking all spare height, then a bar with
 * the two tick buttons and the warning label, then the message box with the totals beside the
 * send, quick-order and Excel buttons. Every widget is bound to a state object held by the
 * BasketPage logic, so the view keeps only a reference to that logic and the grid's subscription.
 * While the view lives, the logic can ask it for the screen width through screenWidth, and the
 * destructor replaces that function so the logic never calls into a destroyed view.
 */
#include "ui/windows/basket_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "basket/basket_page.h"
#include "ui/bindings.h"
#include "ui/grid.h"
#include "ui/icons.h"
#include "ui/look.h"
#include "ui/totals_panel.h"

namespace zorvat {

namespace {

// A push button bound to one ButtonState. Auto-default is turned off so the button is never made a
// dialog's default button.
QPushButton* Button(ButtonState& state, QWidget* owner) {
  auto* button = new QPushButton(owner);
  button->setAutoDefault(false);
  button->setMinimumHeight(32);
  Bind(button, state);
  return button;
}

}  // namespace

BasketPageView::BasketPageView(BasketPage& sepet, QWidget* parent) : QWidget(parent), basket_(sepet) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // One widget stands for the grid cxGrid2 and its view; it bears the view's name.
  auto* grid = new Grid(basket_.cxGridDBTableView1, this);
  grid->setEnabled(basket_.cxGrid2.Enabled());
  // Each Changed signal of cxGrid2 reads Enabled() again and applies it to the widget. The
  // subscription is held in gridSubscription_ for as long as the view exists.
  gridSubscription_ = basket_.cxGrid2.Changed.Connect([this, grid] { grid->setEnabled(basket_.cxGrid2.Enabled()); });
  layout->addWidget(grid, 1);
  layout->addWidget(ChoiceBar());
  layout->addWidget(AltPanel());
  // screen() is null while the widget is on no screen, and 0 is returned then, so the logic must
  // cope with a width of zero.
  basket_.screenWidth = [this] { return screen() != nullptr ? screen()->geometry().width() : 0; };
}

// A lambda that captures nothing takes the place of the one capturing this, so a logic that
// outlives the view never reaches a dangling pointer.
BasketPageView::~BasketPageView() {
  basket_.screenWidth = [] { return 0; };
}

// "Hepsini Seç", "Seçimleri Kaldır" and the overdue-account warning beside them.
QWidget* BasketPageView::ChoiceBar() {
  auto* panelsec = new QWidget(this);
  auto* layout = new QHBoxLayout(panelsec);
  layout->setContentsMargins(6, 4, 6, 4);
  QPushButton* all = Button(basket_.Button4, panelsec);
  all->setIcon(IconOfSymbol(Icon::Yes));
  layout->addWidget(all);
  layout->addWidget(Button(basket_.Button5, panelsec));
  auto* warning = new QLabel(panelsec);
  warning->setFont(look::Tahoma(16, true));
  warning->setStyleSheet(QStringLiteral("color: rgb(196, 30, 36);"));
  warning->setWordWrap(true);
  Bind(warning, basket_.lbluyarbakiye);
  layout->addWidget(warning, 1);
  return panelsec;
}

// The "Mesaj" box with the totals at its right, and "Gönder" above "Hızlı Sipariş" and "Excel
// Kaydet".
QWidget* BasketPageView::AltPanel() {
  auto* panel4 = new QWidget(this);
  auto* layout = new QHBoxLayout(panel4);
  layout->setContentsMargins(6, 0, 6, 6);
  auto* mesaj = new QGroupBox(QStringLiteral("Mesaj"), panel4);
  auto* messageLayout = new QHBoxLayout(mesaj);
  auto* hint = new QLabel(QString::fromUtf8("Siparişe girecek satırları \"Seç\" sütunundan işaretleyiniz; "
                                            "toplamlar yalnız işaretli satırları kapsar."),
                          mesaj);
  hint->setWordWrap(true);
  hint->setFont(look::Tahoma(13));
  hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  messageLayout->addWidget(hint, 1);
  // The five label states of the logic, in the order the totals panel lists them.
  messageLayout->addWidget(TotalsPanel(
      {basket_.aratoplaml, basket_.indiriml, basket_.nettutarl, basket_.vergil, basket_.geneltoplaml}, mesaj));
  layout->addWidget(mesaj, 1);

  // This layout has no parent until addLayout below adopts it into panel4's layout.
  auto* buttons = new QVBoxLayout;
  QPushButton* send = Button(basket_.Button1, panel4);
  send->setIcon(IconOfSymbol(Icon::Basket));
  send->setMinimumSize(150, 48);
  send->setFont(look::Tahoma(15, true));
  buttons->addWidget(send);
  QPushButton* pad = Button(basket_.HizliSiparis, panel4);
  pad->setMinimumSize(150, 36);
  buttons->addWidget(pad);
  QPushButton* excel = Button(basket_.Button2, panel4);
  excel->setMinimumSize(150, 36);
  buttons->addWidget(excel);
  buttons->addStretch();
  layout->addLayout(buttons);
  return panel4;
}

}  // namespace zorvat
