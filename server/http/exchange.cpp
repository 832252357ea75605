/*
 * Decodes what the edge passes on from a request's target and form body, and opens files to send
 * as answers. SplitTarget percent-decodes the path but keeps the query as sent. Request::Parameter
 * then splits the query, or a posted form's body, into pairs and decodes each name and value only
 * when it compares or returns it.
 */
#include "server/http/exchange.h"

#include <boost/beast/core/string.hpp>
#include <cctype>
#include <filesystem>

#include "server/http/sent_file.h"
#include "server/http/target.h"

namespace zorvat::server::http {

namespace {

// Gives one hex digit's value in either case, or -1 for any other character. The unsigned char
// cast keeps tolower defined for bytes above 127.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const int lower = std::tolower(static_cast<unsigned char>(c));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// %XX as its byte; in a query or form, '+' as a space. A '%' without two hex digits stays.
std::string DecodePercent(std::string_view text, bool plusIsSpace) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '%' counts only with two more characters after it, so in "ab%4" the '%' is copied as it
    // is. With plusIsSpace, "a%2Bb+c" decodes to "a+b c", because a '+' made from %2B is never
    // turned into a space.
    const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
    if (low >= 0) {
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      decoded += plusIsSpace && text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

// The first value of the name among "name=value&..." pairs.
std::optional<std::string> FirstValue(std::string_view pairs, std::string_view name) {
  while (!pairs.empty()) {
    const std::size_t end = pairs.find('&');
    const std::string_view pair = pairs.substr(0, end);
    pairs = end == std::string_view::npos ? std::string_view() : pairs.substr(end + 1);
    const std::size_t equals = pair.find('=');
    // Names are decoded before the compare, so "a%62c=1" matches "abc". A pair without '=' yields
    // the empty value, which Parameter cannot tell from an absent one.
    if (DecodePercent(pair.substr(0, equals), true) != name) continue;
    return DecodePercent(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1), true);
  }
  return std::nullopt;
}

bool IsPostedForm(std::string_view contentType) {
  constexpr std::string_view kForm = "application/x-www-form-urlencoded";
  // The compare is by prefix and ignores case, so "application/x-www-form-urlencoded;
  // charset=UTF-8" still counts as a form.
  return boost::beast::iequals(contentType.substr(0, kForm.size()), kForm);
}

}  // namespace

std::string Request::Parameter(std::string_view name) const {
  std::optional<std::string> value = FirstValue(query, name);
  if (!value && IsPostedForm(contentType)) value = FirstValue(body, name);
  return value.value_or("");
}

void SplitTarget(std::string_view target, std::string& path, std::string& query) {
  const std::size_t mark = target.find('?');
  path = DecodePercent(target.substr(0, mark), false);
  query = mark == std::string_view::npos ? "" : std::string(target.substr(mark + 1));
}

std::shared_ptr<SentFile> OpenForSending(const std::string& path) {
  std::error_code unknown;
  // An empty path or anything but a regular file gives nullptr before any open, and the error_code
  // keeps is_regular_file from throwing.
  if (path.empty() || !std::filesystem::is_regular_file(path, unknown)) return nullptr;
  auto sent = std::make_shared<SentFile>();
  boost::beast::error_code error;
  sent->file.open(path.c_str(), boost::beast::file_mode::read, error);
  if (!error) sent->size = sent->file.size(error);
  return error ? nullptr : sent;
}

}  // namespace zorvat::server::http
