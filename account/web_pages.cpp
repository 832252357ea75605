/*
 * Builds the addresses of the dealer's web pages and opens them. For the payment hand-over, it
 * first asks the server for the customer's account status on a copy of the connection. It then
 * puts the number, name and status into the payment page's query and starts the payment browser
 * with that address. An empty status or a missing browser stops it before anything starts. The
 * contact page goes to the embedded browser and the product site to the shell.
 */
#include "account/web_pages.h"

#include <string>

#include "base/formats.h"
#include "net/addresses.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "platform/folders.h"
#include "protocol/session_record.h"
#include "services/message.h"
#include "services/services.h"

namespace zorvat {

std::string OdemeAdresi(std::string_view paymentAddress, std::int32_t carino, std::string_view cariAdi,
                        std::string_view durum) {
  // Name and status pass through UrlKodla, so an '&', '=' or space in a customer's name cannot
  // split or start another query value; the number is digits only.
  return std::string(paymentAddress) + "/pelikart2.html?carino=" + std::to_string(carino) +
         "&sube=MERKEZ&firmasi=" + UrlKodla(cariAdi) + "&bakiye=" + UrlKodla(durum);
}

std::string IletisimAdresi() { return WebAdresi() + "iletisim.html"; }

std::string UrunSitesiAdresi(std::string_view productSite) { return "http://" + std::string(productSite) + "/"; }

std::string CariDurumAl(const Connection& bagc, std::int32_t carino) {
  ServerCall call = ServerCall::OnCopyOf(bagc, 0);
  // A connection that cannot be opened gives the same empty text as a failed call, so ssShow needs
  // a single test.
  if (!call.Open()) return {};
  try {
    return call.Proxy().CariDurumVer(carino);
  } catch (...) {
    return {};
  }
}

DealerWebPages::DealerWebPages(WebPagesFrame frame) : c_(frame) {}

// The browser gets the address as its one parameter, never inside a command line that a
// quote in a customer's name could break.
void DealerWebPages::ssShow() {
  const std::string durum = CariDurumAl(c_.bagc, c_.sbilgi.CARINO());
  if (durum.empty()) {
    MesajGoster("Bağlantı Hatası \r\nLütfen Sonra Tekrar Deneyiniz !", kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
    c_.sPageControl1.SetActivePage("sstoklistesi");
    return;
  }
  const std::string address = OdemeAdresi(c_.places.paymentAddress, c_.sbilgi.CARINO(), c_.sbilgi.CariAdi(), durum);
  // An unset findBrowser counts the same as a browser that is not installed.
  const std::filesystem::path browser = c_.places.findBrowser ? c_.places.findBrowser() : std::filesystem::path();
  if (browser.empty()) {
    MesajGoster("Sisteminiz Güvenli Değil\r\nÖdeme Alamıyoruz !\r\nLütfen Windows'u güncelleyiniz", kWarning,
                {MsgDlgBtn::OK}, MsgDlgBtn::OK);
    return;
  }
  TheShell().StartProgram(Utf8Text(browser), {address});
}

void DealerWebPages::TabSheet1Show() { WebBrowser1.Navigate(IletisimAdresi()); }

void DealerWebPages::WebSitesi1Click() {
  TheShell().Ac(UrunSitesiAdresi(c_.places.productSite));
  c_.araedit.SelectAll();
  c_.araedit.SetFocus();
}

}  // namespace zorvat
