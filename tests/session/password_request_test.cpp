// The password change request window against the reference server: the card it opens
// with, the required fields, and the request it sends.
#include "session/password_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/connection.h"
#include "server/core/passwords.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Each test gets the fixture's reference server. The connection takes the fixture's parameters,
// and sbilgi copies DEMO-AHMET's record, as if that user had logged in.
class PasswordRequestTest : public testing::Test {
 protected:
  PasswordRequestTest() {
    bagc.Params() = f.ConnectionParameters();
    sbilgi.Kopyala(f.RecordOf("DEMO-AHMET"));
  }

  // Every field filled with a text that names it.
  static void Fill(Tkullanicikayit& p) {
    // Fields pairs each edit box with a text that names it, in the window's field order; Fill
    // overwrites every box.
    for (auto [alan, text] : Fields(p)) alan->SetText(text);
  }
  static std::vector<std::pair<EditState*, std::string>> Fields(Tkullanicikayit& p) {
    return {{&p.firmaadi, "FİRMA"},
            {&p.adres1, "ADRES 1"},
            {&p.adres2, "ADRES 2"},
            {&p.ilce, "İLÇE"},
            {&p.sehir, "ŞEHİR"},
            {&p.telefon, "TEL"},
            {&p.fax, "FAX"},
            {&p.vd, "VD"},
            {&p.vn, "VN"},
            {&p.yetkili, "YETKİLİ"},
            {&p.kullaniciadi, "KULLANICI"},
            {&p.sifre, "ŞİFRE"},
            {&p.mail, "MAIL"},
            {&p.kargoambar, "AMBAR"}};
  }

  // Reads the stored requests from posta in sirano order, with the columns in the order the
  // expected rows use. sifre is left out, since only its hash is stored.
  std::vector<std::vector<std::string>> Requests() const {
    return f.Lines(
        "SELECT bilgisayar_id, baslik, firmaadi, adres1, adres2, ilce, sehir, telefon, fax, vd, vn, yetkili, "
        "kullaniciadi, mail, kargoambar FROM posta ORDER BY sirano");
  }

  test::SessionFixture f;
  Connection bagc;
  TSonucBilgisi sbilgi;
};

// The caption, the id label, the company and the user name come from the session. The address,
// district, city, phone and tax fields come from the server's cari card 120.01.1001, read back by
// SQL so their values are not written into the test. The four fields the user supplies start
// empty, and no dialog opens.
TEST_F(PasswordRequestTest, OpensWithTheSessionAndTheServersAccountCard) {
  Tkullanicikayit p(sbilgi, bagc, f.machine);
  EXPECT_EQ(p.Caption(), "Şifre Değiştirme İsteği");
  EXPECT_EQ(p.lblid.Caption(), "Bilgisayar ID: DEMO-AHMET");
  EXPECT_EQ(p.firmaadi.Text(), "YILDIZ OTO YEDEK PARÇA LTD. ŞTİ.");
  EXPECT_EQ(p.kullaniciadi.Text(), "AHMET");
  const auto card =
      f.Lines("SELECT adres1, ilce, il, tel1, vergidairesi, vergino FROM cari WHERE carikod = '120.01.1001'");
  ASSERT_EQ(card.size(), 1u);
  EXPECT_EQ(p.adres1.Text(), card[0][0]);
  EXPECT_EQ(p.ilce.Text(), card[0][1]);
  EXPECT_EQ(p.sehir.Text(), card[0][2]);
  EXPECT_EQ(p.telefon.Text(), card[0][3]);
  EXPECT_EQ(p.vd.Text(), card[0][4]);
  EXPECT_EQ(p.vn.Text(), card[0][5]);
  for (EditState* empty : {&p.yetkili, &p.sifre, &p.mail, &p.kargoambar}) EXPECT_EQ(empty->Text(), "");
  EXPECT_THAT(f.services.dialogs.shownDialogs, IsEmpty());
}

// With no one listening, the card lookup shows eleven plain messages, then one dialog with the
// window's own text. The window still opens, with the session fields filled and the card fields
// empty.
TEST_F(PasswordRequestTest, AnUnreachableServerLeavesTheCardEmptyAndTheWindowOpens) {
  bagc.Params().Port = std::to_string(test::FreePort());
  Tkullanicikayit p(sbilgi, bagc, f.machine);
  EXPECT_EQ(f.services.dialogs.plainMessages.size(), 11u);
  ASSERT_EQ(f.services.dialogs.shownDialogs.size(), 1u);
  EXPECT_EQ(f.services.dialogs.shownDialogs[0].text, "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");
  EXPECT_EQ(p.adres1.Text(), "");
  EXPECT_EQ(p.firmaadi.Text(), "YILDIZ OTO YEDEK PARÇA LTD. ŞTİ.");
  EXPECT_EQ(p.Caption(), "Şifre Değiştirme İsteği");
}

