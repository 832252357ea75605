#include "server/app/request_log.h"

#include <ctime>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "server/core/private_file.h"

namespace zorvat::server {

namespace {

std::string LocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  std::ostringstream text;
  text << std::put_time(&parts, "%Y-%m-%d %H:%M:%S");
  return text.str();
}

// A method name comes from the caller: no blank or control character, so a line can never
// be forged into two or have its fields shifted.
std::string Printable(std::string_view text) {
  std::string shown;
  for (const char c : text.substr(0, 64)) {
    const auto byte = static_cast<unsigned char>(c);
    shown += (byte > 0x20 && byte != 0x7f) ? c : '?';
  }
  return shown;
}

// The mark a login's line ends with; none for other calls.
std::string_view LoginMark(LoginOutcome outcome) {
  switch (outcome) {
    case LoginOutcome::Opened:
      return " giriş=açıldı";
    case LoginOutcome::Refused:
      return " giriş=reddedildi";
    case LoginOutcome::Throttled:
      return " giriş=engellendi";
    case LoginOutcome::Busy:
      return " giriş=meşgul";
    case LoginOutcome::None:
      break;
  }
  return "";
}

}  // namespace

RequestLog::RequestLog(const std::string& path) : out_(&std::cerr) {
  if (path.empty()) return;
  // The log says who called from where and when: the dealer's business, like the database.
  CreatePrivateFile(path);
  file_.open(path, std::ios::app);
  if (!file_) throw std::runtime_error("İstek günlüğü açılamadı: " + path);
  out_ = &file_;
}

void RequestLog::Write(const LoggedCall& call) {
  const auto milliseconds = std::chrono::duration<double, std::milli>(call.duration).count();
  std::ostringstream line;
  line << LocalTime() << ' ' << call.address << ' ' << (call.user.empty() ? "-" : Printable(call.user)) << ' '
       << Printable(call.method) << ' ' << call.status << ' ' << std::fixed << std::setprecision(1) << milliseconds
       << " ms" << LoginMark(call.login) << '\n';
  std::lock_guard lock(guard_);
  *out_ << line.str() << std::flush;
}

}  // namespace zorvat::server
