#include "net/addresses.h"

#include <algorithm>
#include <cctype>

#include "base/http_client.h"
#include "base/text.h"
#include "zorvat_config.h"

namespace zorvat {

namespace {

// Written on the user-interface thread only, before any background call reads them.
AddressProfile& Current() {
  static AddressProfile profile;
  return profile;
}

struct SchemeAndHost {
  std::string scheme;  // "http://" or "https://"
  std::string host;
};

SchemeAndHost Split(const std::string& address) {
  const std::string withScheme = WithScheme(address);
  const auto hostStart = withScheme.find("://") + 3;
  return {withScheme.substr(0, hostStart), withScheme.substr(hostStart)};
}

// The pictures live on the "www." name of the site; an address or a local name has none.
bool TakesWww(const std::string& host) {
  const bool dottedNumbers =
      std::all_of(host.begin(), host.end(), [](unsigned char c) { return std::isdigit(c) || c == '.'; });
  return !dottedNumbers && host != "localhost" && !host.starts_with("www.");
}

std::string WithPort(const std::string& host, const std::string& port) {
  // For example, host "a.example" with port "8080" gives "a.example:8080".
  return port.empty() ? host : host + ":" + port;
}

}  // namespace

SiteValues SiteValues::OfThisBuild() {
  return {config::kServerHost, config::kOfficeLanAddress, config::kOfficePublicAddress, config::kWebPort};
}

AddressProfile InternetProfile(const SiteValues& values) {
  const auto [scheme, host] = Split(values.serverHost);
  const std::string pictureHost = TakesWww(host) ? "www." + host : host;
  // The server field keeps serverHost as given, scheme included; only the web and picture
  // addresses carry the port.
  return {values.serverHost, scheme + WithPort(host, values.webPort) + "/",
          scheme + WithPort(pictureHost, values.webPort) + "/resimgoster.ashx?id="};
}

AddressProfile OfficeProfile(const SiteValues& values) {
  const std::string web = "http://" + WithPort(values.officeLanAddress, values.webPort) + "/";
  return {values.officeLanAddress, web, web + "resimgoster.ashx?id="};
}

const std::string& SunucuAdresi() { return Current().server; }
const std::string& WebAdresi() { return Current().web; }
const std::string& ResimAdresi() { return Current().picture; }

void WriteInternetProfile(const SiteValues& values) { Current() = InternetProfile(values); }

bool ChooseAddressProfile(const std::string& disIp, const SiteValues& values) {
  if (Trim(disIp) != values.officePublicAddress) return false;
  Current() = OfficeProfile(values);
  return true;
}

}  // namespace zorvat
