// The invoice detail window on Qt's offscreen platform: the header and totals the logic
// writes show in their labels, the lines' grid stretched over a window as wide as on a
// 1366-pixel screen shows every amount whole, and the buttons reach the logic.
#include "ui/windows/invoice_detail_window.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "base/formats.h"
#include "history/invoice_detail.h"
#include "tests/ui/windows/window_fixture.h"
#include "ui/grid.h"

namespace zorvat {
namespace {

// The values that differ between the two lines; every other field gets the same constant in both
// rows.
struct Line {
  const char* oemno;
  const char* stokadi;
  const char* model;
  double miktar;
  double tutar;
  double nettutar;
};

// Two lines with long names and five-digit amounts, and the invoice's totals, filled as a
// load fills them: the grid sees the lines once, whole.
void FillInvoice(Tayrinti_fatura& invoice) {
  // Controls are disabled while the fields are defined and the rows appended, and enabled again
  // after the loop, so bound views are not updated for each field of each row.
  MemTable& fatura = invoice.fatura;
  fatura.DisableControls();
  fatura.DefineFields({{"OEMNO", FieldType::String},
                       {"STOKADI", FieldType::String},
                       {"FINISHKOD", FieldType::String},
                       {"MARKA", FieldType::String},
                       {"MODEL", FieldType::String},
                       {"ANAGRUP", FieldType::String},
                       {"BIRIM", FieldType::String},
                       {"STOKHAR_MIKTAR", FieldType::Float},
                       {"STOKHAR_TLBIRIMFIYATI", FieldType::Float},
                       {"STOKHAR_TLTUTAR", FieldType::Float},
                       {"STOKHAR_INDIRIM1", FieldType::Float},
                       {"STOKHAR_INDIRIM2", FieldType::Float},
                       {"KDV", FieldType::Float},
                       {"STOKHAR_TOPLAMINDIRIM", FieldType::Float},
                       {"STOKHAR_TOPLAMMASRAF", FieldType::Float},
                       {"STOKHAR_NETTLBIRIMFIYATI", FieldType::Float},
                       {"STOKHAR_NETTLTUTAR", FieldType::Float},
                       {"STOKHAR_HAREKETTIPI2", FieldType::String},
                       {"SATICIADI", FieldType::String},
                       {"EVRAKNO", FieldType::String},
                       {"STOKHAR_HAREKETTARIHI", FieldType::Date},
                       {"STOKHAR_VADE", FieldType::Integer}});
  fatura.CreateDataSet();
  const Line lines[] = {
      {"41284-3X000", "SİLİNDİR KAPAĞI CONTASI TAKIMI", "YARİSA 1.6 DİZEL 2015-2020", 10, 11693.70, 9998.11},
      {"04499-KR160", "MOTOR TAKOZU ÖN SAĞ", "KORA 1.6 DİZEL", 2, 1534.46, 1311.96},
  };
  for (const Line& line : lines) {
    fatura.Append();
    const auto text = [&](const char* alan, const char* value) { fatura.FieldByName(alan).SetAsString(value); };
    const auto number = [&](const char* alan, double value) { fatura.FieldByName(alan).SetAsFloat(value); };
    text("OEMNO", line.oemno);
    text("STOKADI", line.stokadi);
    text("FINISHKOD", "FN64983");
    text("MARKA", "TOVARA");
    text("MODEL", line.model);
    text("ANAGRUP", "MOTOR");
    text("BIRIM", "ADET");
    number("STOKHAR_MIKTAR", line.miktar);
    // Unit prices are derived from the totals, e.g. 11693.70 / 10 = 1169.37 gross and 9998.11 / 10
    // = 999.811 net for the first line.
    number("STOKHAR_TLBIRIMFIYATI", line.tutar / line.miktar);
    number("STOKHAR_TLTUTAR", line.tutar);
    number("STOKHAR_INDIRIM1", 10);
    number("STOKHAR_INDIRIM2", 5);
    number("KDV", 20);
    // The total discount is the gap between gross and net, e.g. 11693.70 − 9998.11 = 1695.59 for
    // the first line.
    number("STOKHAR_TOPLAMINDIRIM", line.tutar - line.nettutar);
    number("STOKHAR_TOPLAMMASRAF", 0);
    number("STOKHAR_NETTLBIRIMFIYATI", line.nettutar / line.miktar);
    number("STOKHAR_NETTLTUTAR", line.nettutar);
    text("STOKHAR_HAREKETTIPI2", "Satış Faturası");
    text("SATICIADI", "Murat Kaya");
    text("EVRAKNO", "ZVA000002");
    number("STOKHAR_HAREKETTARIHI", 46159);
    // STOKHAR_VADE is an Integer field, so it is set with SetAsLargeInt; the header shows it as
    // "60" beside "Vade (Gün):".
    fatura.FieldByName("STOKHAR_VADE").SetAsLargeInt(60);
    fatura.Post();
  }
  fatura.EnableControls();
  invoice.alt.DefineFields({{"TOPLAM", FieldType::Float},
                            {"TOPLAMINDIRIM", FieldType::Float},
                            {"MATRAH", FieldType::Float},
                            {"KDVTUTAR", FieldType::Float},
                            {"KDVDAHIL", FieldType::Float}});
  invoice.alt.CreateDataSet();
  invoice.alt.Append();
  // The totals go by position into the five fields in their definition order (TOPLAM,
  // TOPLAMINDIRIM, MATRAH, KDVTUTAR, KDVDAHIL), and the loop bound of 5 must match; they agree
  // with the lines: 11693.70 + 1534.46 = 13228.16, 13228.16 − 1918.09 = 11310.07, and 11310.07 +
  // 2262.01 = 13572.08.
  const double totals[] = {13228.16, 1918.09, 11310.07, 2262.01, 13572.08};
  for (std::size_t i = 0; i < 5; ++i) invoice.alt.Fields(i).SetAsFloat(totals[i]);
  invoice.alt.Post();
}

class InvoiceDetailWindowTest : public WindowTest {
 protected:
  // Amounts are formatted with Turkish separators during each test (so they read "13.228,16"), and
  // the destructor restores the English ones so later tests are not affected.
  InvoiceDetailWindowTest() { SetSeparators(TurkishSeparators); }
  ~InvoiceDetailWindowTest() override { SetSeparators(EnglishSeparators); }

