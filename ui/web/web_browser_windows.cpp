#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "controls/controls.h"
#include "services/services.h"
#include "ui/bindings.h"
#include "ui/look.h"
#include "ui/web/web_browser.h"

namespace zorvat {

void PrepareWebBrowser() {}

// The page opens in the system's browser through the shell, once per navigation; the pane
// says where it went and opens it again on request.
QWidget* BrowserView(WebBrowserState& state, QWidget* parent) {
  auto* pane = new QWidget(parent);
  NameAfter(pane, state.Name());
  auto* layout = new QVBoxLayout(pane);
  layout->addStretch();
  auto* said = new QLabel(QStringLiteral("Bu sayfa bilgisayarınızın web tarayıcısında açıldı."), pane);
  said->setFont(look::Tahoma(14, true));
  said->setAlignment(Qt::AlignCenter);
  auto* address = new QLabel(pane);
  address->setFont(look::Tahoma(12));
  address->setAlignment(Qt::AlignCenter);
  address->setWordWrap(true);
  address->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* again = new QPushButton(QStringLiteral("Tarayıcıda Yeniden Aç"), pane);
  again->setMinimumSize(180, 34);
  layout->addWidget(said);
  layout->addWidget(address);
  layout->addWidget(again, 0, Qt::AlignHCenter);
  layout->addStretch();

  const auto open = [&state] { TheShell().Ac(state.Url()); };
  const auto go = [address, &state, open, shown = std::make_shared<int>(0)] {
    if (*shown == state.Navigations()) return;
    *shown = state.Navigations();
    address->setText(QString::fromStdString(state.Url()));
    open();
  };
  QObject::connect(again, &QPushButton::clicked, pane, open);
  // The pane lives no longer than its window; the window's state outlives both.
  auto* subscription = new Subscription(state.Changed.Connect(go));
  QObject::connect(pane, &QObject::destroyed, [subscription] { delete subscription; });
  go();
  return pane;
}

}  // namespace zorvat
