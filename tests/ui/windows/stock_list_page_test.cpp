// The stock list page on Qt's offscreen platform, inside the main window: its columns follow
// the main window's width.
#include "ui/windows/stock_list_page.h"

#include <QTest>
#include <gtest/gtest.h>

#include "mainwindow/main_form.h"
#include "tests/ui/windows/window_fixture.h"
#include "ui/windows/main_window.h"

namespace zorvat {
namespace {

TEST_F(PencereTest, TheStockListFollowsTheMainWindowsWidth) {
  TForm1 form(ortam);
  AnaPencere pencere(form);
  pencere.resize(1100, 652);
  pencere.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
  const GridView& stok = form.stokListesi.cxGrid1DBTableView1;
  const auto gorunur = [&](const char* alan) {
    return stok.FindColumn(std::string("cxGrid1DBTableView1") + alan)->visible;
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return gorunur("FiyatBilgisi") && !gorunur("NETFIYAT"); }, 2000));
  pencere.resize(1300, 652);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !gorunur("FiyatBilgisi") && gorunur("NETFIYAT"); }, 2000));
}

}  // namespace
}  // namespace zorvat
