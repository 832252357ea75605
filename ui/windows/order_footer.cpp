/*
 * Lays out the footer row of an order in three parts side by side: a grid of five captions with
 * their bound values, two read-only message boxes, and the totals in the group "Tutar". Only the
 * message panel has stretch, so it takes the width the other two leave. Every value comes from the
 * OrderFooterControls passed in. Nothing is kept after building, and the row and its parts belong
 * to the given owner.
 */
#include "ui/windows/order_footer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "history/order_footer.h"
#include "ui/bindings.h"
#include "ui/look.h"
#include "ui/totals_panel.h"

namespace zorvat {

namespace {

QPlainTextEdit* MessageBox(MemoState& state, QWidget* owner) {
  auto* box = new QPlainTextEdit(owner);
  // The messages are only shown here; the box is read-only, so the user cannot change them.
  box->setReadOnly(true);
  box->setFont(look::Tahoma(13));
  Bind(box, state);
  return box;
}

QWidget* OrderInformation(OrderFooterControls& footer, QWidget* owner) {
  // The captions are UTF-8 literals with Turkish letters, so they are converted with fromUtf8.
  auto* box = new QGroupBox(QString::fromUtf8("Sipariş Bilgileri"), owner);
  box->setMinimumWidth(320);
  auto* layout = new QGridLayout(box);
  const std::pair<const char*, LabelState*> lines[] = {{"Sipariş Durumu:", &footer._sipdurun},
                                                       {"Teslim Cinsi:", &footer._teslimcinsi},
                                                       {"Kargo Cinsi:", &footer._kargocinsi},
                                                       {"Kargo:", &footer._kargo},
                                                       {"Veren:", &footer._veren}};
  // The bound 5 must match the number of entries in lines; each entry becomes one grid row, with
  // its right-aligned caption in column 0 and the bound value in column 1.
  for (int i = 0; i < 5; ++i) {
    auto* baslik = new QLabel(QString::fromUtf8(lines[i].first), box);
    baslik->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(baslik, i, 0);
    auto* value = new QLabel(box);
    value->setFont(look::Tahoma(13));
    Bind(value, *lines[i].second);
    layout->addWidget(value, i, 1);
  }
  // The value column takes any extra width, so the captions keep their natural size.
  layout->setColumnStretch(1, 1);
  return box;
}

QWidget* OrderMessages(OrderFooterControls& footer, QWidget* owner) {
  auto* panel = new QWidget(owner);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  const std::pair<const char*, MemoState*> boxes[] = {{"Mesajınız:", &footer._sizin},
                                                      {"Siparişi Alanın Notu:", &footer._bizim}};
  for (const auto& [baslik, state] : boxes) {
    auto* box = new QGroupBox(QString::fromUtf8(baslik), panel);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(MessageBox(*state, box));
    layout->addWidget(box, 1);
  }
  return panel;
}

QWidget* OrderTotals(OrderFooterControls& footer, QWidget* owner) {
  auto* tutar = new QGroupBox(QStringLiteral("Tutar"), owner);
  auto* layout = new QVBoxLayout(tutar);
  // The five total labels go to TotalsPanel in the order subtotal, discount, net, tax, grand
  // total.
  layout->addWidget(TotalsPanel(
      {footer.aratoplaml, footer.indiriml, footer.nettutarl, footer.vergil, footer.geneltoplaml}, tutar));
  return tutar;
}

}  // namespace

QWidget* OrderFooter(OrderFooterControls& footer, QWidget* owner) {
  auto* row = new QWidget(owner);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(OrderInformation(footer, row));
  layout->addWidget(OrderMessages(footer, row), 1);
  layout->addWidget(OrderTotals(footer, row));
  return row;
}

}  // namespace zorvat
