// The order approval window on Qt's offscreen platform: a click on a cargo type and a choice
// in the carrier list reach the window's logic, and what the logic sets shows in the widgets.
#include "ui/windows/order_approval_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basket/order_approval.h"
#include "net/connection.h"
#include "services/services.h"
#include "tests/support/stub_server.h"
#include "tests/ui/qt_test_services.h"

namespace zorvat {
namespace {

// Wraps the columns and rows into one result table; an empty rows string gives a table with no
// rows.
std::string TableOf(const std::string& columns, const std::string& lines) {
  return R"({"result":[{"columns":[)" + columns + R"(],"rows":[)" + lines + "]}]}";
}

// A server with three delivery states, two cargo types, and two carriers for the second
// type ("Ambar", key 7).
test::StubAnswer Answer(const std::string& method, const std::string& body) {
  // Every table starts with the SIRANO key and ADI name columns; the carrier tables add UYARI as a
  // third column.
  const std::string keyName = R"({"name":"SIRANO","type":"int32"},{"name":"ADI","type":"string"})";
  if (method == "TeslimVer") return {200, TableOf(keyName, R"([1,"Acil"],[2,"Normal"],[3,"Müşteri Alacak"])")};
  if (method == "KargoVer") return {200, TableOf(keyName, R"([5,"Kargo"],[7,"Ambar"])")};
  const std::string carriers = keyName + R"(,{"name":"UYARI","type":"string"})";
  // Any other method is taken as the carrier request. A body holding "[7]" gets the two "Ambar"
  // carriers; every other key, such as 5 for "Kargo", gets an empty table.
  if (body.find("[7]") != std::string::npos) {
    return {200, TableOf(carriers, R"([14,"Ostim Ambarı","İrsaliye ambardan alınır."],[15,"Konya Yolu Ambarı",""])")};
  }
  return {200, TableOf(carriers, "")};
}

class OrderApprovalWindowTest : public testing::Test, protected test::QtTestServices {
 protected:
  // Members are initialised in declaration order, so the server is running and its port is known
  // before bagc is pointed at it.
  OrderApprovalWindowTest() : server(Answer) {
    bagc.Params().HostName = "127.0.0.1";
    bagc.Params().Port = std::to_string(server.Port());
    // These names appear in the summary label that the first test checks.
    sbilgi.SetADI("AHMET");
    sbilgi.SetCariAdi("YILDIZ OTO");
  }

  test::StubServer server;
  Connection bagc;
  TSonucBilgisi sbilgi;
};

TEST_F(OrderApprovalWindowTest, ACargoTypeClickedAndACarrierChosenReachTheLogic) {
  // The warning text and the amount text appear verbatim in labels, with the amount after the user
  // and customer lines.
  TONAYSIP approval(bagc, "Vadesi geçmiş bakiyeniz var.", sbilgi, "1.234,50");
  OrderApprovalWindow window(approval, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle(), "Sipariş Onay");
  EXPECT_EQ(window.size(), QSize(894, 526));
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool));

  QRadioButton* normal = test::WithText<QRadioButton>(window, "Normal");
  ASSERT_NE(normal, nullptr);
  // "Normal", key 2, is preselected, which later gives td == 2 without any click on it.
  EXPECT_TRUE(normal->isChecked()) << "the second delivery state is preselected";
  EXPECT_NE(test::WithText<QLabel>(window, "Kullanıcı: AHMET\nCari     : YILDIZ OTO\nTutar    : 1.234,50"), nullptr);
  EXPECT_NE(test::WithText<QLabel>(window, "Vadesi geçmiş bakiyeniz var."), nullptr);

  QRadioButton* depot = test::WithText<QRadioButton>(window, "Ambar");
  ASSERT_NE(depot, nullptr);
  QTest::mouseClick(depot, Qt::LeftButton);
  // Clicking "Ambar" selects index 1 and loads its carriers: 3 entries, a blank one followed by
  // the two carriers.
  EXPECT_EQ(approval.boxkargo.ItemIndex(), 1);
  QComboBox* list = &test::Named<QComboBox>(window, "kargocombo");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->itemText(1), "Ostim Ambarı");

  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);  // the blank entry first
  // From the blank entry at index 0, this second Down lands on index 1, "Ostim Ambarı", whose
  // UYARI text then shows in a label.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(approval.kargocombo.ItemIndex(), 1);
  EXPECT_NE(test::WithText<QLabel>(window, "İrsaliye ambardan alınır."), nullptr) << "the carrier's warning shows";

  QTest::keyClicks(&test::Named<QPlainTextEdit>(window, "aciklamagir"), "Sabah teslim");
  EXPECT_EQ(approval.aciklamagir.Text(), "Sabah teslim");

  QPushButton& yes = test::Named<QPushButton>(window, "Button1");
  EXPECT_EQ(yes.text(), "Evet");
  yes.click();
  EXPECT_TRUE(dialogs.shownDialogs.empty());
  EXPECT_EQ(approval.ModalResult(), mrOk);
  // td 2 is "Normal", kt 7 is "Ambar", and KN 14 is the key of "Ostim Ambarı".
  EXPECT_EQ(approval.td, 2);
  EXPECT_EQ(approval.kt, 7);
  EXPECT_EQ(approval.KN, 14);
  EXPECT_FALSE(window.isVisible()) << "OK closes the window";
}

TEST_F(OrderApprovalWindowTest, EvetWithoutACarrierWarnsAndPutsTheFocusOnTheList) {
  TONAYSIP approval(bagc, "", sbilgi, "0,00");
  OrderApprovalWindow window(approval, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  QTest::mouseClick(test::WithText<QRadioButton>(window, "Kargo"), Qt::LeftButton);
  QComboBox* list = &test::Named<QComboBox>(window, "kargocombo");
  // Key 5 gets an empty carrier table, so only the blank entry is left and "Evet" has no carrier
  // to send.
  EXPECT_EQ(list->count(), 1) << "only the blank entry";

  test::Named<QPushButton>(window, "Button1").click();
  ASSERT_EQ(dialogs.shownDialogs.size(), 1u);
  // The message is matched exactly, double space included.
  EXPECT_EQ(dialogs.shownDialogs[0].text, "Lütfen Kargo  Seçiniz !");
  EXPECT_TRUE(approval.kargocombo.Focused());
  EXPECT_TRUE(window.isVisible());

  // Requests are counted before "Hayır", so the check after it shows that cancelling sends nothing
  // to the server.
  const std::size_t requests = server.Requests().size();
  QPushButton& no = test::Named<QPushButton>(window, "Button2");
  EXPECT_EQ(no.text(), "Hayır");
  no.click();
  EXPECT_EQ(approval.ModalResult(), mrCancel);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(server.Requests().size(), requests) << "\"Hayır\" asks the server nothing";
}

}  // namespace
}  // namespace zorvat
