// The request log's file: private to the server's user when the server makes it, whatever
// the umask (it tells who called from where and when); left as it is when it exists.
#include "server/app/request_log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>

#include "tests/server/file_modes.h"
#include "tests/support/temp_folder.h"

namespace zorvat::server {
namespace {

using test::ModeOf;
using test::TemporaryFolder;
using test::Umask;

std::string TextOf(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
}

TEST(RequestLogFile, ANewLogIsPrivateWhateverTheUmask) {
  for (const mode_t mask : test::kUmasks) {
    TemporaryFolder folder;
    const auto path = folder.path() / "istekler.log";
    const Umask umask(mask);
    RequestLog log(path.string());
    log.Write({"127.0.0.1", "AHMET", "SepetVer2", 200});
    EXPECT_EQ(ModeOf(path), 0600u) << "umask " << std::oct << mask;
    EXPECT_NE(TextOf(path).find(" 127.0.0.1 AHMET SepetVer2 200 "), std::string::npos) << "umask " << std::oct << mask;
  }
}

// A log the dealer keeps (rotated, shared with his log reader's group) is appended to as it is.
TEST(RequestLogFile, AnExistingLogKeepsItsModeAndItsLines) {
  TemporaryFolder folder;
  const auto path = folder.Write("istekler.log", "önceki satır\n");
  using enum std::filesystem::perms;
  std::filesystem::permissions(path, owner_read | owner_write | group_read);
  {
    RequestLog log(path.string());
    log.Write({"127.0.0.1", "", "EchoString", 200});
  }
  EXPECT_EQ(ModeOf(path), 0640u);
  const std::string text = TextOf(path);
  EXPECT_TRUE(text.starts_with("önceki satır\n")) << text;
  EXPECT_NE(text.find(" 127.0.0.1 - EchoString 200 "), std::string::npos) << text;
}

// A login's line ends with how it ended, so `grep giriş=` finds every attempt and why it
// was or was not checked.
TEST(RequestLogFile, ALoginsLineEndsWithHowItEnded) {
  const std::pair<LoginOutcome, const char*> endings[] = {
      {LoginOutcome::Opened, " giriş=açıldı"},
      {LoginOutcome::Refused, " giriş=reddedildi"},
      {LoginOutcome::Throttled, " giriş=engellendi"},
      {LoginOutcome::Busy, " giriş=meşgul"},
  };
  for (const auto& [outcome, mark] : endings) {
    TemporaryFolder folder;
    const auto path = folder.path() / "istekler.log";
    RequestLog(path.string()).Write({"10.0.0.1", "AHMET", "BuyukGetir", 500, {}, outcome});
    EXPECT_TRUE(TextOf(path).ends_with(std::string(" ms") + mark + "\n")) << TextOf(path);
  }
}

}  // namespace
}  // namespace zorvat::server
