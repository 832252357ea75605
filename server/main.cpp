// zorvatoto-server: the reference application server and the dealer's web server.
#include <algorithm>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

#include "server/app/application_server.h"
#include "server/app/web_server.h"
#include "server/demo/seed.h"
#include "server/methods/methods.h"
#include "server/store/schema.h"

namespace {

using namespace zorvat::server;

// Exit codes.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kBadOptions = 2;

constexpr const char* kHelp = R"(Kullanım: zorvatoto-server [seçenekler]

Zorvat Oto B2B başvuru uygulama sunucusu ve bayi web sunucusu.

  --database YOL          veritabanı dosyası (varsayılan: zorvatoto.db)
  --bind ADRES            dinlenecek adres (varsayılan: 127.0.0.1)
  --port N                uygulama sunucusu portu (varsayılan: 9090)
  --web-port N            web sunucusu portu (varsayılan: 8080)
  --setup-program YOL     /exe/ZorvatOtoSetup.exe adresinde sunulacak kurulum dosyası
  --tls-cert DOSYA        iki sunucuyu da TLS (https) ile sunar: PEM sertifika dosyası
                          (ara sertifikalar ardından); --tls-key ile birlikte verilir
  --tls-key DOSYA         sertifikanın PEM biçiminde, parolasız özel anahtarı
  --connections-per-address N
                          bir adresten her sunucuya aynı anda açık bağlantı sınırı
                          (varsayılan: 32; bir adresin arkasında çok bilgisayarı olan
                          bayiler için artırılır)
  --connections N         uygulama sunucusuna aynı anda açık bağlantı sınırı (varsayılan:
                          10000; sistemin dosya tanımlayıcısı sınırını aşamaz)
  --seed-demo [N]         veritabanını N stok kartlı tanıtım verisiyle yeniden kurar ve çıkar
                          (varsayılan N: 3000)
  --register KIMLIK KULLANICI
                          bilgisayar kimliğini kullanıcı adına kaydeder ve çıkar
  --set-password KULLANICI
                          kullanıcının şifresini değiştirir (açık oturumlarını kapatır) ve çıkar;
                          yeni şifreyi standart girdiden okur, uçbirimde göstermeden iki kez sorar
  --apply-password-request N
                          posta tablosundaki N numaralı şifre değiştirme isteğini uygular
                          (isteyen kullanıcının şifresi olur, açık oturumları kapanır) ve çıkar
  --client-version N      sunucunun önerdiği istemci sürümünü ayarlar ve çıkar
  --log YOL               istek günlüğü dosyası (varsayılan: standart hata)
  --help                  bu metni gösterir

Çıkış kodları: 0 başarılı, 1 çalışma hatası, 2 hatalı seçenek.
)";

struct Options {
  Settings settings;
  std::optional<int> seedCount;
  std::optional<std::pair<std::string, std::string>> registration;
  std::optional<std::string> newPasswordUser;
  std::optional<int> passwordRequest;
  std::optional<int> clientVersion;
  bool help = false;
};

class BadOption : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

int Number(const std::string& option, const std::string& text, int low, int high) {
  int value = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || value < low || value > high) {
    throw BadOption(option + " için " + std::to_string(low) + " ile " + std::to_string(high) +
                    " arasında bir sayı gerekir: '" + text + "'");
  }
  return value;
}

