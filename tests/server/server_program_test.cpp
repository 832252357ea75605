// The server program as the dealer runs it: how it ends when a server can accept no more
// connections.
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
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/support/stub_server.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zorvat::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The server program with the given options, its standard input a pipe the test writes to,
// its standard output and error one pipe the test reads. Killed if still running at the end.
class RunningProgram {
 public:
  explicit RunningProgram(std::vector<std::string> words) {
    words.insert(words.begin(), TestPaths::Get().ServerProgram().string());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::array<int, 2> input{};
    std::array<int, 2> output{};
    if (::pipe2(input.data(), O_CLOEXEC) != 0 || ::pipe2(output.data(), O_CLOEXEC) != 0) {
      throw std::runtime_error("boru açılamadı");
    }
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

  // Writes the text to the program's standard input and closes it.
  void Type(std::string_view text) {
    while (!text.empty()) {
      const ssize_t written = ::write(input_, text.data(), text.size());
      if (written <= 0) break;
      text.remove_prefix(static_cast<std::size_t>(written));
    }
    CloseInput();
  }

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
    CloseInput();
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

}  // namespace
}  // namespace zorvat::test
