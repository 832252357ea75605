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
  Current() = {yapi::kOfisLanAdresi, std::string("http://") + yapi::kOfisWebHost + "/",
               std::string("http://") + yapi::kOfisWebHost + "/resimgoster.ashx?id="};
}

}  // namespace

const std::string& SunucuAdresi() { return Current().server; }
const std::string& WebAdresi() { return Current().web; }
const std::string& ResimAdresi() { return Current().picture; }

void WriteInternetProfile() {
  Current() = {yapi::kSunucuHost, std::string("http://") + yapi::kWebHost + "/",
               std::string("http://") + yapi::kResimHost + "/resimgoster.ashx?id="};
}

bool ChooseAddressProfile(const std::string& disIp) {
  if (Trim(disIp) != yapi::kOfisDisIp) return false;
  WriteOfficeProfile();
  return true;
}

}  // namespace zorvat
