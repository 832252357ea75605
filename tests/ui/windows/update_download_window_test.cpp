// The update download window on Qt's offscreen platform: it downloads when it is shown, cannot
// be closed while it does, and closes itself after a setup that cannot be kept.
#include "ui/windows/update_download_window.h"

#include <QLabel>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "info/update_download.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/windows/window_fixture.h"

namespace zorvat {
namespace {

TEST_F(WindowTest, TheUpdateWindowDownloadsWhenShownAndCannotBeClosedMeanwhile) {
  DownloadSettings setting;
  setting.address = "http://127.0.0.1:" + std::to_string(test::FreePort()) + "/exe/ZorvatOtoSetup.exe";
  setting.file = std::filesystem::temp_directory_path() / "zorvat-pencere-testi-kurulum.exe";
  Tdosyaindir download(4, setting);
  UpdateDownloadWindow window(download, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::keyClick(&window, Qt::Key_Escape);
  window.reject();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return termination == 1; }, 10000)) << "the failed download ends the program";
  EXPECT_TRUE(download.basladi);
  ASSERT_EQ(dialogs.plainMessages.size(), 1u);
  EXPECT_THAT(dialogs.plainMessages[0], testing::StartsWith("Hata Oluştu !\r\nHata: "));
  EXPECT_NE(test::WithText<QLabel>(window,
                                   "Zorvat Oto B2B Programının\nYeni versiyonu indirilecektir\nLütfen "
                                   "Bekleyiniz...!\nVersion: 4-3"),
            nullptr)
      << "CR LF breaks the label's lines";
}

TEST_F(WindowTest, TheUpdateWindowClosesAfterASetupThatCannotBeKept) {
  test::TemporaryFolder folder;
  DownloadSettings setting;
  // A folder with content where the old setup would be cannot be deleted.
  setting.file = folder.Write("ZorvatOtoSetup.exe/icinde", "x").parent_path();
  Tdosyaindir download(4, setting);
  UpdateDownloadWindow window(download, nullptr);
  window.show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 10000));
  EXPECT_EQ(download.ModalResult(), mrCancel);
  EXPECT_THAT(dialogs.plainMessages, testing::ElementsAre("Eski kurulum dosyası silinemedi: " + setting.file.string()));
  EXPECT_EQ(termination, 0);
}

}  // namespace
}  // namespace zorvat
