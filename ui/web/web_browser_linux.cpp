#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineView>
#include <memory>
#include <unistd.h>

#include "controls/controls.h"
#include "ui/bindings.h"
#include "ui/web/web_browser.h"

namespace zorvat {

// The embedded browser's helper processes refuse to start sandboxed as root (as on a build
// machine or a container); elsewhere the sandbox stays on.
void PrepareWebBrowser() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // The browser's own texts (form hints, messages) in Turkish too.
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--lang=tr");
}

QWidget* BrowserView(WebBrowserState& state, QWidget* parent) {
  auto* view = new QWebEngineView(parent);
  NameAfter(view, state.Name());
  // Each navigation loads once: a new address is opened, the shown one reloaded.
  const auto go = [view = QPointer<QWebEngineView>(view), &state, loaded = std::make_shared<int>(-1)] {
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
  QObject::connect(view, &QObject::destroyed, [subscription] { delete subscription; });
  go();
  return view;
}

}  // namespace zorvat
