// The mail form through the main window's menu: "Mail Gönder" opens it on the main
// connection's server for this computer, and its mail reaches the server.
#include <gtest/gtest.h>

#include "info/mail_form.h"
#include "mainwindow/main_form.h"
#include "tests/support/session_fixture.h"

namespace zorvat {
namespace {

TEST(MailMenuTest, MailGonderOpensTheMailFormForThisComputer) {
  test::SessionFixture f("DEMO-AHMET");
  TForm1 form(f.Environment());
  form.bagc.Params() = f.ConnectionParameters();
  form.sbilgi.Kopyala(f.RecordOf("DEMO-AHMET"));

  f.services.dialogs.onWindow = [&](FormState& window) {
    auto& mail = dynamic_cast<Tmailform&>(window);
    mail.baslik.SetText("Fiyat");
    mail.konu.SetText("metin");
    mail.Button2.Click();
    EXPECT_TRUE(f.Wait([&] { return mail.Button2.Enabled(); }));
    return mrCancel;
  };
  form.Genelmenu.Choose("M1");
  EXPECT_EQ(f.services.dialogs.windowsShown, 1);
  EXPECT_EQ(f.Lines("SELECT bilgisayar_id, baslik FROM posta"),
            (std::vector<std::vector<std::string>>{{"DEMO-AHMET", "Fiyat"}}));
}

}  // namespace
}  // namespace zorvat
