// The statement page on Qt's offscreen platform: "Hesap Grafiği" shows and hides the chart,
// the chart draws the logic's twelve months, and a month clicked moves the grid to it.
#include "ui/windows/statement_page.h"

#include <QCheckBox>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include "account/statement_page.h"
#include "net/connection.h"
#include "protocol/session_record.h"
#include "tests/ui/windows/window_fixture.h"
#include "ui/look.h"
#include "ui/windows/statement_chart_view.h"

namespace zorvat {
namespace {

// Alacak bars are expected in this colour; Borç bars are expected in look::kRedHeader.
const QColor kCreditGreen(46, 139, 87);

// Whether any pixel of the area has the colour.
bool Shows(const QImage& image, const QRect& area, const QColor& colour) {
  // QRect's bottom and right are inclusive, so the loops cover every pixel of the area. A pixel
  // counts only on an exact colour match.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

// Two movements, in October (row 0) and December 2025 (row 1).
void FillStatement(MemTable& ekstre) {
  // BAKIYE and D are not set per row; EkstreBakiyeHesapla fills them after posting.
  ekstre.DefineFields({{"TARIH", FieldType::Date},
                       {"TURADI", FieldType::String},
                       {"BORC", FieldType::Float},
                       {"ALACAK", FieldType::Float},
                       {"BAKIYE", FieldType::Float},
                       {"D", FieldType::String},
                       {"IDNO", FieldType::Integer}});
  ekstre.CreateDataSet();
  // Each row is TARIH, BORC, ALACAK: a debit of 15632.65 and, later, a credit of 5000.
  const double rows[][3] = {{45941, 15632.65, 0}, {46000, 0, 5000}};
  for (const auto& row : rows) {
    ekstre.Append();
    ekstre.FieldByName("TARIH").SetAsFloat(row[0]);
    ekstre.FieldByName("TURADI").SetAsString("Satış Faturası");
    ekstre.FieldByName("BORC").SetAsFloat(row[1]);
    ekstre.FieldByName("ALACAK").SetAsFloat(row[2]);
    ekstre.FieldByName("IDNO").SetAsLargeInt(1);
    ekstre.Post();
  }
  // Runs after all rows are posted, since a balance depends on the rows before it: 15632.65, then
  // 15632.65 − 5000 = 10632.65.
  EkstreBakiyeHesapla(ekstre);
}

TEST_F(WindowTest, TheChartFollowsItsChoiceAndItsMonthsAndAMonthClickedMovesTheGrid) {
  Connection bagc{ConnectionParams{}};
  TSonucBilgisi sbilgi;
  BusyAnimationState gifekstre;
  StatementPage page{{bagc, sbilgi, gifekstre}};
  FillStatement(page.EKSTRE);
  // The chart's months come from the logic before the view is built; the view draws what
  // page.chart holds.
  page.chart.SetMonths(StatementMonths(page.EKSTRE, 46005));
  StatementPageView view(page);
  view.resize(1200, 600);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

  auto& chart = test::Named<StatementChartView>(view, "chart");
  auto& grafik = test::Named<QCheckBox>(view, "grafik");
  EXPECT_EQ(grafik.text(), "Hesap Grafiği");
  EXPECT_FALSE(chart.isVisible()) << "hidden until the user wants it";
  QTest::mouseClick(&grafik, Qt::LeftButton);
  EXPECT_TRUE(page.grafik.Checked());
  EXPECT_TRUE(chart.isVisible());

  // Index 11 is December: 5,000.00 credited leaves 10,632.65. November, index 10, has no movement
  // and keeps 15,632.65.
  EXPECT_EQ(chart.MonthTip(11).toStdString(), "Ara 2025\nBorç: 0.00\nAlacak: 5,000.00\nBakiye: 10,632.65");
  EXPECT_EQ(chart.MonthTip(10).toStdString(), "Kas 2025\nBorç: 0.00\nAlacak: 0.00\nBakiye: 15,632.65")
      << "November carries October's balance";
  const QImage drawn = chart.grab().toImage();
  // October's slot 9 must hold only the debit colour, and December's slot 11 only the credit
  // colour.
  EXPECT_TRUE(Shows(drawn, chart.MonthSlot(9), look::kRedHeader)) << "Borç bar in October";
  EXPECT_FALSE(Shows(drawn, chart.MonthSlot(9), kCreditGreen));
  EXPECT_TRUE(Shows(drawn, chart.MonthSlot(11), kCreditGreen)) << "Alacak bar in December";
  EXPECT_FALSE(Shows(drawn, chart.MonthSlot(11), look::kRedHeader));
  EXPECT_FALSE(Shows(drawn, chart.MonthSlot(3), look::kRedHeader)) << "no bar in a month without movements";

  // The cursor is placed before the clicks, so each expected RecNo follows from the month clicked
  // alone.
  page.EKSTRE.MoveTo(1);
  QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.MonthSlot(9).center());
  EXPECT_EQ(page.EKSTRE.RecNo(), 1u);
  // 40 pixels below the slot's centre, still inside December's column.
  QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.MonthSlot(11).center() + QPoint(0, 40));
  EXPECT_EQ(page.EKSTRE.RecNo(), 2u) << "anywhere in the month's column";
  QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(page.EKSTRE.RecNo(), 2u) << "outside the plot moves nothing";

  // A second click unchecks the box and hides the chart again.
  QTest::mouseClick(&grafik, Qt::LeftButton);
  EXPECT_FALSE(chart.isVisible());
}

}  // namespace
}  // namespace zorvat
