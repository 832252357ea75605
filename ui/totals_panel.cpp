#include "ui/totals_panel.h"

#include <QGridLayout>
#include <QLabel>

#include "ui/bindings.h"
#include "ui/look.h"

namespace zorvat {

QWidget* TotalsPanel(const TotalLabels& labels, QWidget* owner) {
  auto* panel = new QWidget(owner);
  panel->setMinimumWidth(300);
  auto* layout = new QGridLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setVerticalSpacing(2);
  const std::pair<const char*, LabelState*> lines[] = {{"Toplam:", &labels.toplam},
                                                       {"İndirim Toplam:", &labels.discount},
                                                       {"Ara Toplam:", &labels.subtotal},
                                                       {"Vergi:", &labels.tax},
                                                       {"Genel Toplam:", &labels.grandTotal}};
  for (int i = 0; i < 5; ++i) {
    const bool general = i == 4;
    auto* baslik = new QLabel(QString::fromUtf8(lines[i].first), panel);
    baslik->setFont(look::Tahoma(general ? 15 : 13, general));
    layout->addWidget(baslik, i, 0);
    auto* value = new QLabel(panel);
    value->setFont(look::Tahoma(general ? 15 : 13, general));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Bind(value, *lines[i].second);
    layout->addWidget(value, i, 1);
  }
  layout->setColumnStretch(1, 1);
  return panel;
}

}  // namespace zorvat
