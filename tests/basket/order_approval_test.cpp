// The order approval window against the reference server: the summary, the delivery states
// and cargo types with their keys, the carriers of a cargo type with their warnings, the
// checks of "Evet" and the choices it hands to the main window.
#include "basket/order_approval.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "net/connection.h"
#include "net/connection_check.h"
#include "services/dialogs.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kNoDelivery = "Lütfen Teslim Durumu Seçiniz !";
constexpr const char* kNoKind = "Lütfen Kargo Türünü Seçiniz !";
constexpr const char* kNoCargo = "Lütfen Kargo  Seçiniz !";

// The seeded cargo types, in the server's order.
constexpr int kCargoType = 0;    // three carriers
constexpr int kDepot = 1;        // two carriers, one of them without a warning
constexpr int kServiceTool = 2;  // one carrier

class OrderApprovalTest : public testing::Test {
 protected:
  // Members are initialised in declaration order, so these initialisers can read f only because f
  // is declared above bagc and sbilgi; moving f below them would hand the connection and the
  // record an unbuilt fixture.
  OrderApprovalTest() : bagc(f.ConnectionParameters()), sbilgi(f.RecordOf("DEMO-AHMET")) {}

  // Each call builds a fresh window from the fixture's connection and record, with an empty
  // warning and the total "1.234,50" by default; the unique_ptr lets a test drop one window and
  // open another, as the Hayır test does.
  std::unique_ptr<TONAYSIP> Ac(const std::string& mesaj = "", const std::string& toplam = "1.234,50") {
    return std::make_unique<TONAYSIP>(bagc, mesaj, sbilgi, toplam);
  }

  // Changes the choices the server offers; the seeded orders refer to them.
  void ServerOptions(const std::string& sql) const { f.Sql("PRAGMA foreign_keys=OFF; " + sql); }

  // Only windows shown through the fixture's dialog service are collected, in the order shown;
  // plain messages are kept in a separate list and are not returned here.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const MessageWindow& window : f.services.dialogs.shownDialogs) texts.push_back(window.text);
    return texts;
  }

  // The first cargo type with three carriers, its second carrier chosen.
  static void ChooseCargo(TONAYSIP& approval) {
    // Index 2 of the carrier list is the second carrier, because index 0 is always the blank
    // entry; the confirming test shows this choice hands over kt 1 and KN 2.
    approval.boxkargo.ChosenByUser(kCargoType);
    approval.kargocombo.ChosenByUser(2);
  }

  // The seeded user whose record is loaded as sbilgi.
  test::SessionFixture f{"DEMO-AHMET"};
  Connection bagc;
  TSonucBilgisi sbilgi;
};

TEST_F(OrderApprovalTest, OpensWithTheSummaryTheWarningAndTheServersChoices) {
  const auto approval = Ac("Vadesi geçmiş bakiyeniz 1.250,00 TL", "12.345,67");

  EXPECT_EQ(approval->Caption(), "Sipariş Onay");
  EXPECT_EQ(approval->Label2.Caption(),
            "Kullanıcı: " + sbilgi.ADI() + "\r\nCari     : " + sbilgi.CariAdi() + "\r\nTutar    : 12.345,67");
  // Without these two checks the summary comparison could pass with empty names on both sides.
  EXPECT_FALSE(sbilgi.ADI().empty());
  EXPECT_FALSE(sbilgi.CariAdi().empty());
  EXPECT_EQ(approval->Label3.Caption(), "Vadesi geçmiş bakiyeniz 1.250,00 TL");
  EXPECT_EQ(approval->Label1.Caption(), "Yukarıda bilgileri verilen siparişi onaylıyor musunuz ?");
  EXPECT_EQ(approval->teslimbox.Caption(), "Teslim Durumu");
  EXPECT_EQ(approval->boxkargo.Caption(), "Kargo Türleri");
  EXPECT_EQ(approval->GroupBox1.Caption(), "Kargo");
  EXPECT_EQ(approval->GroupBox2.Caption(), "Mesaj");
  EXPECT_EQ(approval->Button1.Caption(), "Evet");
  EXPECT_EQ(approval->Button2.Caption(), "Hayır");

  EXPECT_THAT(approval->teslimbox.Items(),
              ElementsAre("Acil Gönder", "Normal Gönder", "Tamamı Hazır Olunca Gönder", "Müşteri Teslim Alacak"));
  EXPECT_THAT(approval->boxkargo.Items(), ElementsAre("Kargo", "Ambar", "Servis Aracı", "Gel-Al"));
  EXPECT_EQ(approval->boxkargo.ItemIndex(), -1) << "no cargo type is preselected";
  EXPECT_THAT(approval->kargocombo.Items(), IsEmpty());
  EXPECT_EQ(approval->aciklamagir.Text(), "");
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_FALSE(bagc.Connected()) << "the choices come through a clone; the main connection stays closed";
}

