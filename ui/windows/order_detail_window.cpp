#include "ui/windows/order_detail_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "history/order_detail.h"
#include "ui/bindings.h"
#include "ui/grid.h"
#include "ui/look.h"
#include "ui/totals_panel.h"

namespace zorvat {

namespace {

// The window leaves the screen a margin of 100 pixels across and 150 down.
constexpr int kScreenMarginWidth = 100;
constexpr int kScreenMarginHeight = 150;

QPushButton* Button(ButtonState& state, QWidget* owner) {
  auto* button = new QPushButton(owner);
  button->setMinimumSize(140, 36);
  button->setAutoDefault(false);
  Bind(button, state);
  return button;
}

QPlainTextEdit* MessageBox(MemoState& state, QWidget* owner) {
  auto* box = new QPlainTextEdit(owner);
  box->setReadOnly(true);
  box->setFont(look::Tahoma(13));
  Bind(box, state);
  return box;
}

}  // namespace

OrderDetailWindow::OrderDetailWindow(Tayrinti_siparis& form, QWidget* parent) : FormWindow(form, parent) {
  setFont(look::Tahoma(13, true));
  const QRect screenArea = screen() != nullptr ? screen()->availableGeometry() : QRect(0, 0, 1366, 768);
  resize(screenArea.width() - kScreenMarginWidth, screenArea.height() - kScreenMarginHeight);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  // One widget stands for the grid cxGrid2 and its view; it bears the view's name.
  layout->addWidget(new Grid(form.cxGridDBTableView1, this), 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Information(form));
  bottom->addWidget(Messages(form), 1);
  auto* tutar = new QGroupBox(QStringLiteral("Tutar"), this);
  auto* totalsLayout = new QVBoxLayout(tutar);
  totalsLayout->addWidget(
      TotalsPanel({form.aratoplaml, form.indiriml, form.nettutarl, form.vergil, form.geneltoplaml}, tutar));
  bottom->addWidget(tutar);
  layout->addLayout(bottom);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button(form.Button2, this));
  buttons->addStretch();
  buttons->addWidget(Button(form.Button1, this));
  layout->addLayout(buttons);
}

// "Sipariş Bilgileri": five captions, each with its value.
QWidget* OrderDetailWindow::Information(Tayrinti_siparis& form) {
  auto* box = new QGroupBox(QString::fromUtf8("Sipariş Bilgileri"), this);
  box->setMinimumWidth(320);
  auto* layout = new QGridLayout(box);
  const std::pair<const char*, LabelState*> lines[] = {{"Sipariş Durumu:", &form._sipdurun},
                                                       {"Teslim Cinsi:", &form._teslimcinsi},
                                                       {"Kargo Cinsi:", &form._kargocinsi},
                                                       {"Kargo:", &form._kargo},
                                                       {"Veren:", &form._veren}};
  for (int i = 0; i < 5; ++i) {
    auto* baslik = new QLabel(QString::fromUtf8(lines[i].first), box);
    baslik->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(baslik, i, 0);
    auto* value = new QLabel(box);
    value->setFont(look::Tahoma(13));
    Bind(value, *lines[i].second);
    layout->addWidget(value, i, 1);
  }
  layout->setColumnStretch(1, 1);
  return box;
}

// "Mesajınız:" and "Siparişi Alanın Notu:" side by side.
QWidget* OrderDetailWindow::Messages(Tayrinti_siparis& form) {
  auto* panel = new QWidget(this);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  const std::pair<const char*, MemoState*> boxes[] = {{"Mesajınız:", &form._sizin},
                                                      {"Siparişi Alanın Notu:", &form._bizim}};
  for (const auto& [baslik, state] : boxes) {
    auto* box = new QGroupBox(QString::fromUtf8(baslik), panel);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(MessageBox(*state, box));
    layout->addWidget(box, 1);
  }
  return panel;
}

}  // namespace zorvat
