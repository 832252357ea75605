// The user's folders as Windows reports them, and the browser finder on a machine with and
// without a browser.
// Windows wants its headers in this order.
// clang-format off
#include <windows.h>
#include <shlobj.h>
// clang-format on

#include "platform/folders.h"
#include "platform/machine_identity.h"
#include "tests/windows/checks.h"

namespace zorvat::windows_checks {

namespace fs = std::filesystem;

namespace {

void CheckKnownFolders() {
  struct FolderCase {
    const char* name;
    fs::path actual;
    int identity;
  };
  const FolderCase cases[] = {
      {"Documents folder is the system's", BelgelerKlasoru(), CSIDL_PERSONAL},
      {"local application data folder is the system's", LocalDataFolder(), CSIDL_LOCAL_APPDATA},
  };
  for (const FolderCase& folder : cases) {
    const fs::path expected = SystemFolder(folder.identity);
    std::error_code error;
    Check(folder.name, !expected.empty() && folder.actual == expected && fs::is_directory(folder.actual, error),
          "\"" + Utf8Text(folder.actual) + "\", the system says \"" + Utf8Text(expected) + "\"");
  }
}

// A browser file placed where an installation puts it; removed with its folders afterwards.
class PlacedBrowser {
 public:
  PlacedBrowser(fs::path top, const fs::path& below) : top_(std::move(top)), file_(top_ / below) {
    WriteBytes(file_, "MZ");
  }
  ~PlacedBrowser() {
    std::error_code error;
    fs::remove_all(top_, error);
  }
  PlacedBrowser(const PlacedBrowser&) = delete;
  PlacedBrowser& operator=(const PlacedBrowser&) = delete;
  const fs::path& file() const { return file_; }

 private:
  fs::path top_;
  fs::path file_;
};

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return !a.empty() && fs::equivalent(a, b, error);
}

void CheckBrowserFinder() {
  const auto candidates = ChromeCandidates(System::Windows, WindowsKullaniciAl());
  for (const fs::path& candidate : candidates) {
    if (FileExists(candidate)) {
      return Skip("browser finder", "a browser is installed here already: " + Utf8Text(candidate));
    }
  }
  Equal("browser finder: none installed", Utf8Text(ChromeYoluBul()), "");
  {
    // The per-user installation, found under "C:\Users\<user>", lies in the known folder.
    const PlacedBrowser own(LocalDataFolder() / "Google", R"(Chrome\Application\chrome.exe)");
    const fs::path found = ChromeYoluBul();
    Check("browser finder: the per-user copy", found == candidates.back() && SameFile(found, own.file()),
          "\"" + Utf8Text(found) + "\", placed \"" + Utf8Text(own.file()) + "\"");
    const PlacedBrowser shared(R"(C:\Program Files\Google)", R"(Chrome\Application\chrome.exe)");
    const fs::path first = ChromeYoluBul();
    Check("browser finder: the machine's copy comes first", first == candidates[2] && SameFile(first, shared.file()),
          "\"" + Utf8Text(first) + "\"");
  }
}

}  // namespace

void CheckFolders() {
  CheckKnownFolders();
  CheckBrowserFinder();
}

}  // namespace zorvat::windows_checks
