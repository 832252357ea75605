#include "ui/async_picture.h"

#include <QImage>
#include <QPainter>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <httplib.h>
#include <mutex>

#include "base/http_client.h"
#include "controls/picture_kind.h"
#include "services/services.h"

namespace zorvat {

namespace {

constexpr std::chrono::seconds kConnectTimeout{10};
constexpr std::chrono::seconds kReadTimeout{20};
// No product picture is this large; an answer that is has no business in memory.
constexpr std::size_t kLargestPicture = 20 * 1024 * 1024;

const char* QtFormat(PictureKind kind) {
  switch (kind) {
    case PictureKind::Jpeg:
      return "JPEG";
    case PictureKind::Bmp:
      return "BMP";
    case PictureKind::Png:
      return "PNG";
    case PictureKind::None:
      break;
  }
  return nullptr;
}

}  // namespace

// ---- ProportionalPicture

ProportionalPicture::ProportionalPicture(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(false);
}

void ProportionalPicture::Stretch(bool stretch) {
  stretch_ = stretch;
  update();
}

// The box decides the size, not the picture.
QSize ProportionalPicture::sizeHint() const { return {120, 120}; }
QSize ProportionalPicture::minimumSizeHint() const { return {16, 16}; }

void ProportionalPicture::paintEvent(QPaintEvent* event) {
  const QPixmap picture = pixmap();
  if (picture.isNull()) {
    QLabel::paintEvent(event);
    return;
  }
  const QRect alan = contentsRect();
  QSize extent = picture.size();
  if (stretch_ || extent.width() > alan.width() || extent.height() > alan.height()) {
    extent.scale(alan.size(), Qt::KeepAspectRatio);
  }
  QRect target(QPoint(0, 0), extent);
  target.moveCenter(alan.center());
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(target, picture);
}

// ---- TAsyncResim

// One download, shared by the control and the worker. The control only reads the answer
// on the user-interface thread while the download is not cancelled, and it cancels it
// before it dies, so `owner` is alive whenever it is used.
class TAsyncResim::DownloadJob {
 public:
  explicit DownloadJob(TAsyncResim* owner) : owner_(owner) {}

  // User-interface thread: marks the download cancelled and breaks off a request in flight.
  void Cancel() {
    cancelled_ = true;
    std::lock_guard guard(lock_);
    if (client_ != nullptr) client_->stop();
  }

  // Worker: fetches the address; the answer goes to the control when it is a body of a
  // successful request that nobody cancelled.
  void Run(const std::string& server, const std::string& path, const std::shared_ptr<DownloadJob>& itself) {
    const auto client = OpenHttpClient(server);
    if (!client || !client->is_valid()) return;
    client->set_connection_timeout(kConnectTimeout);
    client->set_read_timeout(kReadTimeout);
    client->set_write_timeout(kReadTimeout);
    client->set_follow_location(true);
    {
      std::lock_guard guard(lock_);
      if (cancelled_) return;
      client_ = client.get();
    }
    std::string body;
    auto reply = client->Get(path, [this, &body](const char* data, std::size_t boy) {
      if (cancelled_ || body.size() + boy > kLargestPicture) return false;
      body.append(data, boy);
      return true;
    });
    {
      std::lock_guard guard(lock_);
      client_ = nullptr;
    }
    if (!reply || cancelled_ || reply->status != 200 || body.empty()) return;
    TheDispatcher().PostToUi([itself, kind = reply->get_header_value("Content-Type"), body = std::move(body)] {
      if (!itself->cancelled_) itself->owner_->Goster(kind, body);
    });
  }

 private:
  TAsyncResim* owner_;
  std::atomic<bool> cancelled_{false};
  std::mutex lock_;
  httplib::Client* client_ = nullptr;  // while a request is in flight
};

TAsyncResim::TAsyncResim(QWidget* parent) : ProportionalPicture(parent) { Stretch(true); }

TAsyncResim::~TAsyncResim() {
  if (job_) job_->Cancel();
}

void TAsyncResim::SetUrl(const std::string& url) {
  if (url == FUrl) return;
  FUrl = url;
  if (job_) job_->Cancel();
  job_.reset();
  if (url.empty()) return;
  const QUrl address(QString::fromStdString(url));
  if (!address.isValid() || address.host().isEmpty()) return;
  const std::string server =
      address.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
          .toString()
          .toStdString();
  std::string path =
      address.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment | QUrl::FullyEncoded)
          .toStdString();
  if (path.empty() || path.front() != '/') path = std::string(1, '/').append(path);
  job_ = std::make_shared<DownloadJob>(this);
  TheDispatcher().RunInBackground([job = job_, server, path] { job->Run(server, path, job); });
}

// A picture that does not decode is dropped without a word; the control stays as it was.
void TAsyncResim::Goster(const std::string& contentType, const std::string& body) {
  const char* format = QtFormat(FindPictureKind(contentType));
  if (format == nullptr) return;
  QImage picture;
  if (!picture.loadFromData(reinterpret_cast<const uchar*>(body.data()), static_cast<int>(body.size()), format)) return;
  setPixmap(QPixmap::fromImage(picture));
  update();
}

}  // namespace zorvat
