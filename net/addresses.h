// Where the application server and the dealer's web site are: the internet profile from
// the start of the login, the office profile once a login finds itself in the office. Both
// derive from two hosts of the build: the server's host name and its office network address.
#pragma once

#include <string>

namespace zorvat {

// The values a build fixes; every address of both profiles derives from them.
struct SiteValues {
  std::string serverHost;        // the server's host name; "https://host" for TLS
  std::string officeLanAddress;  // the server's address on the office network
  std::string officePublicAddress;
  std::string webPort;  // the web site's port on both hosts; empty for the scheme's own

  static SiteValues OfThisBuild();
};

struct AddressProfile {
  std::string server;   // SunucuAdresi
  std::string web;      // WebAdresi
  std::string picture;  // ResimAdresi

  bool operator==(const AddressProfile&) const = default;
};

AddressProfile InternetProfile(const SiteValues& values);
AddressProfile OfficeProfile(const SiteValues& values);

// Host of the application server.
const std::string& SunucuAdresi();
// Base address of the dealer's web site, ending with "/".
const std::string& WebAdresi();
// Prefix of product picture addresses; the stock number is appended.
const std::string& ResimAdresi();

// Writes the internet profile (when the login window is created).
void WriteInternetProfile(const SiteValues& values = SiteValues::OfThisBuild());
// At a login click: the office profile when this machine's public address is the office's
// (compared trimmed), otherwise the settings stay as they are. True when the office
// profile was chosen.
bool ChooseAddressProfile(const std::string& disIp, const SiteValues& values = SiteValues::OfThisBuild());

}  // namespace zorvat
