// The customer selection window of the sales representatives against the reference server:
// the counts of the status buttons, searching and listing by state, the card, choosing.
#include "account/customer_selection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/formats.h"
#include "net/connection.h"
#include "services/dialogs.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;

class CustomerSelectionTest : public testing::Test {
 protected:
  // The initializers read f, bag and sbilgi, and this works only because the members below are
  // declared in the order f, bag, sbilgi, seccari; reordering them would hand unconstructed
  // objects to these calls.
  CustomerSelectionTest() : bag(f.ConnectionParameters()), sbilgi(f.RecordOf("DEMO-MURAT")), seccari(bag, sbilgi, {}) {}

  // Reads the seven status button captions in a fixed order, sepettus first and sevktus last,
  // which is the order the ElementsAre expectation below relies on.
  std::vector<std::string> StateCounts() {
    std::vector<std::string> numbers;
    for (ButtonState* button : {&seccari.sepettus, &seccari.alinditus, &seccari.onaylanditus, &seccari.goruldutus,
                                &seccari.parcalihazirlandi, &seccari.hazirlanditus, &seccari.sevktus}) {
      numbers.push_back(button->Caption());
    }
    return numbers;
  }

  // Reads the named column of every listed customer, records 0 to RecordCount()-1, as a 64-bit
  // integer. With no records the vector is empty and Each(Gt(0)) passes on nothing, which is why
  // callers first assert that rows came.
  std::vector<std::int64_t> ColumnValues(const char* alan) const {
    std::vector<std::int64_t> values;
    const Field& field = seccari.CARILER.FieldByName(alan);
    for (std::size_t i = 0; i < seccari.CARILER.RecordCount(); ++i) values.push_back(field.LargeIntAt(i));
    return values;
  }

  // How many customers of the representative the server's data holds.
  std::string MuratsCustomers(const std::string& condition = "1") const {
    // The default condition "1" makes the WHERE clause count every customer of representative
    // number 1; a caller's condition, such as the EXISTS on sepet below, narrows it. The count
    // comes back as text so it compares directly with button and footer captions.
    return f.Lines("SELECT count(*) FROM cari c WHERE c.satici_no = 1 AND " + condition)[0][0];
  }

  test::SessionFixture f{"DEMO-MURAT"};
  Connection bag;
  TSonucBilgisi sbilgi;
  Tseccari seccari;
};

// The first half checks two buttons against live counts. Then all baskets are deleted and every
// order is moved to state 7, so the shipped button must show all of the representative's orders,
// the four middle buttons "0", and the basket button an empty caption rather than "0".
TEST_F(CustomerSelectionTest, StatusButtonsShowTheServersCountsAndAnEmptyBasketCountShowsNothing) {
  seccari.SepetSayisiYaz();
  seccari.TusSonuclari();
  EXPECT_EQ(seccari.sepettus.Caption(), MuratsCustomers("EXISTS (SELECT 1 FROM sepet b WHERE b.carino = c.carino)"));
  EXPECT_EQ(seccari.sevktus.Caption(), f.Lines("SELECT count(*) FROM siparis o JOIN cari c ON c.carino = o.carino "
                                               "WHERE c.satici_no = 1 AND o.durum = 7")[0][0]);
  EXPECT_FALSE(bag.Connected()) << "the connection is closed after each call";

  // This changes the server's data for every representative, not only for number 1; the count
  // below is then narrowed to representative 1 again.
  f.Sql("DELETE FROM sepet; UPDATE siparis SET durum = 7");
  seccari.SepetSayisiYaz();
  seccari.TusSonuclari();
  const std::string all =
      f.Lines("SELECT count(*) FROM siparis o JOIN cari c ON c.carino = o.carino WHERE c.satici_no = 1")[0][0];
  EXPECT_THAT(StateCounts(), ElementsAre("", "0", "0", "0", "0", "0", all));
  EXPECT_EQ(seccari.alinditus.Hint(), "Yeni Alınan \r\nSiparişleri Listeler");
}

