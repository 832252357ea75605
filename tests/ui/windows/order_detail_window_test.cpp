// The order detail window on Qt's offscreen platform: the lines with no amount cut off on a
// laptop's screen, the order's information, messages and totals in their places, and the
// buttons reaching the logic.
#include "ui/windows/order_detail_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "history/order_detail.h"
#include "services/dialogs.h"
#include "tests/ui/qt_test_services.h"
#include "ui/grid.h"

namespace zorvat {
namespace {

// Fills the basket with two lines and the footer texts, then lets the logic compute the totals,
// all before any window is built, so both tests start from a finished order.
void FillLines(Tayrinti_siparis& detail) {
  MemTable& sepet = detail.sepet;
  sepet.DisableControls();
  sepet.DefineFields({{"VERILISTARIHI", FieldType::Date},
                      {"BARKOD", FieldType::String},
                      {"STOKADI", FieldType::String},
                      {"MIKTAR", FieldType::Float},
                      {"BIRIMFIYAT", FieldType::Float},
                      {"TUTAR", FieldType::Float},
                      {"INDIRIMTUTAR", FieldType::Float},
                      {"NETTUTAR", FieldType::Float},
                      {"VERGITUTARI", FieldType::Float},
                      {"KALAN", FieldType::Float}});
  sepet.CreateDataSet();
  // Each row holds MIKTAR, BIRIMFIYAT, TUTAR, INDIRIMTUTAR, NETTUTAR, VERGITUTARI and KALAN, in
  // the order of the numbers array below. The values agree with each other: 12 × 1234567.89 =
  // 14814814.68, less 1481481.47 off gives 13333333.21; 3 × 45.5 = 136.5 with nothing off.
  const double lines[][7] = {{12, 1234567.89, 14814814.68, 1481481.47, 13333333.21, 2666666.64, 12},
                             {3, 45.5, 136.5, 0, 136.5, 27.3, 0}};
  for (const auto& line : lines) {
    sepet.Append();
    sepet.FieldByName("VERILISTARIHI").SetAsFloat(46357);
    sepet.FieldByName("BARKOD").SetAsString("FRN-100254");
    sepet.FieldByName("STOKADI").SetAsString("ARKA FREN PABUCU");
    const char* numbers[] = {"MIKTAR", "BIRIMFIYAT", "TUTAR", "INDIRIMTUTAR", "NETTUTAR", "VERGITUTARI", "KALAN"};
    // Both arrays must keep the same seven-entry order, since index i of a row goes to the field
    // named numbers[i].
    for (int i = 0; i < 7; ++i) sepet.FieldByName(numbers[i]).SetAsFloat(line[i]);
    sepet.Post();
  }
  // Fields 0 to 2 are the date, barcode and name, so only the seven number fields get the format
  // with thousands separators and two decimals. Those separators make the widest texts.
  for (std::size_t i = 3; i < sepet.FieldCount(); ++i) sepet.Fields(i).SetDisplayFormat("#,###,##0.00");
  sepet.EnableControls();
  detail.asagi.SetDurumu("Alındı");
  detail.asagi.SetSizinMesaj("Öğleden önce");
  detail.asagi.SetSaticiNotu("Cuma sevk");
  detail.SepetHesapla();
}

class OrderDetailWindowTest : public testing::Test, protected test::QtTestServices {};

TEST_F(OrderDetailWindowTest, OnALaptopScreenNoAmountIsCutOff) {
  Tayrinti_siparis detail;
  FillLines(detail);
  OrderDetailWindow window(detail, nullptr);
  // Smaller than a 1366 by 768 screen, so the columns must fit the amounts without the room a
  // large window would give.
  window.resize(1366 - 100, 768 - 150);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  QTableView& table = *test::Named<Grid>(window, "cxGridDBTableView1").TableOf();
  QHeaderView& header = *table.horizontalHeader();
  for (int column = 0; column < table.model()->columnCount(); ++column) {
    for (int row = 0; row < table.model()->rowCount(); ++row) {
      const QModelIndex cell = table.model()->index(row, column);
      // Only right-aligned cells, the amounts, are checked; the texts and the date may be cut.
      if (!(cell.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight)) continue;
      const QString text = cell.data().toString();
      // A column must be at least the text's width in the table's font plus 10 pixels of margin.
      EXPECT_GE(header.sectionSize(column), QFontMetrics(table.font()).horizontalAdvance(text) + 10)
          << text.toStdString() << " in " << table.model()->headerData(column, Qt::Horizontal).toString().toStdString();
    }
  }
  // The label must show exactly the caption that SepetHesapla left in the logic.
  EXPECT_EQ(test::Named<QLabel>(window, "geneltoplaml").text().toStdString(), detail.geneltoplaml.Caption());
  EXPECT_EQ(test::Named<QLabel>(window, "_sipdurun").text(), "Alındı");
  EXPECT_EQ(test::Named<QPlainTextEdit>(window, "_sizin").toPlainText(), "Öğleden önce");
  // Only the end is checked, so the box may show more before the seller's note.
  EXPECT_TRUE(test::Named<QPlainTextEdit>(window, "_bizim").toPlainText().endsWith("Cuma sevk"));
}

TEST_F(OrderDetailWindowTest, TheButtonsReachTheLogic) {
  Tayrinti_siparis detail;
  FillLines(detail);
  OrderDetailWindow window(detail, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QPushButton& excel = test::Named<QPushButton>(window, "Button2");
  EXPECT_EQ(excel.text(), "Excel Kaydet");
  // The scripted dialogs record the save request instead of showing a dialog.
  excel.click();
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  QPushButton& kapat = test::Named<QPushButton>(window, "Button1");
  EXPECT_EQ(kapat.text(), "Kapat");
  kapat.click();
  EXPECT_EQ(detail.ModalResult(), mrCancel);
}

}  // namespace
}  // namespace zorvat
