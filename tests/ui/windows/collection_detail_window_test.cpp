// The collection detail window on Qt's offscreen platform: the entries under their field
// names, "PDF Al" only for a card payment, and its click saving the receipt and opening it.
#include "ui/windows/collection_detail_window.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "history/collection_detail.h"
#include "net/connection.h"
#include "protocol/base64.h"
#include "tests/support/stub_server.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/qt_test_services.h"
#include "ui/grid.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

// The bytes the stub serves as the receipt; the answer below sends them base64-encoded.
constexpr const char* kReceipt = "%PDF-1.4 dekont";

// A collection paid by card (payment 5) with one entry, and its receipt.
test::StubAnswer Answer(const std::string& method, const std::string&) {
  // One result table with eight columns and one card-payment row of 5878.52; the window shows only
  // six of the columns, without EvrakNo and Döviz Tutar.
  if (method == "Tahsilat") {
    return {200,
            R"({"result":[{"columns":[{"name":"Tarih","type":"date"},{"name":"Türü","type":"string"},)"
            R"({"name":"Cins","type":"string"},{"name":"Vade","type":"date"},{"name":"Tutar","type":"float"},)"
            R"({"name":"Açıklama","type":"string"},{"name":"EvrakNo","type":"string"},)"
            R"({"name":"Döviz Tutar","type":"float"}],)"
            R"("rows":[[46098,"Tahsilat","Kredi Kartı",46098,5878.52,"ZVA000001 ödemesi","TH000014",5878.52]]}]})"};
  }
  // The 5 answered here is the number that the receipt file name sanalposodeme5.pdf carries.
  if (method == "SanalposSiranoVer") return {200, R"({"result":[5]})"};
  // Every other method gets the receipt: its byte length, then its base64 text.
  const std::string bytes(kReceipt);
  const std::string coded = Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  return {200, R"({"result":[)" + std::to_string(bytes.size()) + R"(,")" + coded + R"("]})"};
}

class CollectionDetailWindowTest : public testing::Test, protected test::QtTestServices {
 protected:
  // server, belgeler and bagc are declared before collection, so they already exist when
  // collection is built from bagc and the folder path; the body then points the connection at the
  // stub's local port.
  CollectionDetailWindowTest() : server(Answer), collection(bagc, belgeler.path()) {
    bagc.Params().HostName = "127.0.0.1";
    bagc.Params().Port = std::to_string(server.Port());
  }

  test::StubServer server;
  test::TemporaryFolder belgeler;
  Connection bagc;
  Tayrinti_tahsilat collection;
};

TEST_F(CollectionDetailWindowTest, ACardPaymentsReceiptIsSavedAndOpenedByPdfAl) {
  // value_or(0) turns a failed fetch into 0, which means no card payment, so the PDF Al checks
  // below would fail instead of saving a receipt.
  collection.SetCardPayment(TahsilatAl(bagc, collection.TAH, 14).value_or(0));
  collection.EnIyile();
  CollectionDetailWindow window(collection, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle(), "Evrak Ayrıntı");
  EXPECT_EQ(window.size(), QSize(960, 440));

  QTableView& table = *test::Named<Grid>(window, "cxGridDBTableView1").TableOf();
  QStringList headers;
  for (int column = 0; column < table.model()->columnCount(); ++column) {
    headers << table.model()->headerData(column, Qt::Horizontal).toString();
  }
  EXPECT_EQ(headers, QStringList({"Tarih", "Türü", "Cins", "Vade", "Tutar", "Açıklama"}));
  ASSERT_EQ(table.model()->rowCount(), 1);
  // The float 5878.52 in the Tutar column is shown with a comma between the thousands.
  EXPECT_EQ(table.model()->index(0, 4).data().toString(), "5,878.52");

  QPushButton& pdf = test::Named<QPushButton>(window, "belgeyaz");
  EXPECT_TRUE(pdf.isVisible());
  EXPECT_EQ(pdf.text(), "PDF Al");
  // The checks that follow expect that, by the time click returns, the file is already written and
  // the shell already holds its path.
  pdf.click();
  const std::filesystem::path receipt = belgeler.path() / "sanalposodeme5.pdf";
  EXPECT_TRUE(std::filesystem::exists(receipt));
  EXPECT_THAT(shell.opened, ElementsAre(receipt.string()));
}

TEST_F(CollectionDetailWindowTest, WithoutACardPaymentThereIsNoPdfAlAndKapatCloses) {
  // 0 means no card payment, so the belgeyaz button stays hidden.
  collection.SetCardPayment(0);
  CollectionDetailWindow window(collection, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_FALSE(test::Named<QPushButton>(window, "belgeyaz").isVisible());

  QPushButton& close = test::Named<QPushButton>(window, "Kapat");
  EXPECT_EQ(close.text(), "Kapat");
  close.click();
  // Kapat closes the window and leaves mrCancel as its modal result.
  EXPECT_EQ(collection.ModalResult(), mrCancel);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zorvat