// sBitBtn2 lists every customer and empties and focuses the search box, so the "FREN" typed first
// must not narrow the list; both the record count and the CARIKOD column footer equal the
// representative's customer count.
TEST_F(CustomerSelectionTest, AllCustomersAreListedWithTheCardOfTheFirst) {
  seccari.NEdit1.SetText("FREN");
  seccari.sBitBtn2.Click();
  EXPECT_EQ(seccari.NEdit1.Text(), "");
  EXPECT_TRUE(seccari.NEdit1.Focused());
  EXPECT_EQ(std::to_string(seccari.CARILER.RecordCount()), MuratsCustomers());
  EXPECT_EQ(seccari.cxGrid1DBTableView1.FooterText("cxGrid1DBTableView1CARIKOD"), MuratsCustomers());
  EXPECT_EQ(seccari.cxGrid1DBTableView1.FocusedRow(), std::optional<std::size_t>(0));
  EXPECT_EQ(seccari.CARILER.FieldByName("TLBAKIYE").DisplayFormat(), "#,###,##0.00");

  ASSERT_TRUE(seccari.GroupBox1.Visible());
  const MemTable& t = seccari.CARILER;
  // The card reads the record behind the focused grid row, so the expected texts are taken from
  // that record index and not from row 0 directly.
  const std::size_t first = *seccari.cxGrid1DBTableView1.FocusedRecord();
  const auto text = [&](const char* alan) { return t.FieldByName(alan).StringAt(first); };
  EXPECT_EQ(seccari.card[0].Caption(), text("CARIKOD"));
  // The address label joins two address lines with CRLF and ends with district/city, for example
  // "A1\r\nA2\r\nX/Y".
  EXPECT_EQ(seccari.card[6].Caption(),
            text("ADRES1") + "\r\n" + text("ADRES2") + "\r\n" + text("ILCE") + "/" + text("IL"));
  EXPECT_EQ(seccari.card[7].Caption(), text("VERGIDAIRESI") + "/" + text("VERGINO"));
  EXPECT_EQ(seccari.card[14].Caption(),
            FormatFloat("#,###,##0.00", t.FieldByName("TLBAKIYE").FloatAt(first)) + " " + text("DURUM"));
  EXPECT_EQ(Tseccari::kCardCaptions[14], std::string("Bakiye:"));

  // Moving the focus must refresh the card; this needs at least four customers in the
  // demonstration data.
  seccari.cxGrid1DBTableView1.SetFocusedRow(3);
  EXPECT_EQ(seccari.card[1].Caption(), t.FieldByName("CARIADI").StringAt(*seccari.cxGrid1DBTableView1.FocusedRecord()));
}

TEST_F(CustomerSelectionTest, ASearchWithoutResultHidesTheCard) {
  seccari.sBitBtn2.Click();
  ASSERT_TRUE(seccari.GroupBox1.Visible());
  // The trailing "\r" acts as Enter and starts the search. With no match, the list empties, the
  // card hides, and the typed text stays selected so the next keystrokes replace it.
  seccari.NEdit1.Type("QQQXYZ\r");
  EXPECT_EQ(seccari.CARILER.RecordCount(), 0u);
  EXPECT_FALSE(seccari.GroupBox1.Visible());
  EXPECT_EQ(seccari.NEdit1.SelText(), "QQQXYZ");
}

// Button1 takes the focus first, to show that alinditus leaves it there while sepettus moves it to
// the search box.
TEST_F(CustomerSelectionTest, AStatusButtonListsTheCustomersInThatState) {
  seccari.Button1.SetFocus();
  seccari.alinditus.Click();
  ASSERT_GT(seccari.CARILER.RecordCount(), 0u);
  EXPECT_THAT(ColumnValues("ALINDI"), Each(Gt(0)));
  EXPECT_TRUE(seccari.Button1.Focused()) << "the other status buttons leave the focus where it is";

  seccari.sepettus.Click();
  EXPECT_THAT(ColumnValues("SEPET"), Each(Gt(0)));
  EXPECT_TRUE(seccari.NEdit1.Focused());
}

