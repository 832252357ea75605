// The mail form against the reference server: what a send leaves in the server's mail table,
// the messages after it, the input checks, and the window that stays open while a send runs.
#include "info/mail_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

#include "net/connection.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSent = "Mail Gönderildi !";
constexpr const char* kFailed = "Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !";

class MailFormTest : public testing::Test {
 protected:
  MailFormTest() : bagc(f.ConnectionParameters()) { sbilgi.Kopyala(f.RecordOf("DEMO-AHMET")); }

  std::unique_ptr<Tmailform> Form() { return std::make_unique<Tmailform>(bagc, sbilgi, f.machine); }

  // Writes the subject and the text and waits until the send has ended.
  void Send(Tmailform& form, const std::string& baslik, const std::string& konu) {
    form.baslik.SetText(baslik);
    form.konu.SetText(konu);
    form.Button2.Click();
    ASSERT_TRUE(f.Wait([&] { return form.Button2.Enabled(); }));
  }

  // The kept mails: subject, company, password and text.
  std::vector<std::vector<std::string>> Mails() const {
    return f.Lines("SELECT baslik, firmaadi, sifre, konu FROM posta ORDER BY sirano");
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const MessageWindow& shown : f.services.dialogs.shownDialogs) texts.push_back(shown.text);
    return texts;
  }

  test::SessionFixture f;
  Connection bagc;
  TSonucBilgisi sbilgi;
};

TEST_F(MailFormTest, OpensWithTheSubjectFocused) {
  const auto form = Form();
  EXPECT_EQ(form->Caption(), "Mail Gönder");
  EXPECT_EQ(form->Label1.Caption(), "Konu:");
  EXPECT_EQ(form->Label2.Caption(), "Mail:");
  EXPECT_EQ(form->Button2.Caption(), "Gönder");
  EXPECT_EQ(form->Button1.Caption(), "Kapat");
  EXPECT_TRUE(form->baslik.Focused());
  EXPECT_TRUE(form->CanClose());
}

// The server adds the company it holds for the computer and keeps no password.
TEST_F(MailFormTest, ASendKeepsOneMailWithTheCompanyAndTheTextInCommaForm) {
  const auto form = Form();
  Send(*form, "Fiyat", "a b\r\nc");
  EXPECT_THAT(Mails(), ElementsAre(ElementsAre("Fiyat", "YILDIZ OTO YEDEK PARÇA LTD. ŞTİ.", "", "\"a b\",c")));
  const auto calls = f.server.Calls("MailGonserCariNormal");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].values.at(0), "DEMO-AHMET");
  EXPECT_EQ(calls[0].values.at(15), "") << "kargoambar";
  ASSERT_EQ(f.server.Calls("MobilCariBilgisiGetir").size(), 1u);
  EXPECT_EQ(f.server.Calls("MobilCariBilgisiGetir")[0].values, (std::vector<std::string>{"0", "DEMO-AHMET"}));
  EXPECT_THAT(Texts(), ElementsAre(kSent));
  EXPECT_EQ(f.services.dialogs.shownDialogs[0].baslik, "Bilgi");
  EXPECT_EQ(form->baslik.Text(), "Fiyat");
  EXPECT_EQ(form->konu.Text(), "a b\r\nc");
  EXPECT_EQ(form->ModalResult(), mrNone) << "the window stays open";
}

TEST_F(MailFormTest, TheTextsLinesGoInCommaForm) {
  struct Sample {
    const char* konu;
    const char* sent;
  };
  const Sample samples[] = {
      {"tek", "tek"},
      {"a b\r\nc\r\n", "\"a b\",c"},
      {"\"iki\" parça\r\nx,y", "\"\"\"iki\"\" parça\",\"x,y\""},
      {"a\r\n\r\nb", "a,,b"},
      {"  girintili", "\"  girintili\""},
  };
  const auto form = Form();
  for (const Sample& sample : samples) Send(*form, "Konu", sample.konu);
  const auto mails = Mails();
  ASSERT_EQ(mails.size(), std::size(samples));
  for (std::size_t i = 0; i < mails.size(); ++i) EXPECT_EQ(mails[i][3], samples[i].sent) << samples[i].konu;
}

// The subject goes as typed; each send from the same window is a mail of its own.
TEST_F(MailFormTest, SendingTwiceSendsTwoMails) {
  const auto form = Form();
  Send(*form, " Sipariş ", "birinci");
  Send(*form, " Sipariş ", "ikinci");
  const auto mails = Mails();
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0][0], " Sipariş ");
  EXPECT_EQ(mails[0][3], "birinci");
  EXPECT_EQ(mails[1][3], "ikinci");
  EXPECT_THAT(Texts(), ElementsAre(kSent, kSent));
}

