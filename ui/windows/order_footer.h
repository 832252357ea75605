// The footer of an order as the order detail and the order balances windows show it:
// "Sipariş Bilgileri" with five captions and their values, and the two messages
// "Mesajınız:" and "Siparişi Alanın Notu:" side by side; the totals in the group "Tutar".
#pragma once

#include <QWidget>

#include "ui/totals_panel.h"

namespace zorvat {

class LabelState;
class MemoState;

struct OrderInformationLabels {
  LabelState& durum;
  LabelState& teslimCinsi;
  LabelState& kargoCinsi;
  LabelState& kargo;
  LabelState& veren;
};

QWidget* OrderInformation(const OrderInformationLabels& labels, QWidget* owner);
QWidget* OrderMessages(MemoState& sizin, MemoState& bizim, QWidget* owner);
QWidget* OrderTotals(const TotalLabels& labels, QWidget* owner);

}  // namespace zorvat
