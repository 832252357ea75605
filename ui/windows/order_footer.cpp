#include "ui/windows/order_footer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "controls/controls.h"
#include "ui/bindings.h"
#include "ui/look.h"

namespace zorvat {

namespace {

QPlainTextEdit* MessageBox(MemoState& state, QWidget* owner) {
  auto* box = new QPlainTextEdit(owner);
  box->setReadOnly(true);
  box->setFont(look::Tahoma(13));
  Bind(box, state);
  return box;
}

}  // namespace

QWidget* OrderInformation(const OrderInformationLabels& labels, QWidget* owner) {
  auto* box = new QGroupBox(QString::fromUtf8("Sipariş Bilgileri"), owner);
  box->setMinimumWidth(320);
  auto* layout = new QGridLayout(box);
  const std::pair<const char*, LabelState*> lines[] = {{"Sipariş Durumu:", &labels.durum},
                                                       {"Teslim Cinsi:", &labels.teslimCinsi},
                                                       {"Kargo Cinsi:", &labels.kargoCinsi},
                                                       {"Kargo:", &labels.kargo},
                                                       {"Veren:", &labels.veren}};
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

QWidget* OrderMessages(MemoState& sizin, MemoState& bizim, QWidget* owner) {
  auto* panel = new QWidget(owner);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  const std::pair<const char*, MemoState*> boxes[] = {{"Mesajınız:", &sizin}, {"Siparişi Alanın Notu:", &bizim}};
  for (const auto& [baslik, state] : boxes) {
    auto* box = new QGroupBox(QString::fromUtf8(baslik), panel);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(MessageBox(*state, box));
    layout->addWidget(box, 1);
  }
  return panel;
}

QWidget* OrderTotals(const TotalLabels& labels, QWidget* owner) {
  auto* tutar = new QGroupBox(QStringLiteral("Tutar"), owner);
  auto* layout = new QVBoxLayout(tutar);
  layout->addWidget(TotalsPanel(labels, tutar));
  return tutar;
}

}  // namespace zorvat
