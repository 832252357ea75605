// The embedded web browser: a Qt WebEngine view that goes where its state sends it.
#pragma once

#include <QWebEngineView>

#include "controls/controls.h"

namespace zorvat {

void Bind(QWebEngineView* widget, WebBrowserState& state);

// A page that is one web view filling it, bound to the state, as "İletişim".
QWebEngineView* BrowserView(WebBrowserState& state, QWidget* parent = nullptr);

}  // namespace zorvat
