/*
 * HttpDownload fetches an address into memory with timeouts, followed redirects and a progress
 * callback, and throws on a transport error or any status other than 200. Tdosyaindir's first
 * activation deletes the old setup file and runs the download on a worker. Progress reaches the
 * user-interface thread once per whole percent. When the download completes, Downloaded writes the
 * body to setting_.file and StartSetup either launches it or shows where it lies and terminates
 * after readTimeout. Failed closes the window with Cancel, while a download error and every
 * StartSetup path end the program.
 */
#include "info/update_download.h"

#include <fstream>
#include <httplib.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "base/formats.h"
#include "base/http_client.h"
#include "platform/folders.h"
#include "services/async.h"
#include "services/message.h"
#include "services/services.h"
#include "zorvat_version.h"

namespace zorvat {

namespace {

// One limit for connecting and one for each read.
constexpr std::chrono::seconds kConnectTimeout{60};
constexpr std::chrono::seconds kAnswerTimeout{60};

// Delphi's "%f": two decimals in the user's separators, no grouping.
std::string TwoDecimalText(double value) { return FormatFloat("0.00", value); }

}  // namespace

std::string HttpDownload(const std::string& address,
                         const std::function<void(std::int64_t toplam, std::int64_t read)>& progress) {
  const auto [server, path] = SplitUrl(address);
  const auto client = OpenHttpClient(server);
  // This throw and every other one in HttpDownload is caught in FormActivate and reported through
  // NetHTTPClient1RequestError.
  if (!client) throw std::runtime_error("Geçersiz adres: " + address);
  client->set_connection_timeout(kConnectTimeout);
  client->set_read_timeout(kAnswerTimeout);
  client->set_follow_location(true);
  const httplib::Headers captions = {
      {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,image/apng,*/*;q=0.8"},
      {"Accept-Encoding", "gzip, deflate"},
      {"Accept-Language", "en-US,tr-TR;q=0.8,tr;q=0.6,en;q=0.4"},
      {"User-Agent",
       "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
       "Chrome/60.0.3112.32 Safari/537.36"},
  };
  // The library reports the count read first and the total second; the callback passes them on
  // swapped, total first. Returning true lets the transfer go on.
  auto reply = client->Get(path, captions, [&progress](std::uint64_t read, std::uint64_t toplam) {
    progress(static_cast<std::int64_t>(toplam), static_cast<std::int64_t>(read));
    return true;
  });
  if (!reply) throw std::runtime_error(CauseText(reply.error()));
  // An error page saved as the setup program and started would be worse than no update.
  if (reply->status != 200) {
    throw std::runtime_error("HTTP " + std::to_string(reply->status) + " " + reply->reason);
  }
  // The whole file is held in memory until Downloaded writes it.
  return std::move(reply->body);
}

Tdosyaindir::Tdosyaindir(int _y, DownloadSettings setting) : setting_(std::move(setting)) {
  SetCaption("Dosya İndir");
  // For example, _y 12 with client version 7 reads "Version: 12-7".
  sLabel1.SetCaption(
      "Zorvat Oto B2B Programının\r\nYeni versiyonu indirilecektir\r\nLütfen Bekleyiniz...!\r\nVersion: " +
      std::to_string(_y) + "-" + std::to_string(config::kClientVersion));
}

void Tdosyaindir::FormActivate() {
  // Only the first activation starts a download, so activating the window again does not start a
  // second one.
  if (basladi) return;
  basladi = true;
  std::error_code silinemedi;
  // A missing file is no error here; only a file that exists and cannot be removed stops the
  // download.
  std::filesystem::remove(setting_.file, silinemedi);
  if (silinemedi) {
    Failed("Eski kurulum dosyası silinemedi: " + Utf8Text(setting_.file));
    return;
  }

  // The job is shared by the worker, the progress callback and the completion, and lives until the
  // last of them lets go.
  struct DownloadJob {
    std::string body;
    std::optional<std::string> hata;
    // Starting at -1 lets the first report, 0 percent, through.
    int percent = -1;
  };
  auto job = std::make_shared<DownloadJob>();
  Async([this, job] {
    try {
      job->body = HttpDownload(setting_.address, [this, job](std::int64_t toplam, std::int64_t read) {
        // One repaint per percent: a large file must not flood the user-interface thread.
        if (toplam <= 0) return;
        // For example, 5,242,880 bytes read of 104,857,600 gives 524,288,000 / 104,857,600 = 5.
        const int percent = static_cast<int>(read * 100 / toplam);
        if (percent == job->percent) return;
        job->percent = percent;
        // The total and the count read are copied into the posted call, so it does not depend on
        // the callback's arguments.
        TheDispatcher().PostToUi([this, toplam, read] { NetHTTPClient1ReceiveData(toplam, read); });
      });
    } catch (const std::exception& hata) {
      job->hata = hata.what();
    }
  })->Await([this, job] {
    if (job->hata) {
      NetHTTPClient1RequestError(*job->hata);
      return;
    }
    Downloaded(job->body);
  });
}

void Tdosyaindir::NetHTTPClient1ReceiveData(std::int64_t AContentLength, std::int64_t AReadCount) {
  if (AContentLength <= 0) return;
  constexpr double kMb = 1024.0 * 1024.0;
  // Unlike the whole percent used for posting, this is a fraction: 1.5 MB of 3 MB shows "%50.00"
  // and "1.50/3.00 Mb".
  const double percent = static_cast<double>(AReadCount) / static_cast<double>(AContentLength) * 100.0;
  bilgi.SetCaption("Bilgi: %" + TwoDecimalText(percent) +
                   "  İndirilen: " + TwoDecimalText(static_cast<double>(AReadCount) / kMb) + "/" +
                   TwoDecimalText(static_cast<double>(AContentLength) / kMb) + " Mb");
  ProgressBar1.SetMax(AContentLength);
  ProgressBar1.SetPosition(AReadCount);
}

void Tdosyaindir::NetHTTPClient1RequestError(const std::string& AError) {
  TheDialogs().ShowPlainMessage("Hata Oluştu !\r\nHata: " + AError);
  // A download error ends the program, whereas Failed only closes the window.
  Terminate();
}

void Tdosyaindir::Downloaded(const std::string& body) {
  // trunc replaces any content at the path.
  std::ofstream file(setting_.file, std::ios::binary | std::ios::trunc);
  file.write(body.data(), static_cast<std::streamsize>(body.size()));
  file.close();
  // The stream is checked after close, so an error in writing and an error in closing both count
  // as a failed write.
  if (!file) {
    Failed("Kurulum dosyası yazılamadı: " + Utf8Text(setting_.file));
    return;
  }
  StartSetup();
}

void Tdosyaindir::StartSetup() {
  const std::string file = Utf8Text(setting_.file);
  if (setting_.setupRuns) {
    // The signer is checked only when one is configured. An empty refusal means the file was
    // accepted; a refused file is deleted before the report.
    if (!setting_.requiredSigner.empty()) {
      const std::string refusal = SetupRefusal(setting_.requiredSigner, setting_.readSignature(setting_.file));
      if (!refusal.empty()) {
        std::error_code ignored;
        std::filesystem::remove(setting_.file, ignored);
        Failed("Kurulum dosyası reddedildi ve silindi.\r\n" + refusal);
        return;
      }
    }
    // Whether or not the setup program started, the program terminates right after.
    if (!TheShell().OpenProgram(file, "/silent")) {
      MesajGoster("Kurulum programı başlatılamadı:\r\n" + file, kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
    }
    Terminate();
    return;
  }
  sLabel1.SetCaption("Yeni versiyon indirildi.\r\nKurulum bu sistemde otomatik\r\nbaşlatılamaz; program kapanıyor.");
  bilgi.SetCaption("Kurulum dosyası: " + file);
  // The wait runs on a worker, so the window keeps painting its message until Terminate.
  Async([waiting = setting_.readTimeout] { Wait(waiting); })->Await([] { Terminate(); });
}

// Reported as the application reports an error; then the window closes and the login goes on.
void Tdosyaindir::Failed(const std::string& hata) {
  bilgi.SetCaption(hata);
  TheDialogs().ShowPlainMessage(hata);
  SetModalResult(mrCancel);
}

}  // namespace zorvat
