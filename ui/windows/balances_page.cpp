#include "ui/windows/balances_page.h"

#include <QVBoxLayout>

#include "mainwindow/main_form.h"
#include "ui/windows/order_balances_window.h"

namespace zorvat {

BalancesPageView::BalancesPageView(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  subscription_ = form.BalancesPageChanged.Connect([this] { Embed(); });
  Embed();
}

// The old window's widgets go at once: their states go with the logic's window right after.
void BalancesPageView::Embed() {
  delete embedded_;
  embedded_ = nullptr;
  if (!form_.benimbakiyesiparisler) return;
  embedded_ = new OrderBalancesWindow(*form_.benimbakiyesiparisler, this);
  layout()->addWidget(embedded_);
  embedded_->show();
}

}  // namespace zorvat