Options Parse(const std::vector<std::string>& args) {
  Options options;
  options.settings.databasePath = "zorvatoto.db";
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw BadOption(option + " bir değer bekliyor");
      return args[++i];
    };
    if (option == "--help" || option == "-h") {
      options.help = true;
    } else if (option == "--database") {
      options.settings.databasePath = value();
    } else if (option == "--bind") {
      options.settings.bindAddress = value();
    } else if (option == "--port") {
      options.settings.applicationPort = Number(option, value(), 1, 65535);
    } else if (option == "--web-port") {
      options.settings.webPort = Number(option, value(), 1, 65535);
    } else if (option == "--setup-program") {
      options.settings.setupProgram = value();
    } else if (option == "--tls-cert") {
      options.settings.tls.certificate = value();
    } else if (option == "--tls-key") {
      options.settings.tls.key = value();
    } else if (option == "--connections-per-address") {
      options.settings.limits.connectionsPerAddress = Number(option, value(), 1, 100000);
    } else if (option == "--connections") {
      options.settings.limits.connections = Number(option, value(), 1, 1000000);
    } else if (option == "--seed-demo") {
      const bool counted = i + 1 < args.size() && !args[i + 1].starts_with("--");
      options.seedCount = counted ? Number(option, value(), 1, 1000000) : kDefaultDemoStockCount;
    } else if (option == "--register") {
      const std::string id = value();
      options.registration = std::make_pair(id, value());
    } else if (option == "--set-password") {
      options.newPasswordUser = value();
      // The old form's password is not repeated in the message: it is a secret.
      if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
        throw BadOption(
            "--set-password şifreyi komut satırından almaz (orada işlem listesinde herkes görür); "
            "şifreyi standart girdiden verin");
      }
    } else if (option == "--apply-password-request") {
      options.passwordRequest = Number(option, value(), 1, INT_MAX);
    } else if (option == "--log") {
      options.settings.requestLogPath = value();
    } else if (option == "--client-version") {
      options.clientVersion = Number(option, value(), 1, 1000000);
    } else {
      throw BadOption("Bilinmeyen seçenek: " + option + " (--help ile seçenekleri görün)");
    }
  }
  const http::TlsFiles& tls = options.settings.tls;
  if (tls.certificate.empty() != tls.key.empty()) throw BadOption("--tls-cert ile --tls-key birlikte verilmelidir");
  return options;
}

// Standard input's echo switched off while the object lives. Ctrl-C at the prompt ends the
// program with the terminal as it was, not left without echo.
class EchoOff {
 public:
#ifdef _WIN32
  EchoOff() : input_(::GetStdHandle(STD_INPUT_HANDLE)) {
    ::GetConsoleMode(input_, &on_);
    ::SetConsoleMode(input_, on_ & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
  }
  ~EchoOff() { ::SetConsoleMode(input_, on_); }
#else
  EchoOff() {
    ::tcgetattr(STDIN_FILENO, &on_);
    struct sigaction restore {};
    restore.sa_handler = RestoreAndEnd;
    ::sigaction(SIGINT, &restore, &interrupted_);
    termios off = on_;
    off.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &off);
  }
  ~EchoOff() {
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &on_);
    ::sigaction(SIGINT, &interrupted_, nullptr);
  }
#endif
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
#ifdef _WIN32
  HANDLE input_;
  DWORD on_ = 0;
#else
  static void RestoreAndEnd(int signal) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &on_);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
  }

  // The terminal as it was, for the signal handler too.
  inline static termios on_{};
  struct sigaction interrupted_ {};
#endif
};

bool InputIsATerminal() {
#ifdef _WIN32
  return ::_isatty(::_fileno(stdin)) != 0;
#else
  return ::isatty(STDIN_FILENO) != 0;
#endif
}

