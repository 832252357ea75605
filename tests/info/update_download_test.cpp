// The update download against the dealer's web server in process: the download, its
// progress text, the start of the setup (or, where no setup can run, the notice), and the
// end of the program on success and on failure.
#include "info/update_download.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/formats.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

// 300000 bytes is 300000 / 1048576 ≈ 0.286 Mb, which the progress caption shows as 0.29.
constexpr std::size_t kSetupSize = 300000;

class UpdateDownloadTest : public testing::Test {
 protected:
  UpdateDownloadTest() {
    std::string content(kSetupSize, '\0');
    // The pattern i*7 % 251 makes the bytes vary, so a download that is cut short or out of order
    // differs from `setup`.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 % 251);
    setup = content;
    f.folder.Write("yeni_kurulum.exe", setup);
    setting = f.Environment().update;
    // The target's folder is created so the write can succeed. The tests that need the write to
    // fail replace setting.file.
    std::filesystem::create_directories(setting.file.parent_path());
  }

  // Activates the window and runs the user-interface thread until the program ended.
  void Download(Tdosyaindir& window) {
    window.FormActivate();
    // A finished download and a failed request both end in an exit request, so the test waits for
    // one. The window only closes, without ending the program, when the setup cannot be kept or is
    // refused; those tests wait on ModalResult instead.
    ASSERT_TRUE(f.Wait([&] { return f.services.exitRequests > 0; }));
  }

  test::SessionFixture f;
  std::string setup;
  DownloadSettings setting;
};

// The number given is the first in the notice and the next follows it: 2 gives "Version: 2-3".
TEST_F(UpdateDownloadTest, TheNoticeNamesBothVersions) {
  Tdosyaindir window(2, setting);
  EXPECT_EQ(window.Caption(), "Dosya İndir");
  EXPECT_EQ(window.sLabel1.Caption(),
            "Zorvat Oto B2B Programının\r\nYeni versiyonu indirilecektir\r\nLütfen Bekleyiniz...!\r\nVersion: 2-3");
}

TEST_F(UpdateDownloadTest, TheSetupReplacesAnOldFileStartsSilentlyAndTheProgramEnds) {
  setting.setupRuns = true;
  // An old file stands in the download folder; afterwards setting.file must hold exactly the new
  // bytes.
  f.folder.Write("indirilen/ZorvatOtoSetup.exe", "eski kurulum");
  Tdosyaindir window(4, setting);
  Download(window);

  EXPECT_EQ(test::TemporaryFolder::Read(setting.file), setup);
  EXPECT_THAT(f.services.shell.openedPrograms, ElementsAre(Pair(setting.file.string(), "/silent")))
      << "through the shell's open verb, so that a setup asking for administrator rights starts";
  EXPECT_THAT(f.services.shell.started, IsEmpty());
  EXPECT_EQ(f.services.exitRequests, 1);
  EXPECT_EQ(window.bilgi.Caption(), "Bilgi: %100.00  İndirilen: 0.29/0.29 Mb");
  EXPECT_EQ(window.ProgressBar1.Max(), static_cast<std::int64_t>(kSetupSize));
  EXPECT_EQ(window.ProgressBar1.Position(), static_cast<std::int64_t>(kSetupSize));
  EXPECT_THAT(f.services.dialogs.plainMessages, IsEmpty());
}

TEST_F(UpdateDownloadTest, WhereNoSetupCanRunTheWindowSaysWhereTheFileIsThenTheProgramEnds) {
  setting.setupRuns = false;
  Tdosyaindir window(4, setting);
  Download(window);
  EXPECT_EQ(test::TemporaryFolder::Read(setting.file), setup);
  EXPECT_THAT(f.services.shell.openedPrograms, IsEmpty());
  EXPECT_EQ(window.sLabel1.Caption(),
            "Yeni versiyon indirildi.\r\nKurulum bu sistemde otomatik\r\nbaşlatılamaz; program kapanıyor.");
  EXPECT_EQ(window.bilgi.Caption(), "Kurulum dosyası: " + setting.file.string());
  // With no setup to run, the program still waits 10 seconds and then ends.
  EXPECT_THAT(f.services.waits, ElementsAre(10000ms)) << "time to read the notice before the end";
}

TEST_F(UpdateDownloadTest, ASecondActivationStartsNoSecondDownload) {
  setting.setupRuns = true;
  Tdosyaindir window(4, setting);
  window.FormActivate();
  window.FormActivate();
  ASSERT_TRUE(f.Wait([&] { return f.services.exitRequests > 0; }));
  // One more pass of user-interface events lets any late second completion run before the opened
  // programs are counted.
  f.services.dispatcher.ProcessUiEvents();
  EXPECT_EQ(f.services.shell.openedPrograms.size(), 1u);
}

TEST_F(UpdateDownloadTest, ARequestErrorIsShownAndEndsTheProgramWithoutASetup) {
  struct State {
    std::string address;
    std::string hata;
  };
  const std::string closed = "http://127.0.0.1:" + std::to_string(test::FreePort()) + "/exe/ZorvatOtoSetup.exe";
  for (const State& d : {State{f.WebAdresi() + "exe/YokSetup.exe", "HTTP 404 Not Found"}, State{closed, ""}}) {
    // Each case reuses the fixture, so the counters from the previous case are reset.
    f.services.exitRequests = 0;
    f.services.dialogs.plainMessages.clear();
    setting.address = d.address;
    setting.setupRuns = true;
    Tdosyaindir window(4, setting);
    Download(window);
    ASSERT_EQ(f.services.dialogs.plainMessages.size(), 1u) << d.address;
    EXPECT_THAT(f.services.dialogs.plainMessages[0], StartsWith("Hata Oluştu !\r\nHata: " + d.hata));
    EXPECT_GT(f.services.dialogs.plainMessages[0].size(), std::string("Hata Oluştu !\r\nHata: ").size());
    // A failed download leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(setting.file));
    EXPECT_THAT(f.services.shell.openedPrograms, IsEmpty());
  }
}

