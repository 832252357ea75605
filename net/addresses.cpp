#include "net/addresses.h"

#include "base/text.h"
#include "zorvat_config.h"

namespace zorvat {

namespace {

// Written on the user-interface thread only, before any background call reads them.
struct Adresler {
  std::string sunucu;
  std::string web;
  std::string resim;
};

Adresler& Gecerli() {
  static Adresler adresler;
  return adresler;
}

void OfisProfiliniYaz() {
  Gecerli() = {yapi::kOfisLanAdresi, std::string("http://") + yapi::kOfisWebHost + "/",
               std::string("http://") + yapi::kOfisWebHost + "/resimgoster.ashx?id="};
}

}  // namespace

const std::string& SunucuAdresi() { return Gecerli().sunucu; }
const std::string& WebAdresi() { return Gecerli().web; }
const std::string& ResimAdresi() { return Gecerli().resim; }

void InternetProfiliniYaz() {
  Gecerli() = {yapi::kSunucuHost, std::string("http://") + yapi::kWebHost + "/",
               std::string("http://") + yapi::kResimHost + "/resimgoster.ashx?id="};
}

bool AdresProfiliSec(const std::string& disIp) {
  if (Trim(disIp) != yapi::kOfisDisIp) return false;
  OfisProfiliniYaz();
  return true;
}

}  // namespace zorvat