  // The label right of the caption in the same grid row.
  static QString ValueBeside(QWidget& window, const char* baslik) {
    QLabel* caption = test::WithText<QLabel>(window, QString::fromUtf8(baslik));
    // A missing caption returns a marker string instead of failing, so the EXPECT_EQ message names
    // which caption was not found.
    if (caption == nullptr) return "(yok: " + QString::fromUtf8(baslik) + ")";
    // The probe point is level with the caption's vertical middle. A sibling label matches when
    // its vertical span covers that y and its left edge is at or beyond the caption's right edge;
    // the first match in findChildren order wins.
    const QPoint right = caption->geometry().center() + QPoint(caption->width(), 0);
    for (QLabel* label : caption->parentWidget()->findChildren<QLabel*>()) {
      if (label != caption && label->geometry().top() <= right.y() && label->geometry().bottom() >= right.y() &&
          label->geometry().left() >= caption->geometry().right())
        return label->text();
    }
    // Returned when the caption exists but no label stands to its right.
    return "(değersiz)";
  }
};

TEST_F(InvoiceDetailWindowTest, HeaderAndTotalsShowInTheirLabelsAndTheWindowFollowsTheScreen) {
  Tayrinti_fatura invoice;
  FillInvoice(invoice);
  // EnIyile is called on the filled invoice before the window is built from it.
  invoice.EnIyile();
  InvoiceDetailWindow window(invoice, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  EXPECT_EQ(window.windowTitle(), "Evrak Ayrıntısı");
  const QList<QGroupBox*> groups = window.findChildren<QGroupBox*>();
  ASSERT_EQ(groups.size(), 1);
  EXPECT_EQ(groups[0]->title(), "Evrak Bilgileri");
  const std::pair<const char*, const char*> shown[] = {
      {"Evrak Cinsi:", "Satış Faturası"}, {"Temsilci:", "Murat Kaya"},  {"Tarih:", "17.05.2026"},
      {"Evrak No:", "ZVA000002"},         {"Vade (Gün):", "60"},        {"Toplam:", "13.228,16"},
      {"İndirim Toplam:", "1.918,09"},    {"Ara Toplam:", "11.310,07"}, {"Vergi:", "2.262,01"},
      {"Genel Toplam:", "13.572,08"},
  };
  // The streamed caption names the failing pair in the test output.
  for (const auto& [baslik, value] : shown) EXPECT_EQ(ValueBeside(window, baslik), QString::fromUtf8(value)) << baslik;

  const QSize screen = window.screen()->geometry().size();
  // The expected size is the screen less 80 pixels of width and 150 of height, never below the
  // minimum size hint; on the offscreen 800 × 600 screen that is 720 × 450, unless the hint is
  // larger.
  EXPECT_EQ(window.size(), QSize(screen.width() - 80, screen.height() - 150).expandedTo(window.minimumSizeHint()));
}

TEST_F(InvoiceDetailWindowTest, OnALaptopScreenEveryAmountIsWholeAndTheColumnsFillTheGrid) {
  Tayrinti_fatura invoice;
  FillInvoice(invoice);
  invoice.EnIyile();
  InvoiceDetailWindow window(invoice, nullptr);
  // This gives 1286 × 618, the same margins as above applied to a 1366 × 768 screen.
  window.resize(1366 - 80, 768 - 150);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  QTableView& table = *test::Named<Grid>(window, "cxGridDBTableView1").TableOf();
  QHeaderView& header = *table.horizontalHeader();
  // 22 fields are defined, but only 17 are expected as grid columns.
  ASSERT_EQ(table.model()->columnCount(), 17);
  int total = 0;
  for (int column = 0; column < 17; ++column) {
    total += header.sectionSize(column);
    for (int row = 0; row < table.model()->rowCount(); ++row) {
      const QModelIndex cell = table.model()->index(row, column);
      const QString text = cell.data().toString();
      // Only right-aligned cells, the amounts, are measured; left-aligned text cells are skipped.
      if (!(cell.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight)) continue;
      // The cell keeps 5 pixels free on either side.
      EXPECT_GE(header.sectionSize(column), QFontMetrics(table.font()).horizontalAdvance(text) + 10)
          << text.toStdString() << " in " << table.model()->headerData(column, Qt::Horizontal).toString().toStdString();
    }
  }
  // The section widths must add up exactly to the viewport's width: the columns are stretched to
  // fill the grid, leaving no gap and no horizontal scroll.
  EXPECT_EQ(total, table.viewport()->width());
}

TEST_F(InvoiceDetailWindowTest, TheButtonsReachTheLogic) {
  Tayrinti_fatura invoice;
  FillInvoice(invoice);
  invoice.EnIyile();
  InvoiceDetailWindow window(invoice, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  QPushButton& excel = test::Named<QPushButton>(window, "Button2");
  EXPECT_EQ(excel.text(), "Excel Kaydet");
  excel.click();
  // The click must reach the dialogs service exactly once, as a save request with the Excel
  // filter.
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs.saveRequests[0].filterPattern, "*.xls*");

  QPushButton& close = test::Named<QPushButton>(window, "Kapat");
  EXPECT_EQ(close.text(), "Kapat");
  close.click();
  // "Kapat" both sets the cancel result on the logic and hides the window.
  EXPECT_EQ(invoice.ModalResult(), mrCancel);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zorvat
