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

TEST_F(PencereTest, TheBasketGridFollowsItsLoad) {
  TForm1 form(ortam);
  AnaPencere pencere(form);
  pencere.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));

  Izgara& sepet = test::Named<Izgara>(pencere, "cxGridDBTableView1");
  form.sepetSayfasi.cxGrid2.SetEnabled(false);
  EXPECT_FALSE(sepet.isEnabled());
  form.sepetSayfasi.cxGrid2.SetEnabled(true);
  EXPECT_TRUE(sepet.isEnabled());
}

}  // namespace
}  // namespace zorvat
