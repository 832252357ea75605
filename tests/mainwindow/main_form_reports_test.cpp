// The reports window through the main window's menu: "Raporlar" opens it for the session's
// user, its dates at the clock's now, and its reports come from the main connection's server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

#include "account/reports_window.h"
#include "mainwindow/main_form.h"
#include "tests/support/session_fixture.h"

namespace zorvat {
namespace {

using testing::IsEmpty;

TEST(ReportsMenuTest, RaporlarOpensTheReportsWindowOnTheMainConnectionsServer) {
  test::SessionFixture f("DEMO-MURAT");
  TForm1 form(f.Environment());
  form.bagc.Params() = f.ConnectionParameters();
  form.sbilgi.Kopyala(f.RecordOf("DEMO-MURAT"));
  form.SetUpByUserKind();
  ASSERT_TRUE(form.Genelmenu.Item("R1").visible);

  std::optional<double> tarih1;
  std::size_t orders = 0;
  f.services.dialogs.onWindow = [&](FormState& window) {
    auto& reports = dynamic_cast<Traporform&>(window);
    tarih1 = reports.tarih1.Date();
    reports.tarih1.SetDate(46327);  // from a month before
    reports.Button1.Click();
    orders = reports.siparis.RecordCount();
    return mrCancel;
  };
  form.Genelmenu.Choose("R1");
  EXPECT_EQ(f.services.dialogs.windowsShown, 1);
  EXPECT_EQ(tarih1, test::SessionFixture::kToday);
  EXPECT_GT(orders, 0u) << "the month's orders of MURAT's customers";
  EXPECT_THAT(f.services.dialogs.plainMessages, IsEmpty());
}

}  // namespace
}  // namespace zorvat
