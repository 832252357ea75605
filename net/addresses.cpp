#include "net/addresses.h"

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

void WriteOfficeProfile() {
  Current() = {config::kOfficeLanAddress, std::string("http://") + config::kOfficeWebHost + "/",
               std::string("http://") + config::kOfficeWebHost + "/resimgoster.ashx?id="};
}

}  // namespace

const std::string& SunucuAdresi() { return Current().server; }
const std::string& WebAdresi() { return Current().web; }
const std::string& ResimAdresi() { return Current().picture; }

void WriteInternetProfile() {
  Current() = {config::kServerHost, std::string("http://") + config::kWebHost + "/",
               std::string("http://") + config::kPictureHost + "/resimgoster.ashx?id="};
}

bool ChooseAddressProfile(const std::string& disIp) {
  if (Trim(disIp) != config::kOfficePublicAddress) return false;
  WriteOfficeProfile();
  return true;
}

}  // namespace zorvat
