// The request form of an unknown computer: the dealer's web form with the computer ID.
#include "info/request_form.h"

#include <gtest/gtest.h>

#include "net/addresses.h"
#include "services/dialogs.h"

namespace zorvat {
namespace {

TEST(RequestFormTest, TheAddressCarriesTheIdUncodedAndKapatCloses) {
  // The form is on the web site of the profile in force.
  const SiteValues dealer{"zorvatoto.com.tr", "192.168.1.20", "198.51.100.7", ""};
  WriteInternetProfile(dealer);
  EXPECT_EQ(RequestFormAddress("ZV 77&1"),
            "http://zorvatoto.com.tr/formmailgonder.aspx?carino=0&kullanici= &id=ZV 77&1");
  ChooseAddressProfile("198.51.100.7", dealer);
  EXPECT_EQ(RequestFormAddress("ZV 77&1"), "http://192.168.1.20/formmailgonder.aspx?carino=0&kullanici= &id=ZV 77&1");
  WriteInternetProfile();

  Tformistekyeni form;
  EXPECT_EQ(form.Button1.Caption(), "Kapat");
  form.Button1.Click();
  EXPECT_EQ(form.ModalResult(), mrCancel);
}

}  // namespace
}  // namespace zorvat
