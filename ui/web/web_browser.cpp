#include "ui/web/web_browser.h"

#include <QPointer>

#include "ui/bindings.h"

namespace zorvat {

void Bind(QWebEngineView* widget, WebBrowserState& state) {
  NameAfter(widget, state.Name());
  const auto go = [view = QPointer<QWebEngineView>(widget), &state] {
    if (view && view->url() != QUrl(QString::fromStdString(state.Url()))) {
      view->setUrl(QUrl(QString::fromStdString(state.Url())));
    }
  };
  // The view lives no longer than its window; the window's state outlives both.
  auto* subscription = new Subscription(state.Changed.Connect(go));
  QObject::connect(widget, &QObject::destroyed, [subscription] { delete subscription; });
  go();
}

}  // namespace zorvat
