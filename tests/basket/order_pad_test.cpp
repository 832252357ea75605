// The order pad against the reference server: a pasted list resolved in one call into found,
// several and unknown lines; the choice among candidates and the quantities; the ticked lines
// into the basket in one call, all or none; and reading the list from a file.
#include "basket/order_pad.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "net/connection.h"
#include "tests/support/session_fixture.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class OrderPadTest : public testing::Test {
 protected:
  // Items 900002 and 900003 carry the same OEM number in different columns, one with blanks and
  // one without, so a single pasted number finds two candidates.
  OrderPadTest() {
    bagc.Params() = f.ConnectionParameters();
    sbilgi.Kopyala(f.RecordOf("DEMO-AHMET"));
    // Four items of the test's own: a dealer's code, an OEM number two makers' items carry in
    // two spellings, and a barcode.
    f.Sql(
        "INSERT INTO stok(stokno, barkod, barkodno, oem1, oemno, adi, marka, listefiyat, kalan, arama) VALUES "
        "(900001, 'PADTEST-1', '', '', '', 'PAD BALATA', 'BOSCH', 100, 10, 'PADTEST-1'), "
        "(900002, 'PADTEST-2', '', '7 700 111 222', '', 'PAD FILTRE A', 'MANN', 50, 5, 'PADTEST-2'), "
        "(900003, 'PADTEST-3', '', '', '7700111222', 'PAD FILTRE B', 'FILTRON', 40, 5, 'PADTEST-3'), "
        "(900004, 'PADTEST-4', '8690000099991', '', '', 'PAD KAYIS', 'GATES', 70, 3, 'PADTEST-4')");
  }

  // Resolving runs in the background, so the helper waits until it ends; an ASSERT failing in this
  // void helper returns only from the helper, not from the test.
  void Resolve(const std::string& pasted) {
    pad.kodlar.SetText(pasted);
    pad.CozClick();
    ASSERT_TRUE(f.Wait([&] { return !pad.Resolving(); }));
  }
  std::vector<std::string> Column(const char* alan) {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < pad.satirlar.RecordCount(); ++i) {
      values.push_back(pad.satirlar.FieldByName(alan).DisplayTextAt(i));
    }
    return values;
  }
  // The grid column for a field is named "liste" followed by the field's name, as in
  // "listeYAZILAN".
  bool Alerting(std::size_t line, const char* alan) {
    return pad.liste.Column(std::string("liste") + alan).alert(line);
  }
  // The account's basket on the server: stock number and quantity, in line order.
  std::vector<std::vector<std::string>> Basket() {
    return f.Lines("SELECT stokno, miktar FROM sepet WHERE carino = 1 ORDER BY sirano");
  }
  std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const MessageWindow& m : f.services.dialogs.shownDialogs) texts.push_back(m.text);
    return texts;
  }
  // The chosen value indexes the Items table, and the float stock number is cast to an integer so
  // 900001 prints without decimals; a line with no chosen candidate gives "".
  std::string Stokno(std::size_t line) {
    const PadLine& padLine = pad.Lines().at(line);
    return padLine.chosen ? std::to_string(static_cast<std::int64_t>(
                                pad.Items().FieldByName("STOK_STOKNO").FloatAt(*padLine.chosen)))
                          : "";
  }

  test::SessionFixture f;
  Connection bagc;
  TSonucBilgisi sbilgi;
  const std::vector<std::string> items{"900001", "900002", "900003", "900004"};
  int reloads = 0;
  // The callback counts how often the pad asks for a reload: once after a successful add and not
  // at all after a refused one.
  THizliSiparis pad{{bagc, sbilgi, [this] { ++reloads; }}};
};

