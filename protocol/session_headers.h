// The session's headers as both sides write and read them: the login's HTTP Basic
// credentials, the session cookie "oturum" the login's answer sets, and the Cookie header
// every later call sends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zorvat {

// "Basic base64(<name>:<password>)", the name and password in UTF-8.
std::string BasicAuthorization(std::string_view name, std::string_view password);
// The name and password of such a header; none for another header.
std::optional<std::pair<std::string, std::string>> BasicCredentials(std::string_view header);

// "oturum=<token>; Path=/; HttpOnly; SameSite=Strict", with "; Secure" over TLS.
std::string SessionSetCookie(std::string_view token, bool tls);
// The token a Set-Cookie header sets; empty when it sets another cookie or none.
std::string SessionTokenSet(std::string_view setCookie);

// "oturum=<token>", the Cookie header of a call in the session.
std::string SessionCookieHeader(std::string_view token);
// The session's token among the cookies of a Cookie header; empty when it is not there.
std::string SessionTokenSent(std::string_view cookies);

}  // namespace zorvat