TEST_F(PasswordRequestTest, TheFirstEmptyRequiredFieldStopsTheRequest) {
  Tkullanicikayit p(sbilgi, bagc, f.machine);
  // Each required field with the exact warning it must raise, spaces included.
  const std::pair<EditState Tkullanicikayit::*, const char*> kRequired[] = {
      {&Tkullanicikayit::firmaadi, "Firma Adı boş olamaz !"},
      {&Tkullanicikayit::adres1, "Adres boş olamaz !"},
      {&Tkullanicikayit::ilce, "İlçe Adı boş olamaz !"},
      {&Tkullanicikayit::sehir, "Şehir Adı boş olamaz !"},
      {&Tkullanicikayit::telefon, "Telefon  boş olamaz !"},
      {&Tkullanicikayit::yetkili, "Yetkili  boş olamaz !"},
      {&Tkullanicikayit::kullaniciadi, "Kullanıcı  boş olamaz !"},
      {&Tkullanicikayit::sifre, "Şifre  boş olamaz !"},
      {&Tkullanicikayit::mail, "Mail  boş olamaz !"},
  };
  // For each required field, every box is filled and then that one is set to three blanks. Blanks
  // count as empty: the window warns under Uyarı, focuses the field and selects the three blanks.
  // No request reaches the server.
  for (const auto& [alan, mesaj] : kRequired) {
    Fill(p);
    (p.*alan).SetText("   ");
    f.services.dialogs.shownDialogs.clear();
    p.Button2.Click();
    ASSERT_EQ(f.services.dialogs.shownDialogs.size(), 1u) << mesaj;
    EXPECT_EQ(f.services.dialogs.shownDialogs[0].text, mesaj);
    EXPECT_EQ(f.services.dialogs.shownDialogs[0].baslik, "Uyarı");
    EXPECT_TRUE((p.*alan).Focused()) << mesaj;
    EXPECT_EQ((p.*alan).SelLength(), 3) << mesaj;
  }
  EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(PasswordRequestTest, EachSendMailsTheFourteenTextsInOrder) {
  Tkullanicikayit p(sbilgi, bagc, f.machine);
  Fill(p);
  // These five boxes may be empty. The phone keeps its blanks, so the window sends texts
  // untrimmed.
  for (EditState* onRequest : {&p.adres2, &p.fax, &p.vd, &p.vn, &p.kargoambar}) onRequest->SetText("");
  p.telefon.SetText(" 0224 ");
  // Two clicks store two identical rows and show two confirmations.
  p.Button2.Click();
  p.Button2.Click();

  // The computer id and the subject, then the fields in form order without the password.
  const std::vector<std::string> expected = {"DEMO-AHMET",
                                             "Şifre Değiştirme İsteği",
                                             "FİRMA",
                                             "ADRES 1",
                                             "",
                                             "İLÇE",
                                             "ŞEHİR",
                                             " 0224 ",
                                             "",
                                             "",
                                             "",
                                             "YETKİLİ",
                                             "KULLANICI",
                                             "MAIL",
                                             ""};
  const auto requests = Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_THAT(requests[0], ElementsAreArray(expected));
  EXPECT_THAT(requests[1], ElementsAreArray(expected));
  // Every stored sifre must verify against the wished password ŞİFRE.
  for (const auto& kept : f.Lines("SELECT sifre FROM posta")) {
    EXPECT_TRUE(server::PasswordMatches("ŞİFRE", kept[0]))
        << "the server keeps the wished password's hash, not its text";
  }
  // The window stays open after sending; only Button1 closes it, with mrCancel.
  ASSERT_EQ(f.services.dialogs.shownDialogs.size(), 2u);
  EXPECT_EQ(f.services.dialogs.shownDialogs[0].text, "İsteğiniz Gönderildi!");
  EXPECT_EQ(f.services.dialogs.shownDialogs[0].baslik, "Bilgi");
  EXPECT_EQ(p.ModalResult(), mrNone) << "the window stays open";
  p.Button1.Click();
  EXPECT_EQ(p.ModalResult(), mrCancel);
}

}  // namespace
}  // namespace zorvat