// Lower case still matches, and the dotted OEM number matches both spellings, giving two
// candidates and no tick. The barcode line gets the default quantity 1. The last line is found but
// unticked, because -2 is no valid quantity.
TEST_F(OrderPadTest, APastedListResolvesIntoFoundSeveralAndUnknownLines) {
  Resolve("padtest-1\t2\n7.700.111.222;3\n8690000099991\nYOKBOYLEKOD-9  1\npadtest-1;-2\n");
  ASSERT_EQ(pad.Lines().size(), 5u);
  EXPECT_THAT(Column("SEC"), ElementsAre("1", "0", "1", "0", "0"));
  EXPECT_THAT(Column("MIKTAR"), ElementsAre("2", "3", "1", "1", "-2"));
  EXPECT_THAT(Column("SONUC"),
              ElementsAre("Bulundu", "2 parça: seçiniz", "Bulundu", "Bulunamadı", "Miktar geçersiz"));
  EXPECT_EQ(Stokno(0), items[0]);
  EXPECT_EQ(Stokno(2), items[3]);
  EXPECT_EQ(pad.satirlar.FieldByName("BARKOD").DisplayTextAt(0), "PADTEST-1");
  EXPECT_EQ(pad.Lines()[1].candidates.size(), 2u);
  // Unknown codes and wrong quantities are drawn in red, the text as typed kept.
  EXPECT_EQ(pad.satirlar.FieldByName("YAZILAN").DisplayTextAt(3), "YOKBOYLEKOD-9  1");
  EXPECT_TRUE(Alerting(3, "YAZILAN"));
  EXPECT_TRUE(Alerting(4, "MIKTAR"));
  EXPECT_FALSE(Alerting(0, "SONUC"));
  EXPECT_EQ(pad.ozet.Caption(), "5 satır: 2 satır eklenmeye hazır, 1 satırda parça seçilmeli, 1 satır bulunamadı.");
  EXPECT_TRUE(pad.SepeteEkle.Enabled());
  // The line's total is its account price times the quantity.
  const double net = pad.satirlar.FieldByName("NETFIYAT").FloatAt(0);
  // The tolerance allows for the line total being rounded to cents.
  EXPECT_NEAR(pad.satirlar.FieldByName("TUTAR").FloatAt(0), net * 2, 0.006);
}

// "PADTEST 40" names item 900002 as a whole line, so it stays one code with no quantity rather
// than PADTEST times 40. "PADTEST-1 3" names no item whole, so 3 is read as the quantity.
TEST_F(OrderPadTest, ALastWordIsTheQuantityOnlyWhenTheWholeLineNamesNoItem) {
  f.Sql("UPDATE stok SET barkod = 'PADTEST 40' WHERE stokno = " + items[1]);
  f.Sql("UPDATE stok SET barkod = 'PADTEST' WHERE stokno = " + items[2]);
  Resolve("PADTEST-1 3\nPADTEST 40\n");
  ASSERT_EQ(pad.Lines().size(), 2u);
  EXPECT_EQ(Stokno(0), items[0]);
  EXPECT_EQ(pad.Lines()[0].entry.quantityText, "3");
  EXPECT_EQ(Stokno(1), items[1]);
  EXPECT_EQ(pad.Lines()[1].entry.quantityText, "");
}

TEST_F(OrderPadTest, TheTickedLinesGoIntoTheBasketInOneCallAndTheOthersStay) {
  Resolve("PADTEST-1\t2\n7700111222\t3\nBILINMEYEN-KOD\n");
  const std::size_t before = Basket().size();
  // ChangeLine sets quantity "1,5" on the two-candidate line and chooses the second candidate,
  // which makes the line ready to add.
  const std::size_t second = pad.Lines()[1].candidates[1];
  pad.ChangeLine(1, "1,5", second);
  EXPECT_TRUE(pad.Lines()[1].Ready());
  pad.SepeteEkleClick();
  const auto basket = Basket();
  ASSERT_EQ(basket.size(), before + 2);
  EXPECT_THAT(basket[before], ElementsAre(items[0], "2.0"));
  EXPECT_EQ(basket[before + 1][1], "1.5");
  EXPECT_EQ(reloads, 1);
  EXPECT_THAT(MessageTexts(), ElementsAre("2 satır sepete eklendi. 1 satır eklenmedi; listede bırakıldı."));
  ASSERT_EQ(pad.Lines().size(), 1u);
  EXPECT_EQ(pad.Lines()[0].entry.typed, "BILINMEYEN-KOD");
  // The box is rewritten to hold only the lines left behind.
  EXPECT_EQ(pad.kodlar.Text(), "BILINMEYEN-KOD\n");
  EXPECT_EQ(pad.ModalResult(), 0) << "a line left keeps the pad open";
}

