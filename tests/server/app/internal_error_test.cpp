// The operator's log of a failure: one line per failure, whatever the cause's text holds.
#include "server/app/internal_error.h"

#include <gtest/gtest.h>
#include <string>

namespace zorvat::server {
namespace {

// Each case checks that the where and the cause come out on one line, with the server's prefix in
// front. A newline, a CR LF pair, a tab and a DEL byte each become one space. So a where that
// holds "\r\nzorvatoto-server: sahte" cannot start a second line that looks like the server's own.
TEST(InternalErrorLog, EveryFailureIsOneLineWithWhereAndCause) {
  struct Case {
    const char* where;
    const char* cause;
    const char* line;
  };
  const Case cases[] = {
      {"SiparisKaydet", "Sorgu çalıştırılamadı: database is locked",
       "zorvatoto-server: SiparisKaydet: Sorgu çalıştırılamadı: database is locked\n"},
      {"web /formmailgonder.aspx", "disk I/O error\nSELECT 1",
       "zorvatoto-server: web /formmailgonder.aspx: disk I/O error SELECT 1\n"},
      {"Echo\r\nzorvatoto-server: sahte", "x\ty\x7f", "zorvatoto-server: Echo  zorvatoto-server: sahte: x y \n"},
  };
  for (const Case& c : cases) {
    // Capture starts before the call, so the comparison covers the whole written text, including
    // the prefix and the final newline.
    testing::internal::CaptureStderr();
    LogInternalError(c.where, c.cause);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
  }
}

}  // namespace
}  // namespace zorvat::server