// The window used to stay open without progress, and nothing could close it.
TEST_F(UpdateDownloadTest, ASetupThatCannotBeKeptIsReportedAndTheWindowClosesForTheLogin) {
  struct State {
    std::filesystem::path file;
    std::string hata;
  };
  // An old "file" that is a folder with content cannot be deleted; a missing folder takes no file.
  f.folder.Write("dolu_klasor/ZorvatOtoSetup.exe/icinde", "x");
  // One case is a folder that does not exist, so the file cannot be written. The other is a path
  // that is a folder with content, so it cannot be deleted.
  for (const State& d :
       {State{f.folder.path() / "olmayan_klasor" / "ZorvatOtoSetup.exe", "Kurulum dosyası yazılamadı: "},
        State{f.folder.path() / "dolu_klasor" / "ZorvatOtoSetup.exe", "Eski kurulum dosyası silinemedi: "}}) {
    f.services.dialogs.plainMessages.clear();
    setting.file = d.file;
    setting.setupRuns = true;
    Tdosyaindir window(4, setting);
    window.FormActivate();
    // The program does not end here, so the test waits for the window's result instead of an exit
    // request.
    ASSERT_TRUE(f.Wait([&] { return window.ModalResult() != 0; })) << d.hata;
    EXPECT_EQ(window.ModalResult(), mrCancel);
    ASSERT_EQ(f.services.dialogs.plainMessages.size(), 1u);
    EXPECT_EQ(f.services.dialogs.plainMessages[0], d.hata + d.file.string());
    EXPECT_EQ(window.bilgi.Caption(), f.services.dialogs.plainMessages[0]);
    EXPECT_EQ(f.services.exitRequests, 0);
    EXPECT_THAT(f.services.shell.openedPrograms, IsEmpty());
  }
}

TEST_F(UpdateDownloadTest, ARequiredSignerDecidesWhetherTheSetupStarts) {
  setting.setupRuns = true;
  setting.requiredSigner = "Zorvat Otomotiv A.Ş.";
  std::vector<std::filesystem::path> checked;

  // The hook records each file checked and reports it unsigned; a refused setup is deleted and the
  // program keeps running.
  setting.readSignature = [&](const std::filesystem::path& file) {
    checked.push_back(file);
    return CodeSignature{false, "", "Dosya imzalı değil"};
  };
  {
    Tdosyaindir window(4, setting);
    window.FormActivate();
    ASSERT_TRUE(f.Wait([&] { return window.ModalResult() != 0; }));
    EXPECT_THAT(checked, ElementsAre(setting.file));
    EXPECT_FALSE(std::filesystem::exists(setting.file)) << "a refused setup is deleted";
    EXPECT_THAT(f.services.dialogs.plainMessages,
                ElementsAre("Kurulum dosyası reddedildi ve silindi.\r\nDosya imzalı değil"));
    EXPECT_THAT(f.services.shell.openedPrograms, IsEmpty());
    EXPECT_EQ(f.services.exitRequests, 0);
  }

  // With a signer that matches, the setup is kept and opened as usual.
  setting.readSignature = [](const std::filesystem::path&) { return CodeSignature{true, "Zorvat Otomotiv A.Ş.", ""}; };
  Tdosyaindir window(4, setting);
  Download(window);
  EXPECT_EQ(f.services.shell.openedPrograms.size(), 1u);
  EXPECT_EQ(test::TemporaryFolder::Read(setting.file), setup);
}

TEST_F(UpdateDownloadTest, ProgressNeedsAKnownLengthAndUsesTheUsersSeparators) {
  Tdosyaindir window(4, setting);
  // The first argument is the total and the second the bytes received. A total of 0 writes no
  // caption and moves no bar.
  window.NetHTTPClient1ReceiveData(0, 5000);
  EXPECT_EQ(window.bilgi.Caption(), "");
  EXPECT_EQ(window.ProgressBar1.Position(), 0);

  // 1 MiB of 3 MiB gives 33.33 percent and 1.00/3.00 Mb. The bar's Max is the total and its
  // Position the bytes received.
  window.NetHTTPClient1ReceiveData(3 * 1048576, 1048576);
  EXPECT_EQ(window.bilgi.Caption(), "Bilgi: %33.33  İndirilen: 1.00/3.00 Mb");
  EXPECT_EQ(window.ProgressBar1.Max(), 3 * 1048576);
  EXPECT_EQ(window.ProgressBar1.Position(), 1048576);

  SetSeparators(TurkishSeparators);
  window.NetHTTPClient1ReceiveData(2 * 1048576, 1048576);
  // The separators are restored before the assertions, so a failed check cannot leave Turkish ones
  // set.
  SetSeparators(EnglishSeparators);
  EXPECT_EQ(window.bilgi.Caption(), "Bilgi: %50,00  İndirilen: 1,00/2,00 Mb");
}

}  // namespace
}  // namespace zorvat
