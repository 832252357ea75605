#include "net/addresses.h"

#include <gtest/gtest.h>

#include "zorvat_config.h"

namespace zorvat {
namespace {

TEST(AddressesTest, InternetProfile) {
  WriteInternetProfile();
  EXPECT_EQ(SunucuAdresi(), config::kServerHost);
  EXPECT_EQ(WebAdresi(), std::string("http://") + config::kWebHost + "/");
  EXPECT_EQ(ResimAdresi(), std::string("http://") + config::kPictureHost + "/resimgoster.ashx?id=");
}

TEST(AddressesTest, OfficeAddressChoosesTheOfficeProfileAndKeepsIt) {
  WriteInternetProfile();
  EXPECT_FALSE(ChooseAddressProfile("198.51.100.1"));
  EXPECT_EQ(SunucuAdresi(), config::kServerHost);

  EXPECT_TRUE(ChooseAddressProfile(std::string("  ") + config::kOfficePublicAddress + " \r\n"));
  EXPECT_EQ(SunucuAdresi(), config::kOfficeLanAddress);
  EXPECT_EQ(WebAdresi(), std::string("http://") + config::kOfficeWebHost + "/");
  EXPECT_EQ(ResimAdresi(), std::string("http://") + config::kOfficeWebHost + "/resimgoster.ashx?id=");

  // A later click from elsewhere does not switch back.
  EXPECT_FALSE(ChooseAddressProfile("198.51.100.1"));
  EXPECT_EQ(SunucuAdresi(), config::kOfficeLanAddress);
}

TEST(AddressesTest, OtherDifferencesKeepTheInternetProfile) {
  WriteInternetProfile();
  for (const std::string& ip : {std::string(config::kOfficePublicAddress) + "0", std::string(),
                                std::string("x") + config::kOfficePublicAddress}) {
    EXPECT_FALSE(ChooseAddressProfile(ip)) << ip;
  }
  EXPECT_EQ(SunucuAdresi(), config::kServerHost);
}

}  // namespace
}  // namespace zorvat
