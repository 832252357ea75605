// The statement page on Qt's offscreen platform: "Hesap Grafiği" shows and hides the chart,
// the chart draws the logic's twelve months, and a month clicked moves the grid to it.
#include "ui/windows/statement_page.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCheckBox>
#include <QLineSeries>
#include <QTest>
#include <gtest/gtest.h>

#include "account/statement_page.h"
#include "net/connection.h"
#include "protocol/session_record.h"
#include "tests/ui/windows/window_fixture.h"
#include "ui/windows/statement_chart_view.h"

namespace zorvat {
namespace {

// Two movements, in October (row 0) and December 2025 (row 1).
void FillStatement(MemTable& ekstre) {
  ekstre.DefineFields({{"TARIH", FieldType::Date},
                       {"TURADI", FieldType::String},
                       {"BORC", FieldType::Float},
                       {"ALACAK", FieldType::Float},
                       {"BAKIYE", FieldType::Float},
                       {"D", FieldType::String},
                       {"IDNO", FieldType::Integer}});
  ekstre.CreateDataSet();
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
  EkstreBakiyeHesapla(ekstre);
}

TEST_F(WindowTest, TheChartFollowsItsChoiceAndItsMonthsAndAMonthClickedMovesTheGrid) {
  Connection bagc{ConnectionParams{}};
  TSonucBilgisi sbilgi;
  BusyAnimationState gifekstre;
  StatementPage page{{bagc, sbilgi, gifekstre}};
  FillStatement(page.EKSTRE);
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

  auto* months = qobject_cast<QBarCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).value(0));
  ASSERT_NE(months, nullptr);
  EXPECT_EQ(months->categories().size(), 12);
  EXPECT_EQ(months->categories().back(), "Ara 2025");
  auto* bars = qobject_cast<QBarSeries*>(chart.chart()->series().value(0));
  auto* balance = qobject_cast<QLineSeries*>(chart.chart()->series().value(1));
  ASSERT_TRUE(bars != nullptr && balance != nullptr);
  EXPECT_EQ(bars->barSets().at(0)->at(9), 15632.65) << "Borç in October";
  EXPECT_EQ(bars->barSets().at(1)->at(11), 5000) << "Alacak in December";
  EXPECT_EQ(balance->at(10).y(), 15632.65) << "November carries October's balance";
  EXPECT_EQ(balance->at(11).y(), 10632.65);

  page.EKSTRE.MoveTo(1);
  emit bars->barSets().at(0)->clicked(9);
  EXPECT_EQ(page.EKSTRE.RecNo(), 1u);
  emit balance->clicked(QPointF(11.2, 0));
  EXPECT_EQ(page.EKSTRE.RecNo(), 2u);

  QTest::mouseClick(&grafik, Qt::LeftButton);
  EXPECT_FALSE(chart.isVisible());
}

}  // namespace
}  // namespace zorvat
