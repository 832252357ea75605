// The footer of an order as the order detail and the order balances windows show it:
// "Sipariş Bilgileri" with five captions and their values, and the two messages
// "Mesajınız:" and "Siparişi Alanın Notu:" side by side; the totals in the group "Tutar".
#pragma once

#include <QWidget>

namespace zorvat {

class OrderFooterControls;

// The row under the lines, bound to the window's footer controls.
QWidget* OrderFooter(OrderFooterControls& footer, QWidget* owner);

}  // namespace zorvat
