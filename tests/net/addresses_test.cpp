#include "net/addresses.h"

#include <gtest/gtest.h>

#include "base/http_client.h"
#include "zorvat_config.h"

namespace zorvat {
namespace {

// A dealer's build: every value differs from the others, so a wrong profile shows.
const SiteValues kDealer{"zorvatoto.com.tr", "192.168.1.20", "198.51.100.7", ""};

TEST(AddressesTest, EveryAddressDerivesFromTheServerHost) {
  struct Case {
    SiteValues values;
    AddressProfile internet;
  };
  const Case cases[] = {
      {kDealer, {"zorvatoto.com.tr", "http://zorvatoto.com.tr/", "http://www.zorvatoto.com.tr/resimgoster.ashx?id="}},
      {{"https://zorvatoto.com.tr", "192.168.1.20", "198.51.100.7", ""},
       {"https://zorvatoto.com.tr", "https://zorvatoto.com.tr/", "https://www.zorvatoto.com.tr/resimgoster.ashx?id="}},
      // A site already named www., an address and a local name keep their host for the pictures.
      {{"www.zorvatoto.com.tr", "", "", "8080"},
       {"www.zorvatoto.com.tr", "http://www.zorvatoto.com.tr:8080/",
        "http://www.zorvatoto.com.tr:8080/resimgoster.ashx?id="}},
      {{"203.0.113.5", "", "", "8080"},
       {"203.0.113.5", "http://203.0.113.5:8080/", "http://203.0.113.5:8080/resimgoster.ashx?id="}},
      {{"localhost", "", "", ""}, {"localhost", "http://localhost/", "http://localhost/resimgoster.ashx?id="}},
  };
  for (const Case& c : cases) {
    // Streaming the server host names the failing case, since the expected profiles differ in
    // several fields at once.
    EXPECT_EQ(InternetProfile(c.values), c.internet) << c.values.serverHost;
  }
  EXPECT_EQ(OfficeProfile(kDealer),
            (AddressProfile{"192.168.1.20", "http://192.168.1.20/", "http://192.168.1.20/resimgoster.ashx?id="}));
}

TEST(AddressesTest, ThisBuildWritesItsOwnValues) {
  WriteInternetProfile();
  // The expected web address is rebuilt the way the profile builds it: the colon goes in only when
  // the configured port's first character is not the terminator, that is when the port is
  // non-empty.
  const std::string site = WithScheme(config::kServerHost) + (*config::kWebPort ? ":" : "") + config::kWebPort;
  EXPECT_EQ(SunucuAdresi(), config::kServerHost);
  EXPECT_EQ(WebAdresi(), site + "/");
  EXPECT_TRUE(ResimAdresi().ends_with("/resimgoster.ashx?id=")) << ResimAdresi();
  EXPECT_TRUE(ChooseAddressProfile(config::kOfficePublicAddress));
  EXPECT_EQ(SunucuAdresi(), config::kOfficeLanAddress);
}

TEST(AddressesTest, OfficeAddressChoosesTheOfficeProfileAndKeepsIt) {
  WriteInternetProfile(kDealer);
  EXPECT_FALSE(ChooseAddressProfile("198.51.100.1", kDealer));
  EXPECT_EQ(SunucuAdresi(), "zorvatoto.com.tr");

  // Spaces and the CR LF around the address are trimmed before the exact comparison.
  EXPECT_TRUE(ChooseAddressProfile("  198.51.100.7 \r\n", kDealer));
  EXPECT_EQ(SunucuAdresi(), "192.168.1.20");
  EXPECT_EQ(WebAdresi(), "http://192.168.1.20/");
  EXPECT_EQ(ResimAdresi(), "http://192.168.1.20/resimgoster.ashx?id=");

  // A later click from elsewhere does not switch back.
  EXPECT_FALSE(ChooseAddressProfile("198.51.100.1", kDealer));
  EXPECT_EQ(SunucuAdresi(), "192.168.1.20");
}

TEST(AddressesTest, OtherDifferencesKeepTheInternetProfile) {
  WriteInternetProfile(kDealer);
  // Only an exact match counts: a longer address, an empty one, a leading extra character or a
  // trailing dot all keep the internet profile.
  for (const std::string ip : {"198.51.100.70", "", "x198.51.100.7", "198.51.100.7."}) {
    EXPECT_FALSE(ChooseAddressProfile(ip, kDealer)) << ip;
  }
  EXPECT_EQ(WebAdresi(), "http://zorvatoto.com.tr/");
}

}  // namespace
}  // namespace zorvat