TEST_F(OrderPadTest, ALineTheServerRefusesAddsNothingAndSaysWhy) {
  Resolve("PADTEST-1\t2\n8690000099991\t1\n");
  const std::size_t before = Basket().size();
  // The part leaves the catalogue between the lookup and the adding.
  f.Sql("DELETE FROM stok WHERE stokno = " + items[3]);
  pad.SepeteEkleClick();
  EXPECT_EQ(Basket().size(), before);
  EXPECT_EQ(reloads, 0);
  EXPECT_THAT(MessageTexts(), ElementsAre(HasSubstr("Hiçbir satır sepete eklenmedi: 1 satır kabul edilmedi")));
  ASSERT_EQ(pad.Lines().size(), 2u);
  EXPECT_FALSE(pad.Lines()[1].refusal.empty());
  EXPECT_EQ(Column("SONUC")[1], pad.Lines()[1].refusal);
  EXPECT_TRUE(Alerting(1, "SONUC"));
  EXPECT_EQ(Column("SONUC")[0], "Bulundu");
}

TEST_F(OrderPadTest, NothingTickedIsNothingToAdd) {
  Resolve("BILINMEYEN-KOD\n");
  pad.SepeteEkleClick();
  EXPECT_THAT(MessageTexts(), ElementsAre("Sepete eklenecek işaretli satır yok."));
  pad.kodlar.SetText("  \n");
  pad.CozClick();
  // The second message: a box of blanks only holds no code to look up.
  EXPECT_THAT(MessageTexts()[1], HasSubstr("Aranacak kod yok"));
}

TEST_F(OrderPadTest, AListLongerThanAPadTakesIsRefusedWithoutACall) {
  std::string pasted;
  // One line more than kMostPadLines is refused before any call, so resolving never starts and no
  // lines are made.
  for (std::size_t i = 0; i <= kMostPadLines; ++i) pasted += "PADTEST-1\n";
  pad.kodlar.SetText(pasted);
  pad.CozClick();
  EXPECT_FALSE(pad.Resolving());
  EXPECT_THAT(MessageTexts(), ElementsAre("Bir seferde en çok 500 satır işlenebilir; listeyi bölerek giriniz."));
  EXPECT_TRUE(pad.Lines().empty());
}

TEST_F(OrderPadTest, AListIsReadFromACommaFileIntoTheBoxAndResolved) {
  const auto file = f.folder.path() / "siparis.csv";
  std::ofstream(file) << "Kod;Açıklama;Adet\nPADTEST-1;BALATA;4\n";
  f.services.dialogs.openAnswers.push_back(file.string());
  pad.DosyaAcClick();
  ASSERT_TRUE(f.Wait([&] { return !pad.Resolving(); }));
  ASSERT_EQ(pad.Lines().size(), 2u);
  EXPECT_EQ(pad.Lines()[0].candidates.size(), 0u) << "the header row names no part";
  EXPECT_EQ(Stokno(1), items[0]);
  EXPECT_EQ(pad.Lines()[1].entry.quantityText, "4");
  // The header row became a line of its own: "Adet" is not a number, so its quantity is empty, and
  // the description cell was skipped.
  EXPECT_EQ(pad.kodlar.Text(), "Kod\t\nPADTEST-1\t4\n");
  EXPECT_EQ(f.services.dialogs.openRequests.at(0).filterPattern, "*.xls *.csv *.txt");
}

}  // namespace
}  // namespace zorvat