// One line of standard input without its line end.
std::string InputLine() {
  std::string line;
  std::getline(std::cin, line);
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

// One line typed at the terminal after the prompt, not shown. The echo goes off before the
// prompt shows, so nothing typed at the prompt is ever shown.
std::string Unseen(const char* prompt) {
  const EchoOff echoOff;
  std::cerr << prompt << std::flush;
  std::string line = InputLine();
  std::cerr << "\n";
  return line;
}

// The new password of --set-password, never from the command line, where every local user
// reads it in the process list: from the terminal, asked twice without being shown, or else
// the first line of standard input (a script's pipe or file).
std::string ReadNewPassword() {
  if (!InputIsATerminal()) return InputLine();
  std::string password = Unseen("Yeni şifre: ");
  if (Unseen("Yeni şifre (tekrar): ") != password) throw std::runtime_error("Şifreler aynı değil");
  return password;
}

// The command-line changes to the database; true when one was asked for.
bool ApplyCommands(const Options& options) {
  if (!options.seedCount && !options.registration && !options.newPasswordUser && !options.passwordRequest &&
      !options.clientVersion) {
    return false;
  }
  Database db(options.settings.databasePath, /*create=*/true);
  CreateSchema(db);
  if (options.seedCount) {
    SeedDemo(db, *options.seedCount);
    std::cout << "Tanıtım verisi yazıldı: " << *options.seedCount << " stok kartı\n";
  }
  if (options.registration) {
    RegisterComputer(db, options.registration->first, options.registration->second);
    std::cout << "Bilgisayar kaydedildi: " << options.registration->first << " -> " << options.registration->second
              << "\n";
  }
  if (options.newPasswordUser) {
    SetPassword(db, *options.newPasswordUser, ReadNewPassword());
    std::cout << "Şifre değiştirildi: " << *options.newPasswordUser << "\n";
  }
  if (options.passwordRequest) {
    const std::string user = ApplyPasswordRequest(db, *options.passwordRequest);
    std::cout << "Şifre değiştirildi: " << user << " (istek " << *options.passwordRequest << ")\n";
  }
  if (options.clientVersion) {
    SetClientVersion(db, *options.clientVersion);
    std::cout << "İstemci sürümü: " << *options.clientVersion << "\n";
  }
  return true;
}

// A server whose socket accepts no more connections has stopped serving for good. The
// program then ends at once with kFailed, the other server with it, so that whatever runs
// it (a service manager, the dealer's start script) sees the failure and can start it
// again, rather than a program that looks alive and serves half or nothing. It ends without
// unwinding, as the other server's thread still serves: every change a call was told of is
// committed, as after a kill.
[[noreturn]] void EndServing(const char* server) {
  std::cerr << "zorvatoto-server: " << server << " bağlantı kabul edemiyor; sunucu duruyor" << std::endl;
  std::cout.flush();
  std::_Exit(kFailed);
}

// Both servers' connections together stay within the process's descriptors, so accepting
// never takes those the database and the logs need. A web connection may hold two (its
// socket and the setup program it sends), an application one only its socket; the web
// server gets at most an eighth of them, the application server the rest.
void KeepConnectionsWithinDescriptors(Settings& settings) {
  const std::size_t descriptors = http::DescriptorsForConnections();
  settings.webConnections = std::min(settings.webConnections, descriptors / 16);
  settings.limits.connections = std::min(settings.limits.connections, descriptors - 2 * settings.webConnections);
}

int Serve(Settings settings) {
  KeepConnectionsWithinDescriptors(settings);
  {
    Database db(settings.databasePath, /*create=*/true);
    CreateSchema(db);
  }
  const MethodRegistry methods = AllMethods();
  ApplicationServer application(settings, methods);
  WebServer web(settings);
  if (application.Bind(settings.bindAddress, settings.applicationPort) < 0) {
    std::cerr << "Uygulama portu açılamadı: " << settings.bindAddress << ":" << settings.applicationPort << "\n";
    return kFailed;
  }
  if (web.Bind(settings.bindAddress, settings.webPort) < 0) {
    std::cerr << "Web portu açılamadı: " << settings.bindAddress << ":" << settings.webPort << "\n";
    return kFailed;
  }
  const std::string scheme = settings.tls.Given() ? "https://" : "http://";
  std::cout << "Uygulama sunucusu " << scheme << settings.bindAddress << ":" << settings.applicationPort
            << ", web sunucusu " << scheme << settings.bindAddress << ":" << settings.webPort << " dinleniyor"
            << std::endl;
  std::thread webThread([&web] {
    if (!web.Listen()) EndServing("Web sunucusu");
  });
  if (!application.Listen()) EndServing("Uygulama sunucusu");
  web.Stop();
  webThread.join();
  return kOk;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::cout << kHelp;
      return kOk;
    }
    if (ApplyCommands(options)) return kOk;
    return Serve(options.settings);
  } catch (const BadOption& error) {
    std::cerr << "zorvatoto-server: " << error.what() << "\n";
    return kBadOptions;
  } catch (const std::exception& error) {
    std::cerr << "zorvatoto-server: " << error.what() << "\n";
    return kFailed;
  }
}
