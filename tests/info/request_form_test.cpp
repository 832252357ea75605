// The request form of an unknown computer: the dealer's web form with the computer ID.
#include "info/request_form.h"

#include <gtest/gtest.h>

#include "net/addresses.h"
#include "services/dialogs.h"

namespace zorvat {
namespace {

TEST(RequestFormTest, TheAddressCarriesTheIdUncodedAndKapatCloses) {
  WriteInternetProfile();
  EXPECT_EQ(RequestFormAddress("ZV 77&1"), "http://127.0.0.1:8080/formmailgonder.aspx?carino=0&kullanici= &id=ZV 77&1");

  Tformistekyeni form;
  EXPECT_EQ(form.Button1.Caption(), "Kapat");
  form.Button1.Click();
  EXPECT_EQ(form.ModalResult(), mrCancel);
}

}  // namespace
}  // namespace zorvat
