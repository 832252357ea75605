/*
 * Builds connection addresses, opens HTTP or HTTPS clients that trust the system's roots and an
 * optional CA file, turns the library's errors into text for the user, and sends one POST bounded
 * in size and time. PostWithinLimits gathers the body through a content receiver that cancels the
 * read at the byte limit, while a DeadlineWatch thread stops the client when the deadline passes.
 * After send returns, a failure is named as too large, too late or a library error, in that order.
 */
#include "base/http_client.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "base/system_trust_store.h"

namespace zorvat {

namespace {

// Stops the client's request in flight when the call's deadline passes: a server that
// trickles its answer, its headers included, keeps every single read inside the read
// time-out and would hold the call for ever.
class DeadlineWatch {
 public:
  DeadlineWatch(httplib::Client& client, std::chrono::milliseconds deadline)
      : thread_([this, &client, deadline] { Watch(client, deadline); }) {}
  // Setting finished_ under the lock wakes a waiting Watch at once, and join makes sure
  // client.stop() cannot run after the watch is gone, even when the deadline fired first.
  ~DeadlineWatch() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    finishedChanged_.notify_one();
    thread_.join();
  }
  DeadlineWatch(const DeadlineWatch&) = delete;
  DeadlineWatch& operator=(const DeadlineWatch&) = delete;

  bool Passed() const { return passed_; }

 private:
  void Watch(httplib::Client& client, std::chrono::milliseconds deadline) {
    std::unique_lock lock(mutex_);
    // The predicate also covers a destructor that ran before the wait began, and spurious
    // wake-ups; false means the whole deadline passed.
    if (finishedChanged_.wait_for(lock, deadline, [this] { return finished_; })) return;
    passed_ = true;
    client.stop();
  }

  std::mutex mutex_;
  std::condition_variable finishedChanged_;
  bool finished_ = false;
  std::atomic<bool> passed_ = false;
  std::thread thread_;  // last: it starts once the members it uses exist
};

std::string TooLargeText(const AnswerLimits& limits) {
  return "sunucunun yanıtı çok büyük (en çok " + std::to_string(limits.maxBytes) + " bayt olabilir)";
}

std::string TooLateText(const AnswerLimits& limits) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limits.deadline).count();
  return "sunucu yanıtını zamanında tamamlamadı (bir çağrı en çok " + std::to_string(seconds) + " saniye sürebilir)";
}

}  // namespace

std::string WithScheme(const std::string& address) {
  return address.find("://") == std::string::npos ? "http://" + address : address;
}

std::pair<std::string, std::string> SplitUrl(const std::string& url) {
  const auto schemeEnd = url.find("://");
  // The search starts after "://" so the scheme's slashes are not taken for the path: "host:80/a"
  // gives {"host:80", "/a"}.
  const auto pathStart = url.find('/', schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
  if (pathStart == std::string::npos) return {url, "/"};
  return {url.substr(0, pathStart), url.substr(pathStart)};
}

std::unique_ptr<httplib::Client> OpenHttpClient(const std::string& schemeHostPort, const std::string& caFile) {
  std::unique_ptr<httplib::Client> client;
  try {
    client = std::make_unique<httplib::Client>(schemeHostPort);
  } catch (const std::invalid_argument&) {
    return nullptr;  // the library's answer to another scheme
  }
  // Only an https client has a TLS context; a plain one is returned as it is.
  SSL_CTX* context = client->is_valid() ? client->ssl_context() : nullptr;
  if (context == nullptr) return client;
  TrustSystemStore(context);
  // The CA file is added to the system roots, not put in their place.
  if (!caFile.empty()) SSL_CTX_load_verify_locations(context, caFile.c_str(), nullptr);
  return client;
}

std::string CauseText(httplib::Error error) {
  switch (error) {
    case httplib::Error::Connection:
      return "sunucuya bağlanılamadı (sunucu çalışmıyor ya da bağlantıyı reddetti)";
    case httplib::Error::ConnectionTimeout:
      return "bağlantı zaman aşımına uğradı";
    case httplib::Error::Read:
      return "sunucunun yanıtı okunamadı";
    case httplib::Error::Write:
      return "istek sunucuya gönderilemedi";
    case httplib::Error::SSLServerVerification:
      return "sunucunun sertifikası doğrulanamadı (güvenilir bir kuruluşça imzalanmamış, süresi dolmuş ya da bu "
             "adrese ait değil)";
    case httplib::Error::SSLConnection:
      return "güvenli (TLS) bağlantı kurulamadı";
    case httplib::Error::SSLLoadingCerts:
      return "güvenilir sertifikalar yüklenemedi";
    case httplib::Error::BindIPAddress:
    case httplib::Error::UnsupportedMultipartBoundaryChars:
    case httplib::Error::Compression:
    case httplib::Error::ExceedRedirectCount:
    case httplib::Error::Canceled:
    case httplib::Error::Unknown:
    case httplib::Error::Success:
      // These errors have no message of their own and get the general text naming the library's
      // error.
      break;
  }
  return "ağ hatası (" + httplib::to_string(error) + ")";
}

LimitedAnswer PostWithinLimits(httplib::Client& client, const std::string& path, const httplib::Headers& headers,
                               const std::string& body, const std::string& contentType, const AnswerLimits& limits) {
  LimitedAnswer answer;
  bool tooLarge = false;
  httplib::Request request;
  request.method = "POST";
  request.path = path;
  request.headers = headers;
  request.set_header("Content-Type", contentType);
  request.body = body;
  // The answer is kept here piece by piece, so that one too large ends as it comes in.
  request.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
    // The body never exceeds maxBytes, so the subtraction cannot wrap: with maxBytes 10, a body of
    // 8 and a piece of 3, 3 > 2 marks it too large, and returning false cancels the read.
    tooLarge = size > limits.maxBytes - answer.response.body.size();
    if (!tooLarge) answer.response.body.append(data, size);
    return !tooLarge;
  };
  // Made just before send and ended at return, so the deadline covers connecting, sending and
  // reading alike.
  DeadlineWatch watch(client, limits.deadline);
  httplib::Result result = client.send(request);
  if (result) {
    // The receiver holds the body; it is moved aside so that taking the library's status and
    // headers does not lose it.
    std::string received = std::move(answer.response.body);
    answer.response = std::move(result.value());
    answer.response.body = std::move(received);
  } else if (tooLarge) {
    answer.failure = TooLargeText(limits);
  } else if (watch.Passed()) {
    answer.failure = TooLateText(limits);
  } else {
    answer.failure = CauseText(result.error());
  }
  return answer;
}

}  // namespace zorvat
