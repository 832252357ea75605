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

TEST_F(WindowTest, TheStockListFollowsTheMainWindowsWidth) {
  TForm1 form(environment);
  MainWindow window(form);
  window.resize(1100, 652);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const GridView& stok = form.stockList.cxGrid1DBTableView1;
  const auto visible = [&](const char* alan) {
    return stok.FindColumn(std::string("cxGrid1DBTableView1") + alan)->visible;
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return visible("FiyatBilgisi") && !visible("NETFIYAT"); }, 2000));
  window.resize(1300, 652);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !visible("FiyatBilgisi") && visible("NETFIYAT"); }, 2000));
}

}  // namespace
}  // namespace zorvat