// Four or three states preselect index 1, one state preselects index 0, and none leaves -1.
TEST_F(OrderApprovalTest, TheSecondDeliveryStateIsPreselectedOrTheLastOfFewer) {
  struct State {
    const char* deleted;
    std::vector<std::string> remaining;
    int selected;
  };
  const State states[] = {
      {"kod > 3", {"Acil Gönder", "Normal Gönder", "Tamamı Hazır Olunca Gönder"}, 1},
      {"kod > 1", {"Acil Gönder"}, 0},
      {"1", {}, -1},
  };
  for (const State& state : states) {
    SCOPED_TRACE(state.deleted);
    // ServerOptions turns foreign keys off first, so states the seeded orders refer to can still
    // be deleted; "WHERE 1" is true for every row, so the last pass deletes all states.
    ServerOptions(std::string("DELETE FROM teslim_durumu WHERE ") + state.deleted);
    const auto approval = Ac();
    EXPECT_EQ(approval->teslimbox.Items(), state.remaining);
    EXPECT_EQ(approval->teslimbox.ItemIndex(), state.selected);
  }
}

// A cargo type and carrier are chosen, so only the missing delivery state can stop Evet; the
// window stays open with mrNone.
TEST_F(OrderApprovalTest, WithoutDeliveryStatesTheOrderCannotBeConfirmed) {
  ServerOptions("DELETE FROM teslim_durumu");
  const auto approval = Ac();
  ChooseCargo(*approval);
  approval->Button1.Click();
  EXPECT_THAT(Messages(), ElementsAre(kNoDelivery));
  EXPECT_EQ(approval->ModalResult(), mrNone);
}

// The type at index 2 has one carrier, so it is chosen at once and its warning shown; Evet then
// passes with no dialog and hands over the server keys 6 and 3, not the positions 1 and 2.
TEST_F(OrderApprovalTest, ACargoTypeWithOneCarrierChoosesItAndShowsItsWarning) {
  const auto approval = Ac();
  approval->boxkargo.ChosenByUser(kServiceTool);
  EXPECT_THAT(approval->kargocombo.Items(), ElementsAre(" ", "Firma Servis Aracı"));
  EXPECT_EQ(approval->kargocombo.ItemIndex(), 1);
  EXPECT_EQ(approval->uyarikargo.Caption(), "Servis aracı her gün 10:00 ve 15:00'te çıkar.");
  EXPECT_FALSE(bagc.Connected()) << "the main connection is closed after the call";

  approval->Button1.Click();
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_EQ(approval->ModalResult(), mrOk);
  EXPECT_EQ(approval->KN, 6);
  EXPECT_EQ(approval->kt, 3);
}

// The inserted type comes fifth, at index 4, and has no carriers; choosing the one-carrier type
// first fills the carrier and warning, so this test shows they are cleared rather than never set.
TEST_F(OrderApprovalTest, ACargoTypeWithoutCarriersOffersOnlyTheBlankEntry) {
  ServerOptions("INSERT INTO kargo_turu(kod, adi) VALUES(5, 'Posta')");
  const auto approval = Ac();
  approval->boxkargo.ChosenByUser(kServiceTool);
  approval->boxkargo.ChosenByUser(4);
  EXPECT_THAT(approval->kargocombo.Items(), ElementsAre(" "));
  EXPECT_EQ(approval->kargocombo.ItemIndex(), -1);
  EXPECT_EQ(approval->uyarikargo.Caption(), "");

  approval->Button1.Click();
  EXPECT_THAT(Messages(), ElementsAre(kNoCargo));
  // A refused carrier check also moves the focus to the carrier list.
  EXPECT_TRUE(approval->kargocombo.Focused());
  EXPECT_EQ(approval->ModalResult(), mrNone);
}