TEST_F(MailFormTest, ABlankSubjectOrTextIsRefusedAndNothingIsSent) {
  struct Sample {
    const char* baslik;
    const char* konu;
    const char* warning;
    bool subjectFocused;
  };
  for (const Sample& sample : {Sample{"", "metin", "Lütfen Başlık Giriniz !", true},
                               Sample{" \t ", "metin", "Lütfen Başlık Giriniz !", true},
                               Sample{"Fiyat", "", "Lütfen Konu Giriniz !", false},
                               Sample{"Fiyat", "\r\n  \r\n\t\r\n", "Lütfen Konu Giriniz !", false}}) {
    SCOPED_TRACE(sample.warning);
    const auto form = Form();
    int selections = 0;
    const Subscription selected = form->konu.SelectAllRequested.Connect([&] { ++selections; });
    f.services.dialogs.shownDialogs.clear();
    form->baslik.SetText(sample.baslik);
    form->konu.SetText(sample.konu);
    form->Button2.Click();
    EXPECT_THAT(Texts(), ElementsAre(sample.warning));
    EXPECT_EQ(f.services.dialogs.shownDialogs[0].baslik, "Uyarı");
    EXPECT_TRUE(form->Button2.Enabled());
    if (sample.subjectFocused) {
      EXPECT_TRUE(form->baslik.Focused());
      EXPECT_EQ(form->baslik.SelText(), sample.baslik);
    } else {
      EXPECT_TRUE(form->konu.Focused());
      EXPECT_EQ(selections, 1);
    }
  }
  EXPECT_THAT(f.server.Calls("MobilCariBilgisiGetir"), IsEmpty());
  EXPECT_THAT(Mails(), IsEmpty());
}

TEST_F(MailFormTest, AStoppedServerShowsTheErrorAndTheTextStays) {
  bagc.Params().Port = std::to_string(test::FreePort());
  const auto form = Form();
  Send(*form, "Fiyat", "a b\r\nc");
  EXPECT_THAT(Texts(), ElementsAre("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!", kFailed));
  EXPECT_EQ(f.services.dialogs.shownDialogs[1].baslik, "Hata");
  EXPECT_EQ(form->baslik.Text(), "Fiyat");
  EXPECT_EQ(form->konu.Text(), "a b\r\nc");
  EXPECT_TRUE(form->Button2.Enabled());
}

// A computer the server holds no company card for sends nothing.
TEST_F(MailFormTest, AMissingCompanyCardFailsTheSend) {
  f.Sql("UPDATE kullanici SET bilgisayar_id = 'BASKA' WHERE bilgisayar_id = 'DEMO-AHMET'");
  const auto form = Form();
  Send(*form, "Fiyat", "metin");
  EXPECT_THAT(Texts(), ElementsAre(kFailed));
  EXPECT_THAT(f.server.Calls("MailGonserCariNormal"), IsEmpty());
}

// "Kapat" and the close query refuse while the send runs: the send's end reaches the
// window only through this (user-interface) thread, which has not run it yet.
TEST_F(MailFormTest, TheWindowCannotBeClosedWhileTheSendRuns) {
  const auto form = Form();
  form->baslik.SetText("Fiyat");
  form->konu.SetText("metin");
  form->Button2.Click();
  EXPECT_FALSE(form->Button2.Enabled());
  EXPECT_FALSE(form->CanClose());
  form->Button1.Click();
  EXPECT_EQ(form->ModalResult(), mrNone);
  form->Button2.Click();
  ASSERT_TRUE(f.Wait([&] { return form->Button2.Enabled(); }));
  EXPECT_EQ(Mails().size(), 1u) << "a disabled Gönder sends nothing";
  EXPECT_TRUE(form->CanClose());
  form->Button1.Click();
  EXPECT_EQ(form->ModalResult(), mrCancel);
}

// Should the window go while its send runs, the send's end touches nothing of it.
TEST_F(MailFormTest, ASendThatEndsAfterTheWindowTouchesNothing) {
  auto form = Form();
  form->baslik.SetText("Fiyat");
  form->konu.SetText("metin");
  form->Button2.Click();
  form.reset();
  ASSERT_TRUE(f.Wait([&] { return Mails().size() == 1; }));
  f.services.dispatcher.ProcessUiEventsUntil([] { return false; }, std::chrono::milliseconds(500));
  EXPECT_THAT(Texts(), IsEmpty());
}

}  // namespace
}  // namespace zorvat
