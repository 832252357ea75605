// The order detail window against the reference server: exactly the order's lines, its
// footer record in the labels, totals whose tax is the lines' own, and a window whose lines
// could not be loaded does not open.
#include "history/order_detail.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

#include "base/formats.h"
#include "net/connection.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"
#include "tests/support/xls_reader.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OrderDetailTest : public testing::Test {
 protected:
  OrderDetailTest() : bagc(f.ConnectionParameters()), sbilgi(f.RecordOf("DEMO-AHMET")) {
    SetSeparators(TurkishSeparators);
  }
  ~OrderDetailTest() override { SetSeparators(LocaleSeparators()); }

  // A new order of account 1 with the lines (amount, discount, VAT rate); its number.
  std::int32_t OrderWithLines(const std::vector<std::array<double, 3>>& lines) {
    f.Sql(
        "INSERT INTO siparis(carino, tarih, durum, veren_id, teslim, kargo_turu, kargo, aciklama, alan_notu, "
        "satici_notu) VALUES(1, 46357.5, 2, 3, 2, 1, 1, 'Öğleden önce', 'Alındı', '  ')");
    const std::string idno = f.Lines("SELECT max(idno) FROM siparis")[0][0];
    for (const auto& [tutar, indirim, kdv] : lines) {
      const double net = tutar - indirim;
      const double vergi = Yuvarla2(net * kdv / 100);
      f.Sql("INSERT INTO siparis_satir(idno, sepet_sirano, stokno, barkod, stokadi, miktar, birimfiyat, ilk_fiyat, kdv, "
            "tutar, indirimtutar, nettutar, netbirimfiyat, vergitutari, kdvlitutar, verilis_tarihi, veren_id, kalan) "
            "VALUES(" + idno + ", 0, 1, 'B', 'A', 1, " + std::to_string(tutar) + ", " + std::to_string(tutar) + ", " +
            std::to_string(kdv) + ", " + std::to_string(tutar) + ", " + std::to_string(indirim) + ", " +
            std::to_string(net) + ", " + std::to_string(net) + ", " + std::to_string(vergi) + ", " +
            std::to_string(net + vergi) + ", 46357.5, 3, 1)");
    }
    return std::stoi(idno);
  }

  std::vector<std::string> Totals(const Tayrinti_siparis& p) {
    return {p.aratoplaml.Caption(), p.indiriml.Caption(), p.nettutarl.Caption(), p.vergil.Caption(),
            p.geneltoplaml.Caption()};
  }

  test::SessionFixture f;
  Connection bagc;
  TSonucBilgisi sbilgi;
};

TEST_F(OrderDetailTest, TotalsTakeTheLinesOwnVat) {
  struct Sample {
    const char* name;
    std::vector<std::array<double, 3>> lines;
    std::vector<std::string> totals;
  };
  const Sample samples[] = {
      {"every line at 20 %", {{100, 10, 20}, {50, 0, 20}}, {"150,00", "10,00", "140,00", "28,00", "168,00"}},
      {"a line at 10 %", {{100, 0, 10}}, {"100,00", "0,00", "100,00", "10,00", "110,00"}},
  };
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.name);
    Tayrinti_siparis window;
    const std::int32_t idno = OrderWithLines(sample.lines);
    ASSERT_TRUE(SiparisAyrintiAl(bagc, sbilgi, window.sepet, idno));
    window.SepetHesapla();
    EXPECT_EQ(window.sepet.RecordCount(), sample.lines.size());
    EXPECT_EQ(Totals(window), sample.totals);
  }
}

TEST_F(OrderDetailTest, AnEmptyOrderShowsZeros) {
  Tayrinti_siparis window;
  ASSERT_TRUE(SiparisAyrintiAl(bagc, sbilgi, window.sepet, OrderWithLines({})));
  window.SepetHesapla();
  EXPECT_THAT(Totals(window), ElementsAre("0,00", "0,00", "0,00", "0,00", "00,00"));
}

// The footer's texts in their labels; a seller's note of blanks adds nothing, a real one
// follows a line of hyphens and its title.
TEST_F(OrderDetailTest, FooterTextsAndTheSellersNote) {
  Tayrinti_siparis window;
  const std::int32_t idno = OrderWithLines({{100, 0, 20}});
  ASSERT_TRUE(SiparisDipAl(bagc, window.asagi, idno));
  window.SiparisDipYaz();
  EXPECT_EQ(window._sizin.Text(), "Öğleden önce");
  EXPECT_EQ(window._bizim.Text(), "Alındı");
  EXPECT_EQ(window._veren.Caption(), "AHMET");
  EXPECT_FALSE(window._sipdurun.Caption().empty());

  window.asagi.SetSaticiNotu("Cuma sevk");
  window.SiparisDipYaz();
  EXPECT_EQ(window._bizim.Text(), "Alındı\n----------------------\nSatıcı Notu:\nCuma sevk");
}

// The window shows exactly the order's lines, and opens over them.
TEST_F(OrderDetailTest, SiparisiInceleShowsExactlyTheOrdersLines) {
  const std::string idno = f.Lines("SELECT max(idno) FROM siparis WHERE carino = 1")[0][0];
  const std::string lines = f.Lines("SELECT count(*) FROM siparis_satir WHERE idno = " + idno)[0][0];
  std::size_t shownLines = 0;
  f.services.dialogs.onWindow = [&](FormState& window) {
    shownLines = dynamic_cast<Tayrinti_siparis&>(window).sepet.RecordCount();
    return mrCancel;
  };
  SiparisiIncele(bagc, sbilgi, std::stoi(idno));
  EXPECT_EQ(f.services.dialogs.windowsShown, 1);
  EXPECT_EQ(std::to_string(shownLines), lines);
}

// A failed connection test (its messages shown) leaves no window to open on an empty table.
TEST_F(OrderDetailTest, NoWindowWhenTheLinesCouldNotBeLoaded) {
  bagc.Params().Port = std::to_string(test::FreePort());
  SiparisiIncele(bagc, sbilgi, 1);
  EXPECT_EQ(f.services.dialogs.windowsShown, 0);
  EXPECT_THAT(f.services.dialogs.plainMessages, testing::Not(IsEmpty()));
}

TEST_F(OrderDetailTest, ExcelKaydetWritesTheVisibleColumns) {
  Tayrinti_siparis window;
  ASSERT_TRUE(SiparisAyrintiAl(bagc, sbilgi, window.sepet, OrderWithLines({{100, 10, 20}, {50, 0, 20}})));
  const std::filesystem::path file = f.folder.path() / "siparis.xls";
  f.services.dialogs.saveAnswers.push_back(file.string());
  window.Button2Click();
  const test::ReadBackFile read = test::Read(file);
  ASSERT_EQ(read.lines, 3u) << "the header and two lines";
  EXPECT_EQ(read.columns, window.cxGridDBTableView1.VisibleColumns().size());
  EXPECT_EQ(read.cells[0][0], test::ReadCell("Sipariş Tarihi"));
}

}  // namespace
}  // namespace zorvat
