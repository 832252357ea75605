#include "ui/web/web_browser.h"

#include <QPointer>
#include <memory>

#include "ui/bindings.h"

namespace zorvat {

void Bind(QWebEngineView* widget, WebBrowserState& state) {
  NameAfter(widget, state.Name());
  // Each navigation loads once: a new address is opened, the shown one reloaded.
  const auto go = [view = QPointer<QWebEngineView>(widget), &state, loaded = std::make_shared<int>(-1)] {
    if (!view || *loaded == state.Navigations()) return;
    *loaded = state.Navigations();
    const QUrl address(QString::fromStdString(state.Url()));
    if (view->url() == address) {
      view->reload();
    } else {
      view->setUrl(address);
    }
  };
  // The view lives no longer than its window; the window's state outlives both.
  auto* subscription = new Subscription(state.Changed.Connect(go));
  QObject::connect(widget, &QObject::destroyed, [subscription] { delete subscription; });
  go();
}

QWebEngineView* BrowserView(WebBrowserState& state, QWidget* parent) {
  auto* view = new QWebEngineView(parent);
  Bind(view, state);
  return view;
}

}  // namespace zorvat
