#include "base/http_client.h"

#include <httplib.h>
#include <stdexcept>

namespace zorvat {

std::string WithScheme(const std::string& address) {
  return address.find("://") == std::string::npos ? "http://" + address : address;
}

std::pair<std::string, std::string> SplitUrl(const std::string& url) {
  const auto schemeEnd = url.find("://");
  const auto pathStart = url.find('/', schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
  if (pathStart == std::string::npos) return {url, "/"};
  return {url.substr(0, pathStart), url.substr(pathStart)};
}

std::unique_ptr<httplib::Client> OpenHttpClient(const std::string& schemeHostPort, const std::string& caFile) {
  std::unique_ptr<httplib::Client> client;
  try {
    client = std::make_unique<httplib::Client>(schemeHostPort);
  } catch (const std::invalid_argument&) {
    return nullptr;  // the library's answer to another scheme
  }
  // The library adds the system's store to this one when it first connects.
  SSL_CTX* context = client->is_valid() ? client->ssl_context() : nullptr;
  if (context != nullptr && !caFile.empty()) SSL_CTX_load_verify_locations(context, caFile.c_str(), nullptr);
  return client;
}

std::string CauseText(httplib::Error error) {
  switch (error) {
    case httplib::Error::Connection:
      return "sunucuya bağlanılamadı (sunucu çalışmıyor ya da bağlantıyı reddetti)";
    case httplib::Error::ConnectionTimeout:
      return "bağlantı zaman aşımına uğradı";
    case httplib::Error::Read:
      return "sunucunun yanıtı okunamadı";
    case httplib::Error::Write:
      return "istek sunucuya gönderilemedi";
    case httplib::Error::SSLServerVerification:
      return "sunucunun sertifikası doğrulanamadı (güvenilir bir kuruluşça imzalanmamış, süresi dolmuş ya da bu "
             "adrese ait değil)";
    case httplib::Error::SSLConnection:
      return "güvenli (TLS) bağlantı kurulamadı";
    case httplib::Error::SSLLoadingCerts:
      return "güvenilir sertifikalar yüklenemedi";
    case httplib::Error::BindIPAddress:
    case httplib::Error::UnsupportedMultipartBoundaryChars:
    case httplib::Error::Compression:
    case httplib::Error::ExceedRedirectCount:
    case httplib::Error::Canceled:
    case httplib::Error::Unknown:
    case httplib::Error::Success:
      break;
  }
  return "ağ hatası (" + httplib::to_string(error) + ")";
}

}  // namespace zorvat
