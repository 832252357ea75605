// Where the main window hands the user over to the dealer's web site: the card payment page
// "Sanal Pos" in the one browser trusted with payments, the contact page "İletişim" in the
// embedded browser, and the product web site in the default browser.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "controls/controls.h"

namespace zorvat {

class Connection;
class TSonucBilgisi;

// The build's web places (tests give their own).
struct WebPlaces {
  // The card payment pages' base address, scheme included, without a closing "/".
  std::string paymentAddress;
  // The product web site's host, with its port when not 80.
  std::string productSite;
  // The browser that card payments are made in; empty when it is not installed.
  std::function<std::filesystem::path()> findBrowser;
};

// The card payment page of the customer: its number in decimal, its name and account status
// coded as query values.
std::string OdemeAdresi(std::string_view paymentAddress, std::int32_t carino, std::string_view cariAdi,
                        std::string_view durum);
// The contact page on the dealer's web server.
std::string IletisimAdresi();
// The product web site's home page.
std::string UrunSitesiAdresi(std::string_view productSite);

// The account's status as the payment page shows it; empty on any failure (connection test
// failed, the call raised, or no text came).
std::string CariDurumAl(const Connection& bagc, std::int32_t carino);

// The main window's parts that the hand-overs work with.
struct WebPagesFrame {
  const Connection& bagc;
  const TSonucBilgisi& sbilgi;
  PageControlState& sPageControl1;
  EditState& araedit;
  const WebPlaces& places;
};

class DealerWebPages {
 public:
  explicit DealerWebPages(WebPagesFrame frame);

  // "Sanal Pos" became visible: the payment page of the current customer in the payment
  // browser, every time. Without a status the stock list comes back; without the browser a
  // warning and nothing starts.
  void ssShow();
  // "İletişim" became visible: the contact page, loaded anew every time.
  void TabSheet1Show();
  // "Web Sitesi" of the general menu: the product site in the default browser, then the
  // search box takes the keys again.
  void WebSitesi1Click();

  WebBrowserState WebBrowser1{"WebBrowser1"};

 private:
  WebPagesFrame c_;
};

}  // namespace zorvat