TEST_F(OrderApprovalTest, AnotherCargoTypeRefillsTheCarriersAndEmptiesTheWarning) {
  const auto approval = Ac();
  approval->boxkargo.ChosenByUser(kServiceTool);
  // Guards the later empty-warning check: it must show a clearing, not a warning that was never
  // there.
  ASSERT_NE(approval->uyarikargo.Caption(), "");

  approval->boxkargo.ChosenByUser(kCargoType);
  EXPECT_THAT(approval->kargocombo.Items(), ElementsAre(" ", "Hızlı Kargo", "Anadolu Kargo", "Ekspres Kurye Kargo"));
  EXPECT_EQ(approval->kargocombo.ItemIndex(), -1) << "several carriers: the user chooses";
  EXPECT_EQ(approval->uyarikargo.Caption(), "");

  struct Choice {
    int sira;
    const char* warning;
  };
  // Each choice is a position in the list just checked: 2 is the third entry, 0 the blank entry
  // that clears the warning, 1 the first carrier.
  const Choice choices[] = {
      {2, "Saat 16:00'dan sonraki siparişler ertesi gün çıkar."},
      {0, ""},  // the blank entry
      {1, "Kargo ücreti alıcıya aittir. Cumartesi teslimat yapılmaz."},
  };
  for (const Choice& secim : choices) {
    approval->kargocombo.ChosenByUser(secim.sira);
    EXPECT_EQ(approval->uyarikargo.Caption(), secim.warning) << secim.sira;
  }

  // The depot type's second carrier has no warning, so choosing it leaves the caption empty rather
  // than keeping the last one.
  approval->boxkargo.ChosenByUser(kDepot);
  EXPECT_THAT(approval->kargocombo.Items(), ElementsAre(" ", "Ostim Ambarı", "Konya Yolu Ambarı"));
  EXPECT_EQ(approval->uyarikargo.Caption(), "");
  approval->kargocombo.ChosenByUser(2);
  EXPECT_EQ(approval->uyarikargo.Caption(), "") << "a carrier without a warning";
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(OrderApprovalTest, EvetChecksDeliveryThenCargoTypeThenCarrier) {
  struct State {
    int delivery;
    bool chooseKind;
    int kargo;
    const char* mesaj;
  };
  // Row by row: no delivery state wins even with a type and carrier set; a state without a type
  // gives kNoKind; a type with no carrier, or with the blank entry at 0, gives kNoCargo.
  const State states[] = {
      {-1, false, -1, kNoDelivery}, {-1, true, 1, kNoDelivery}, {0, false, -1, kNoKind},
      {0, true, -1, kNoCargo},      {0, true, 0, kNoCargo},  // the blank entry
  };
  for (const State& state : states) {
    SCOPED_TRACE(state.mesaj);
    // The fixture's dialog list lasts across loop passes, so it is emptied first; otherwise the
    // size check would count earlier windows.
    f.services.dialogs.shownDialogs.clear();
    const auto approval = Ac();
    approval->teslimbox.SetItemIndex(state.delivery);
    if (state.chooseKind) approval->boxkargo.ChosenByUser(kCargoType);
    approval->kargocombo.SetItemIndex(state.kargo);
    approval->Button1.Click();
    ASSERT_EQ(f.services.dialogs.shownDialogs.size(), 1u);
    const MessageWindow& window = f.services.dialogs.shownDialogs[0];
    EXPECT_EQ(window.text, state.mesaj);
    EXPECT_EQ(window.kind, 0);
    ASSERT_EQ(window.buttons.size(), 1u);
    EXPECT_EQ(window.buttons[0].button, MsgDlgBtn::OK);
    EXPECT_EQ(approval->ModalResult(), mrNone);
    EXPECT_EQ(approval->KN, 0);
  }
}

// The inserted state and type come fifth (index 4), and the two new carriers follow the blank
// entry, so index 2 is the carrier keyed 43; keys 9, 7 and 43 prove Evet hands over server keys,
// not positions.
TEST_F(OrderApprovalTest, EvetHandsOverTheServersKeysOfTheChoices) {
  // Keys that differ from the positions in the lists.
  ServerOptions(
      "INSERT INTO teslim_durumu(kod, adi) VALUES(9, 'Yarın Gönder');"
      "INSERT INTO kargo_turu(kod, adi) VALUES(7, 'Posta');"
      "INSERT INTO kargo(sirano, kargo_turu, adi, uyari) VALUES(42, 7, 'PTT Kargo', 'Kapıda ödeme yok.'),"
      "(43, 7, 'Yurtiçi Posta', '')");
  const auto approval = Ac();
  approval->teslimbox.ChosenByUser(4);
  approval->boxkargo.ChosenByUser(4);
  approval->kargocombo.ChosenByUser(2);
  approval->aciklamagir.EditedByUser("Öğleden önce lütfen.");
  approval->Button1.Click();
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_EQ(approval->ModalResult(), mrOk);
  EXPECT_EQ(approval->td, 9);
  EXPECT_EQ(approval->kt, 7);
  EXPECT_EQ(approval->KN, 43);
  EXPECT_EQ(approval->aciklamagir.Text(), "Öğleden önce lütfen.");
}

// The preselected delivery state at index 1 has key 2, and ChooseCargo gives type key 1 and
// carrier key 2.
TEST_F(OrderApprovalTest, EvetWithThePreselectedDeliveryConfirmsAndHayirCancels) {
  auto approval = Ac();
  ChooseCargo(*approval);
  approval->Button1.Click();
  EXPECT_EQ(approval->ModalResult(), mrOk);
  EXPECT_EQ(approval->td, 2);
  EXPECT_EQ(approval->kt, 1);
  EXPECT_EQ(approval->KN, 2);

  // Assigning the pointer destroys the first window before the second one is used.
  approval = Ac();
  ChooseCargo(*approval);
  approval->Button2.Click();
  EXPECT_EQ(approval->ModalResult(), mrCancel);
  EXPECT_EQ(approval->KN, 0);
  EXPECT_THAT(Messages(), IsEmpty());
}

// The port is changed before the window opens, so both option lists fail: each list comes out
// empty, and one kConnectionFailed dialog is shown.
TEST_F(OrderApprovalTest, WithoutTheServerTheWindowOpensEmptyAndCannotBeConfirmed) {
  bagc.Params().Port = std::to_string(test::FreePort());
  const auto approval = Ac("", "0,00");
  EXPECT_THAT(approval->teslimbox.Items(), IsEmpty());
  EXPECT_THAT(approval->boxkargo.Items(), IsEmpty());
  EXPECT_EQ(approval->teslimbox.ItemIndex(), -1);
  EXPECT_THAT(Messages(), ElementsAre(kConnectionFailed));
  EXPECT_FALSE(f.services.dialogs.plainMessages.empty()) << "each attempt shows its cause";

  approval->Button1.Click();
  EXPECT_THAT(Messages(), ElementsAre(kConnectionFailed, kNoDelivery));
  EXPECT_EQ(approval->ModalResult(), mrNone);
}

// The carriers of the type chosen before would be sent with the new type's key.
TEST_F(OrderApprovalTest, CarriersThatCannotBeFetchedLeaveNoCarrierOfTheOldTypeToChoose) {
  const auto approval = Ac();
  ChooseCargo(*approval);
  // Changing the port after opening makes the next carrier fetch fail, so the window reads the
  // connection's current parameters on each fetch.
  bagc.Params().Port = std::to_string(test::FreePort());
  approval->boxkargo.ChosenByUser(kDepot);
  EXPECT_THAT(Messages(), ElementsAre(kConnectionFailed));
  // Only the blank entry is left, so Evet cannot send a carrier of the old type under the depot
  // type's key.
  EXPECT_THAT(approval->kargocombo.Items(), ElementsAre(" "));
  EXPECT_EQ(approval->uyarikargo.Caption(), "");

  approval->Button1.Click();
  EXPECT_THAT(Messages(), ElementsAre(kConnectionFailed, kNoCargo));
  EXPECT_EQ(approval->ModalResult(), mrNone);
}

// A server that refuses the carriers: its text reaches the default error handling and the
// window stays open.
TEST(OrderApprovalServerErrorTest, AServerErrorWhileFetchingCarriersIsShownAndTheWindowStays) {
  // No session fixture here: ScriptedServices records the dialogs, and the stub answers by method
  // name alone, so every method other than KargolarVer gets the same two-row table.
  test::ScriptedServices services;
  test::StubServer server([](const std::string& method, const std::string&) {
    if (method == "KargolarVer") return test::StubAnswer{500, R"({"error":"Kargo tablosu kilitli"})"};
    return test::StubAnswer{
        200, R"({"result":[{"columns":[{"name":"SIRANO","type":"int32"},{"name":"ADI","type":"string"}],)"
             R"("rows":[[1,"Acil"],[2,"Normal"]]}]})"};
  });
  ConnectionParams params;
  params.HostName = "127.0.0.1";
  params.Port = std::to_string(server.Port());
  Connection bagc(params);
  TSonucBilgisi sbilgi;
  TONAYSIP approval(bagc, "", sbilgi, "10,00");
  // Both option lists opened from that table, which is why three requests are seen in all and the
  // carrier request is the third.
  EXPECT_THAT(approval.boxkargo.Items(), ElementsAre("Acil", "Normal"));

  // Index 1 is the row keyed 2, which is why the carrier request's body must contain "[2]".
  approval.boxkargo.ChosenByUser(1);
  EXPECT_THAT(services.dialogs.plainMessages, ElementsAre(testing::HasSubstr("Kargo tablosu kilitli")));
  EXPECT_THAT(approval.kargocombo.Items(), ElementsAre(" "));
  EXPECT_EQ(approval.ModalResult(), mrNone);
  EXPECT_FALSE(bagc.Connected());

  const std::vector<test::StubRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[2].method, "KargolarVer");
  EXPECT_NE(requests[2].body.find("[2]"), std::string::npos) << "the chosen type's key: " << requests[2].body;
}

}  // namespace
}  // namespace zorvat
