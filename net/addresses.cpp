#include "net/addresses.h"

#include "base/http_client.h"
#include "base/text.h"
#include "zorvat_config.h"

namespace zorvat {

namespace {

// Written on the user-interface thread only, before any background call reads them.
struct Addresses {
  std::string server;
  std::string web;
  std::string picture;
};

Addresses& Current() {
  static Addresses addresses;
  return addresses;
}

// A host given as "https://host" keeps its scheme; a bare host is plain HTTP.
Addresses Profile(const char* server, const char* web, const char* picture) {
  return {server, WithScheme(web) + "/", WithScheme(picture) + "/resimgoster.ashx?id="};
}

void WriteOfficeProfile() {
  Current() = Profile(config::kOfficeLanAddress, config::kOfficeWebHost, config::kOfficeWebHost);
}

}  // namespace

const std::string& SunucuAdresi() { return Current().server; }
const std::string& WebAdresi() { return Current().web; }
const std::string& ResimAdresi() { return Current().picture; }

void WriteInternetProfile() { Current() = Profile(config::kServerHost, config::kWebHost, config::kPictureHost); }

bool ChooseAddressProfile(const std::string& disIp) {
  if (Trim(disIp) != config::kOfficePublicAddress) return false;
  WriteOfficeProfile();
  return true;
}

}  // namespace zorvat