TEST_F(CustomerSelectionTest, ChoosingTakesOnlyACustomerWithAPositiveNumber) {
  seccari.sBitBtn2.Click();
  seccari.cxGrid1DBTableView1.SetFocusedRow(1);
  const std::size_t record = *seccari.cxGrid1DBTableView1.FocusedRecord();
  // MoveTo puts the table cursor on the focused record, so the AsInteger and AsString reads and
  // the Edit/Post below act on that customer.
  seccari.CARILER.MoveTo(record);
  const std::int32_t carino = seccari.CARILER.FieldByName("CARINO").AsInteger();
  const std::string customerName = seccari.CARILER.FieldByName("CARIADI").AsString();
  const std::string carikod = seccari.CARILER.FieldByName("CARIKOD").AsString();

  seccari.CARILER.Edit();
  // A CARINO of 0 must make the double click a no-op: no modal result and no change to sbilgi.
  // Restoring the number then lets Button1 accept and copy the number, name and code.
  seccari.CARILER.FieldByName("CARINO").SetAsLargeInt(0);
  seccari.CARILER.Post();
  seccari.cxGrid1DBTableView1.DblClick();
  EXPECT_EQ(seccari.ModalResult(), mrNone);
  EXPECT_NE(sbilgi.CariAdi(), customerName);

  seccari.CARILER.Edit();
  seccari.CARILER.FieldByName("CARINO").SetAsLargeInt(carino);
  seccari.CARILER.Post();
  seccari.Button1.Click();
  EXPECT_EQ(seccari.ModalResult(), mrOk);
  EXPECT_EQ(sbilgi.CARINO(), carino);
  EXPECT_EQ(sbilgi.CariAdi(), customerName);
  EXPECT_EQ(sbilgi.carikod(), carikod);
  EXPECT_EQ(sbilgi.ADI(), "MURAT") << "only the customer changes";
}

TEST_F(CustomerSelectionTest, VazgecEndsTheProgram) {
  seccari.Button2.Click();
  EXPECT_EQ(f.services.exitRequests, 1);
}

TEST_F(CustomerSelectionTest, AServerErrorIsShownAndTheWindowKeepsWhatItShowed) {
  seccari.sBitBtn2.Click();
  const std::size_t lines = seccari.CARILER.RecordCount();
  // Pointing the connection at a free port makes the next call fail to connect; the failure must
  // produce one plain message and leave the earlier list untouched.
  bag.Params().Port = std::to_string(test::FreePort());
  seccari.alinditus.Click();
  EXPECT_EQ(f.services.dialogs.plainMessages.size(), 1u);
  EXPECT_EQ(seccari.CARILER.RecordCount(), lines);
}

// What the search sends: the dotless small i as i, no blanks around.
TEST(CustomerSearchTextTest, TheSearchTextIsSentWithPlainIsAndTrimmed) {
  // The stub answers every request with an empty result of a single CARINO column, so only the
  // request body is under test.
  test::ScriptedServices services;
  test::StubServer server([](const std::string&, const std::string&) {
    return test::StubAnswer{200, R"({"result":[{"columns":[{"name":"CARINO","type":"int32"}],"rows":[]}]})"};
  });
  ConnectionParams params;
  params.HostName = "127.0.0.1";
  params.Port = std::to_string(server.Port());
  Connection bag(params);
  TSonucBilgisi bilgi;
  Tseccari seccari(bag, bilgi, {});
  seccari.NEdit1.SetText("  kılıç ");
  seccari.CariListeAra();
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "CariAra");
  // The expected body fragment shows the search text trimmed, with ı turned into i, ç kept as it
  // is, and sent as the last element of the parameter array.
  EXPECT_NE(server.Requests()[0].body.find(R"("kiliç"])"), std::string::npos) << server.Requests()[0].body;
}

}  // namespace
}  // namespace zorvat
