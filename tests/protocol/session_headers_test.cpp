// The session's headers: what one side writes the other reads back, and anything else
// gives nothing.
#include "protocol/session_headers.h"

#include <gtest/gtest.h>

namespace zorvat {
namespace {

TEST(SessionHeaders, BasicCredentialsReadBackWhatWasWritten) {
  // A password may hold a colon; the name ends at the first one. Turkish letters are UTF-8.
  const auto read = BasicCredentials(BasicAuthorization("ŞÜKRÜ", "a:b:1234"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->first, "ŞÜKRÜ");
  EXPECT_EQ(read->second, "a:b:1234");
  for (const char* other : {"", "Bearer abc", "Basic ", "Basic !!!!", "Basic QUhNRVQ="}) {
    EXPECT_FALSE(BasicCredentials(other)) << other;  // the last is "AHMET", without a colon
  }
}

TEST(SessionHeaders, TheTokenTheLoginSetsIsTheOneTheCallsSend) {
  const std::string setCookie = SessionSetCookie("abc123", true);
  EXPECT_EQ(setCookie, "oturum=abc123; Path=/; HttpOnly; SameSite=Strict; Secure");
  EXPECT_EQ(SessionSetCookie("abc123", false), "oturum=abc123; Path=/; HttpOnly; SameSite=Strict");
  EXPECT_EQ(SessionTokenSet(setCookie), "abc123");
  EXPECT_EQ(SessionTokenSet("baska=1; Path=/"), "");
  EXPECT_EQ(SessionTokenSent(SessionCookieHeader("abc123")), "abc123");
  EXPECT_EQ(SessionTokenSent("dil=tr; oturum=abc123; tema=koyu"), "abc123");
  EXPECT_EQ(SessionTokenSent("oturumlar=1; dil=tr"), "") << "another cookie whose name begins the same";
  EXPECT_EQ(SessionTokenSent(""), "");
}

}  // namespace
}  // namespace zorvat
