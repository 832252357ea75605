// Tab captions with counters, the tab painter and the page control's tabs in rows.
#include "ui/tabs.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controls/tab_caption.h"
#include "ui/look.h"

namespace zorvat {
namespace {

TEST(SplitCaption, SplitsTheCountFromTheTitleAndNeverFails) {
  struct Case {
    std::string caption;
    TSonuc expected;
  };
  const Case cases[] = {
      {"0=Stok Listesi", {0, "Stok Listesi"}},
      {"12=Yeni Stoklar", {12, "Yeni Stoklar"}},
      {"Sepet", {0, "Sepet"}},
      {"1250,5=Bakiyeler", {0, "Bakiyeler"}},  // a balance, not a count
      {"1250=Bakiyeler", {1250, "Bakiyeler"}},
      {"-3=Sepet", {-3, "Sepet"}},
      {"99999999999=Sepet", {0, "Sepet"}},  // too large for a count
      {"=Duyurular", {0, "Duyurular"}},
      {"5=a=b", {5, "a=b"}},
      {"", {0, ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCaption(c.caption), c.expected) << c.caption;

  const TSonuc longCaption = SplitCaption("3=" + std::string(60, 'a') + std::string(30, 'x') + "ŞŞŞŞŞŞŞŞŞŞŞŞ");
  EXPECT_EQ(longCaption.baslik, std::string(60, 'a') + std::string(30, 'x') + "ŞŞŞŞŞŞŞŞŞŞ") << "at most 100 characters";
  EXPECT_EQ(CountedCaption(12, "Yeni Stoklar"), "12=Yeni Stoklar");
}

// Draws one tab and counts its red pixels (the counter) and the pixels of its text.
struct Drawing {
  QImage picture;
  int red = 0;
};

Drawing DrawTab(const QString& baslik,
                TTabColorControlStyleHook::State state = TTabColorControlStyleHook::State::Normal) {
  Drawing drawing{QImage(130, 54, QImage::Format_RGB32)};
  drawing.picture.fill(Qt::black);
  QPainter p(&drawing.picture);
  TTabColorControlStyleHook::Draw(p, {baslik, QPixmap(), state, QRect(0, 2, 130, 50), true}, look::Tahoma(13));
  p.end();
  for (int y = 0; y < drawing.picture.height(); ++y) {
    for (int x = 0; x < drawing.picture.width(); ++x) {
      const QColor colour = drawing.picture.pixelColor(x, y);
      if (colour.red() > 150 && colour.green() < 90 && colour.blue() < 90) ++drawing.red;
    }
  }
  return drawing;
}

TEST(TabPainter, DrawsTheRedCounterOnlyForACountAboveZero) {
  EXPECT_EQ(DrawTab("0=Stok Listesi").red, 0);
  EXPECT_EQ(DrawTab("0=Stok Listesi").picture, DrawTab("Stok Listesi").picture) << "the title alone";

  const Drawing counted = DrawTab("12=Yeni Stoklar");
  EXPECT_GT(counted.red, 20);
  // The counter stands at the top right.
  int topRight = 0;
  for (int y = 0; y < 22; ++y) {
    for (int x = 75; x < 130; ++x) {
      const QColor colour = counted.picture.pixelColor(x, y);
      if (colour.red() > 150 && colour.green() < 90 && colour.blue() < 90) ++topRight;
    }
  }
  EXPECT_EQ(topRight, counted.red);

  EXPECT_EQ(DrawTab("Sepet").red, 0);
  EXPECT_NE(DrawTab("Sepet").picture, DrawTab("Sepetim").picture) << "the caption is drawn";
  EXPECT_EQ(DrawTab("1250,5=Bakiyeler").picture, DrawTab("Bakiyeler").picture);
  // Selected and hot tabs keep the counter.
  EXPECT_GT(DrawTab("3=Sepet", TTabColorControlStyleHook::State::Selected).red, 20);
  EXPECT_GT(DrawTab("3=Sepet", TTabColorControlStyleHook::State::Hot).red, 20);
}

class PageControlTest : public testing::Test {
 protected:
  PageControlTest() {
    for (int i = 0; i < 10; ++i) {
      const std::string name = "sayfa" + std::to_string(i);
      pages.AddPage({name, "Sayfa " + std::to_string(i), Icon::Basket, true,
                     [this, name] { events.push_back("show " + name); },
                     [this, name] { events.push_back("hide " + name); }});
    }
  }

  PageControlState pages;
  std::vector<std::string> events;
};

TEST_F(PageControlTest, TabsWrapIntoRowsByWidthAndTheFirstRowStandsNextToThePages) {
  TabBar bar(pages);
  EXPECT_EQ(bar.heightForWidth(1300), 50 + 4);
  EXPECT_EQ(bar.heightForWidth(700), 2 * 50 + 4);
  EXPECT_EQ(bar.heightForWidth(390), 4 * 50 + 4);
  bar.resize(700, bar.heightForWidth(700));
  EXPECT_EQ(bar.TabArea(0), QRect(0, 52, 130, 50));
  EXPECT_EQ(bar.TabArea(5), QRect(0, 2, 130, 50));

  pages.SetTabVisible("sayfa1", false);
  EXPECT_TRUE(bar.TabArea(1).isNull());
  EXPECT_EQ(bar.TabArea(2), QRect(130, 52, 130, 50)) << "a hidden tab leaves no gap";
}

// Before it is laid out the bar asks for one row, so the main window is not made taller than
// a laptop's screen; once it has its width, for the rows that width needs.
TEST_F(PageControlTest, TheLeastHeightIsOneRowUntilTheBarHasItsWidth) {
  TabBar bar(pages);
  EXPECT_EQ(bar.minimumSizeHint().height(), 50 + 4);
  bar.resize(700, 104);
  EXPECT_EQ(bar.minimumSizeHint().height(), 2 * 50 + 4);
  bar.resize(1300, 54);
  EXPECT_EQ(bar.minimumSizeHint().height(), 50 + 4);
}

TEST_F(PageControlTest, AClickOnATabShowsItsPageAndRunsTheHideAndShowEvents) {
  PageControl control(pages);
  for (int i = 0; i < 10; ++i) control.AddPage(new QWidget);
  control.resize(1300, 600);
  control.show();
  QTest::mouseClick(control.Bar(), Qt::LeftButton, {}, control.Bar()->TabArea(3).center());
  EXPECT_EQ(pages.ActivePageName(), "sayfa3");
  EXPECT_THAT(events, testing::ElementsAre("hide sayfa0", "show sayfa3"));
  // The same tab again changes nothing.
  QTest::mouseClick(control.Bar(), Qt::LeftButton, {}, control.Bar()->TabArea(3).center());
  EXPECT_EQ(events.size(), 2u);

  pages.SetCaption("sayfa3", "7=Sepet");
  EXPECT_EQ(pages.Page(3).caption, "7=Sepet");
}

}  // namespace
}  // namespace zorvat
