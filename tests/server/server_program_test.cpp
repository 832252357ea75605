// The server program as the dealer runs it: how it ends when a server can accept no more
// connections, and how its commands take a password.
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <stdlib.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "server/core/passwords.h"
#include "server/store/database.h"
#include "tests/server/server_fixture.h"
#include "tests/support/stub_server.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zorvat::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What the program's standard input is.
enum class Input { Pipe, Terminal };

// Both ends of a new pseudo-terminal: the test's, and the program's.
std::array<int, 2> OpenTerminal() {
  const int ours = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (ours < 0 || ::grantpt(ours) != 0 || ::unlockpt(ours) != 0) throw std::runtime_error("uçbirim açılamadı");
  const int its = ::open(::ptsname(ours), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (its < 0) throw std::runtime_error("uçbirim açılamadı");
  return {its, ours};
}

std::array<int, 2> OpenPipe() {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("boru açılamadı");
  return ends;
}

// The server program with the given options, its standard input a pipe or a terminal the
// test types into, its standard output and error one pipe the test reads. Killed if still
// running at the end.
class RunningProgram {
 public:
  explicit RunningProgram(std::vector<std::string> words, Input kind = Input::Pipe) : kind_(kind) {
    words.insert(words.begin(), TestPaths::Get().ServerProgram().string());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::array<int, 2> input = kind == Input::Terminal ? OpenTerminal() : OpenPipe();
    const std::array<int, 2> output = OpenPipe();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(input[0], STDIN_FILENO);
      ::dup2(output[1], STDOUT_FILENO);
      ::dup2(output[1], STDERR_FILENO);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    input_ = input[1];
    output_ = output[0];
  }

  ~RunningProgram() {
    if (!exitCode_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    CloseInput();
    ::close(output_);
  }

  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  pid_t Pid() const { return pid_; }
  const std::string& Output() const { return text_; }

  // Writes the text to the program's standard input; a pipe is then closed.
  void Type(std::string_view text) {
    while (!text.empty()) {
      const ssize_t written = ::write(input_, text.data(), text.size());
      if (written <= 0) break;
      text.remove_prefix(static_cast<std::size_t>(written));
    }
    if (kind_ == Input::Pipe) CloseInput();
  }

  // What the terminal showed of what was typed (its echo), so far.
  std::string TerminalEcho() {
    std::string echo;
    pollfd entry{input_, POLLIN, 0};
    std::array<char, 4096> chunk{};
    while (::poll(&entry, 1, 0) > 0) {
      const ssize_t got = ::read(input_, chunk.data(), chunk.size());
      if (got <= 0) break;
      echo.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return echo;
  }

  // Whether the terminal shows what is typed; read on the test's end, which shares its settings.
  bool TerminalEchoes() const {
    termios settings{};
    ::tcgetattr(input_, &settings);
    return (settings.c_lflag & ECHO) != 0;
  }

  // Ctrl-C, as the terminal sends it to the program.
  void Interrupt() const { ::kill(pid_, SIGINT); }

  // Reads what the program writes until the text shows, it ends, or the time is up.
  bool Shows(std::string_view text, Clock::duration limit) {
    const auto until = Clock::now() + limit;
    while (text_.find(text) == std::string::npos) {
      if (!ReadUntil(until)) return text_.find(text) != std::string::npos;
    }
    return true;
  }

  // The exit code once the program has ended, or none when it has not within the limit.
  std::optional<int> ExitCode(Clock::duration limit) {
    if (kind_ == Input::Pipe) CloseInput();
    const auto until = Clock::now() + limit;
    while (ReadUntil(until)) {
    }
    int status = 0;
    for (; !exitCode_ && Clock::now() < until; std::this_thread::sleep_for(10ms)) {
      if (::waitpid(pid_, &status, WNOHANG) == pid_) exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return exitCode_;
  }

 private:
  // One read of the output; false once it has ended (the program closed it) or the time is up.
  bool ReadUntil(Clock::time_point until) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return false;
    pollfd entry{output_, POLLIN, 0};
    if (::poll(&entry, 1, static_cast<int>(left)) <= 0) return false;
    std::array<char, 4096> chunk{};
    const ssize_t got = ::read(output_, chunk.data(), chunk.size());
    if (got <= 0) return false;
    text_.append(chunk.data(), static_cast<std::size_t>(got));
    return true;
  }

  void CloseInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }

  Input kind_;
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string text_;
  std::optional<int> exitCode_;
};

// A descriptor in this process of the program's socket listening on the port (pidfd_getfd):
// what the test does to it, it does to the program's own. -1 when there is none, with errno
// EPERM or ENOSYS when the system does not let a parent take its child's descriptors.
int ListeningSocketOf(pid_t pid, int port) {
  const int process = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (process < 0) return -1;
  int found = -1;
  int refusal = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
    const int mine =
        static_cast<int>(::syscall(SYS_pidfd_getfd, process, std::stoi(entry.path().filename().string()), 0));
    if (mine < 0) {
      refusal = errno;
      continue;
    }
    int listening = 0;
    socklen_t size = sizeof listening;
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (::getsockopt(mine, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening != 0 &&
        ::getsockname(mine, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET &&
        ntohs(address.sin_port) == port) {
      found = mine;
      break;
    }
    ::close(mine);
  }
  ::close(process);
  errno = found < 0 ? refusal : 0;
  return found;
}

// A server whose socket accepts no more connections (here the test shuts the listening
// socket down under it, and accept fails as it would for a socket gone bad) has stopped
// serving for good: the program ends with exit code 1 and says which server, whichever of the
// two it is, rather than serving half or looking alive.
TEST(ServerProgram, AServerWhoseSocketAcceptsNoMoreEndsTheProgramWithCode1) {
  struct Case {
    const char* server;
    bool application;
  };
  for (const Case& c : {Case{"Uygulama sunucusu", true}, Case{"Web sunucusu", false}}) {
    SCOPED_TRACE(c.server);
    TemporaryFolder folder;
    const int applicationPort = FreePort();
    const int webPort = FreePort();
    RunningProgram program({"--database", (folder.path() / "sunucu.db").string(), "--port",
                            std::to_string(applicationPort), "--web-port", std::to_string(webPort)});
    ASSERT_TRUE(program.Shows("dinleniyor", 60s)) << program.Output();
    const int listening = ListeningSocketOf(program.Pid(), c.application ? applicationPort : webPort);
    if (listening < 0 && (errno == EPERM || errno == ENOSYS)) GTEST_SKIP() << "pidfd_getfd izin verilmiyor";
    ASSERT_GE(listening, 0) << "dinleyen soket bulunamadı";
    ::shutdown(listening, SHUT_RDWR);
    ::close(listening);
    EXPECT_EQ(program.ExitCode(30s), std::optional<int>(1)) << program.Output();
    EXPECT_NE(program.Output().find(std::string(c.server) + " bağlantı kabul edemiyor"), std::string::npos)
        << program.Output();
  }
}

// A copy of the demonstration database (every password 1234) in the folder.
std::string DemonstrationDatabase(const TemporaryFolder& folder) {
  const auto database = folder.path() / "bayi.db";
  std::filesystem::copy_file(DemoDatabase(300), database);
  return database.string();
}

// The stored form of AHMET's password.
std::string AhmetsPassword(const std::string& database) {
  server::Database db(database);
  server::Statement& query = db.Prepare("SELECT sifre FROM kullanici WHERE adi = 'AHMET'");
  std::string stored = query.Step() ? std::string(query.Text(0)) : "";
  query.Reset();
  return stored;
}

struct Command {
  const char* what;
  std::vector<std::string> options;  // after --database
  std::string input;                 // standard input
  int exitCode;
  std::string says;            // part of what the program writes
  const char* ahmetsPassword;  // afterwards
};

// Runs the command on the database and checks how it ends and AHMET's password afterwards.
// The new password in the commands is never shown.
void Check(const Command& command, const std::string& database) {
  SCOPED_TRACE(command.what);
  std::vector<std::string> options{"--database", database};
  options.insert(options.end(), command.options.begin(), command.options.end());
  RunningProgram program(options);
  program.Type(command.input);
  EXPECT_EQ(program.ExitCode(60s), std::optional<int>(command.exitCode)) << program.Output();
  EXPECT_NE(program.Output().find(command.says), std::string::npos) << program.Output();
  EXPECT_EQ(program.Output().find("YENI5678"), std::string::npos) << program.Output();
  EXPECT_TRUE(server::PasswordMatches(command.ahmetsPassword, AhmetsPassword(database)));
}

// --set-password takes the new password from the first line of standard input (a terminal
// asks twice without showing it), never from the command line, where every user of the
// machine reads it in the process list: the old form is refused without showing it.
TEST(ServerProgram, SetPasswordReadsThePasswordFromStandardInput) {
  const std::vector<std::string> setAhmets{"--set-password", "AHMET"};
  const Command commands[] = {
      {"a line", setAhmets, "YENI5678\n", 0, "Şifre değiştirildi: AHMET", "YENI5678"},
      {"a line ending in CR LF, then more", setAhmets, "YENI5678\r\nBASKA\n", 0, "Şifre değiştirildi: AHMET",
       "YENI5678"},
      {"a line without its end", setAhmets, "YENI5678", 0, "Şifre değiştirildi: AHMET", "YENI5678"},
      {"nothing", setAhmets, "", 1, "Şifre boş olamaz", "1234"},
      {"an empty line", setAhmets, "\nYENI5678\n", 1, "Şifre boş olamaz", "1234"},
      {"the password on the command line",
       {"--set-password", "AHMET", "YENI5678"},
       "",
       2,
       "şifreyi standart girdiden verin",
       "1234"},
      {"an unknown user", {"--set-password", "KIMSE"}, "YENI5678\n", 1, "Kullanıcı bulunamadı: KIMSE", "1234"},
  };
  for (const Command& command : commands) {
    TemporaryFolder folder;
    Check(command, DemonstrationDatabase(folder));
  }
}

// On a terminal --set-password asks twice and shows nothing of what is typed; two different
// answers change nothing.
TEST(ServerProgram, SetPasswordOnATerminalAsksTwiceWithoutShowingIt) {
  struct Typing {
    const char* what;
    const char* first;
    const char* second;
    int exitCode;
    const char* says;
    const char* ahmetsPassword;
  };
  const Typing typings[] = {
      {"the same twice", "YENI5678\n", "YENI5678\n", 0, "Şifre değiştirildi: AHMET", "YENI5678"},
      {"two different ones", "YENI5678\n", "YENI5679\n", 1, "Şifreler aynı değil", "1234"},
  };
  for (const Typing& typing : typings) {
    SCOPED_TRACE(typing.what);
    TemporaryFolder folder;
    const std::string database = DemonstrationDatabase(folder);
    RunningProgram program({"--database", database, "--set-password", "AHMET"}, Input::Terminal);
    ASSERT_TRUE(program.Shows("Yeni şifre: ", 60s)) << program.Output();
    program.Type(typing.first);
    ASSERT_TRUE(program.Shows("Yeni şifre (tekrar): ", 60s)) << program.Output();
    program.Type(typing.second);
    EXPECT_EQ(program.ExitCode(60s), std::optional<int>(typing.exitCode)) << program.Output();
    EXPECT_NE(program.Output().find(typing.says), std::string::npos) << program.Output();
    EXPECT_EQ(program.TerminalEcho().find("YENI"), std::string::npos) << "the terminal showed what was typed";
    EXPECT_EQ(program.Output().find("YENI"), std::string::npos) << program.Output();
    EXPECT_TRUE(server::PasswordMatches(typing.ahmetsPassword, AhmetsPassword(database)));
  }
}

// Ctrl-C at the prompt ends the program and leaves the terminal showing what is typed again.
TEST(ServerProgram, SetPasswordInterruptedAtThePromptLeavesTheTerminalAsItWas) {
  TemporaryFolder folder;
  const std::string database = DemonstrationDatabase(folder);
  RunningProgram program({"--database", database, "--set-password", "AHMET"}, Input::Terminal);
  ASSERT_TRUE(program.Shows("Yeni şifre: ", 60s)) << program.Output();
  EXPECT_FALSE(program.TerminalEchoes());
  program.Interrupt();
  EXPECT_EQ(program.ExitCode(60s), std::optional<int>(-1)) << "ended by the signal";
  EXPECT_TRUE(program.TerminalEchoes());
  EXPECT_TRUE(server::PasswordMatches("1234", AhmetsPassword(database)));
}

// --apply-password-request N gives the user who sent request N the password it asks for, as
// the request keeps it (hashed), once; a number with no request changes nothing.
TEST(ServerProgram, ApplyPasswordRequestGivesItsSenderThePasswordHeAskedFor) {
  TemporaryFolder folder;
  const std::string database = DemonstrationDatabase(folder);
  std::string request;
  {
    server::Database db(database);
    request = std::to_string(server::InsertedKey(
        db.Prepare("INSERT INTO posta(zaman, bilgisayar_id, baslik, firmaadi, adres1, adres2, ilce, sehir, telefon, "
                   "fax, vd, vn, yetkili, kullaniciadi, sifre, mail, kargoambar) VALUES(46357, 'DEMO-AHMET', "
                   "'Şifre Değiştirme İsteği', '', '', '', '', '', '', '', '', '', '', 'AHMET', ?1, '', '') "
                   "RETURNING sirano")
            .BindAll(server::HashPassword("YENI5678"))));
  }
  const Command commands[] = {
      {"not a number", {"--apply-password-request", "on iki"}, "", 2, "arasında bir sayı gerekir", "1234"},
      {"no such request",
       {"--apply-password-request", "99999"},
       "",
       1,
       "Şifre değiştirme isteği bulunamadı: 99999",
       "1234"},
      {"the request",
       {"--apply-password-request", request},
       "",
       0,
       "Şifre değiştirildi: AHMET (istek " + request + ")",
       "YENI5678"},
      {"the request again",
       {"--apply-password-request", request},
       "",
       1,
       "uygulanacak bir şifre taşımıyor",
       "YENI5678"},
  };
  for (const Command& command : commands) Check(command, database);
}

}  // namespace
}  // namespace zorvat::test
