/*
 * Builds and parses the session's header values. The Basic name and password are joined and base64
 * encoded one way, and decoded and split the other. The session token is read either from a
 * Set-Cookie value, which must begin with "oturum=", or from any cookie in a Cookie list.
 */
#include "protocol/session_headers.h"

#include <cstdint>
#include <span>

#include "protocol/base64.h"

namespace zorvat {

namespace {

constexpr std::string_view kBasic = "Basic ";
constexpr std::string_view kCookie = "oturum=";

}  // namespace

std::string BasicAuthorization(std::string_view name, std::string_view password) {
  const std::string pair = std::string(name) + ":" + std::string(password);
  return std::string(kBasic) +
         Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(pair.data()), pair.size()));
}

std::optional<std::pair<std::string, std::string>> BasicCredentials(std::string_view header) {
  if (!header.starts_with(kBasic)) return std::nullopt;
  const auto decoded = Base64Decode(header.substr(kBasic.size()));
  if (!decoded) return std::nullopt;
  const std::string text(decoded->begin(), decoded->end());
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  // Splits at the first colon, so the password may contain colons: "user:a:b" gives ("user",
  // "a:b"). A decoded pair without any colon gives none.
  return std::make_pair(text.substr(0, colon), text.substr(colon + 1));
}

std::string SessionSetCookie(std::string_view token, bool tls) {
  return SessionCookieHeader(token) + "; Path=/; HttpOnly; SameSite=Strict" + (tls ? "; Secure" : "");
}

std::string SessionTokenSet(std::string_view setCookie) {
  if (!setCookie.starts_with(kCookie)) return {};
  setCookie.remove_prefix(kCookie.size());
  // The token runs to the first attribute separator, or to the end of the value when there is
  // none.
  return std::string(setCookie.substr(0, setCookie.find(';')));
}

std::string SessionCookieHeader(std::string_view token) { return std::string(kCookie) + std::string(token); }

std::string SessionTokenSent(std::string_view cookies) {
  while (!cookies.empty()) {
    const std::size_t end = cookies.find(';');
    std::string_view cookie = cookies.substr(0, end);
    while (cookie.starts_with(' ')) cookie.remove_prefix(1);
    if (cookie.starts_with(kCookie)) return std::string(cookie.substr(kCookie.size()));
    if (end == std::string_view::npos) break;
    cookies.remove_prefix(end + 1);
  }
  return {};
}

}  // namespace zorvat
