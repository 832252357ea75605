// The update download window "Dosya İndir": an outdated client fetches the new setup
// program, starts it through the shell with "/silent" and ends, so that the setup can replace
// it. There is no way to decline. A failed download ends the program; a setup that cannot be
// saved, or whose signature the build refuses, is reported and the window closes, and the
// login goes on.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "base/http_client.h"
#include "controls/controls.h"
#include "platform/folders.h"
#include "platform/setup_launch.h"
#include "zorvat_config.h"

namespace zorvat {

// Where the new version comes from and where it is saved.
struct DownloadSettings {
  std::string address = WithScheme(config::kDownloadHost) + "/exe/ZorvatOtoSetup.exe";
  std::filesystem::path file;  // the local application-data folder's ZorvatOtoSetup.exe
  // Only Windows can run the setup program; elsewhere the window says so and the program
  // ends after the user has had time to read where the file is.
  bool setupRuns = kThisSystem == System::Windows;
  std::chrono::milliseconds readTimeout{10000};
  // The certificate name a dealer's build requires of the setup's signature; empty: none.
  std::string requiredSigner = config::kSetupSigner;
  std::function<CodeSignature(const std::filesystem::path&)> readSignature = ReadCodeSignature;
};

// The window's HTTP settings for one GET; `progress` hears the total length (0 when unknown)
// and the bytes read so far. The body, or an exception with the error text when the request
// fails or the server answers anything but 200.
std::string HttpDownload(const std::string& address,
                         const std::function<void(std::int64_t toplam, std::int64_t read)>& progress);

class Tdosyaindir : public FormState {
 public:
  // Yeni: the notice for the server's version `_y`, and the request address.
  Tdosyaindir(int _y, DownloadSettings setting);

  // Starts the download once, however often the window is activated.
  void FormActivate();
  // Progress of the download; only a known total length moves the label and the bar.
  void NetHTTPClient1ReceiveData(std::int64_t AContentLength, std::int64_t AReadCount);
  // A failed request: the error, then the end of the program.
  void NetHTTPClient1RequestError(const std::string& AError);

  LabelState sLabel1{"sLabel1"};
  LabelState bilgi{"bilgi"};
  ProgressBarState ProgressBar1{"ProgressBar1"};
  bool basladi = false;

 private:
  void Downloaded(const std::string& body);
  void StartSetup();
  // A setup that cannot be kept or started: reported, and the window closes.
  void Failed(const std::string& hata);

  DownloadSettings setting_;
};

}  // namespace zorvat
