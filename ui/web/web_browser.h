// The dealer's web pages inside the program (contact page, request form): on Linux an
// embedded browser, on Windows a pane that opens each page in the system's browser through
// the shell (Qt WebEngine cannot be built with the Windows compiler this program uses).
// Either goes where its state sends it, once per navigation.
#pragma once

class QWidget;

namespace zorvat {

class WebBrowserState;

// What the browser needs before the application object exists.
void PrepareWebBrowser();

// A widget showing the page of the state, bound to it, as "İletişim" and the request form.
QWidget* BrowserView(WebBrowserState& state, QWidget* parent = nullptr);

}  // namespace zorvat
