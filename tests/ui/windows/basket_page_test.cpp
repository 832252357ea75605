// The basket page on Qt's offscreen platform, inside the main window: its grid follows the
// load of the basket.
#include "ui/windows/basket_page.h"

#include <QTest>
#include <gtest/gtest.h>

#include "mainwindow/main_form.h"
#include "tests/ui/windows/window_fixture.h"
#include "ui/grid.h"
#include "ui/windows/main_window.h"

namespace zorvat {
namespace {

TEST_F(WindowTest, TheBasketGridFollowsItsLoad) {
  TForm1 form(environment);
  MainWindow window(form);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  Grid& sepet = test::Named<Grid>(window, "cxGridDBTableView1");
  form.basketPage.cxGrid2.SetEnabled(false);
  EXPECT_FALSE(sepet.isEnabled());
  form.basketPage.cxGrid2.SetEnabled(true);
  EXPECT_TRUE(sepet.isEnabled());
}

}  // namespace
}  // namespace zorvat
