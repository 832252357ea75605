/*
 * Tests the platform folder helpers: the ordered list of browser executable candidates, and
 * picking the first one that exists through an injected existence check. It also covers the
 * documents folder found from a user-dirs file under a temporary home, creation of the settings
 * folder, and reading the home and config root from the environment. UserFoldersTest gives each
 * test its own temporary home with a .config subfolder. EnvironmentVariable swaps a process
 * variable for one scope and restores it afterwards.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace zorvat {
namespace {

namespace fs = std::filesystem;

// Turns paths into strings so that a failed comparison prints readable text.
std::vector<std::string> Texts(const std::vector<fs::path>& paths) {
  std::vector<std::string> result;
  for (const auto& path : paths) result.push_back(path.string());
  return result;
}

// The user name appears only in the fifth, per-user candidate, and the order of the list is the
// order in which the search tries them.
TEST(ChromeCandidates, WindowsFivePathsInOrderForTheUser) {
  EXPECT_EQ(Texts(ChromeCandidates(System::Windows, "ŞÜKRÜ")),
            (std::vector<std::string>{
                R"(C:\Program Files (x86)\Google\Chrome\Application\chrome.exe)",
                R"(C:\Program Files (x86)\Google\Application\chrome.exe)",
                R"(C:\Program Files\Google\Chrome\Application\chrome.exe)",
                R"(C:\Program Files\Google\Chrome\chrome.exe)",
                R"(C:\Users\ŞÜKRÜ\AppData\Local\Google\Chrome\Application\chrome.exe)",
            }));
}

TEST(ChromeYoluBul, GivesTheFirstExistingCandidate) {
  // Uses this system's list with an empty user name; at least three entries are needed because
  // indexes 1 and 2 are used below.
  const auto candidates = ChromeCandidates(kThisSystem, "");
  ASSERT_GE(candidates.size(), 3u);
  // `only` builds an existence check that answers true just for the listed paths, so the search
  // never touches the disk. With candidates 2 and 1 present, candidate 1 is returned because it
  // comes earlier in the list; with none present, the result is an empty path.
  auto only = [](std::vector<fs::path> var) {
    return [var](const fs::path& path) { return std::find(var.begin(), var.end(), path) != var.end(); };
  };
  EXPECT_EQ(ChromeYoluBul(only({candidates.back()})), candidates.back());
  EXPECT_EQ(ChromeYoluBul(only({candidates[2], candidates[1]})), candidates[1]);
  EXPECT_EQ(ChromeYoluBul(only({})), fs::path());
}

class UserFoldersTest : public testing::Test {
 protected:
  // The settings root is home/.config, the same folder that UserDirs writes its file into.
  UserFolders Folders() const { return {home.path(), home.path() / ".config"}; }
  // A comment line and an unrelated desktop key come before the tested line, so the parser has to
  // skip both.
  void UserDirs(std::string_view line) {
    home.Write(".config/user-dirs.dirs",
               "# xdg-user-dirs\nXDG_DESKTOP_DIR=\"$HOME/Masaüstü\"\n" + std::string(line) + "\n");
  }

  test::TemporaryFolder home;
};

// Belgeler and Documents both exist; the XDG entry wins over the Documents fallback.
TEST_F(UserFoldersTest, XdgDocumentsFolder) {
  const auto documents = home.Folder("Belgeler");
  home.Folder("Documents");
  UserDirs("XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"");
  EXPECT_EQ(BelgelerKlasoru(Folders()), documents);
}

// An absolute path in the entry is taken as it is rather than joined to home.
TEST_F(UserFoldersTest, XdgAbsolutePath) {
  test::TemporaryFolder other;
  UserDirs("XDG_DOCUMENTS_DIR=\"" + other.path().string() + "\"");
  EXPECT_EQ(BelgelerKlasoru(Folders()), other.path());
}

// The XDG entry names a folder that does not exist, so the result falls back to home/Documents.
TEST_F(UserFoldersTest, WithoutAnXdgFolderDocuments) {
  const auto documents = home.Folder("Documents");
  UserDirs("XDG_DOCUMENTS_DIR=\"$HOME/Silinmis\"");
  EXPECT_EQ(BelgelerKlasoru(Folders()), documents);
}

TEST_F(UserFoldersTest, WithoutXdgAndDocumentsEmpty) {
  // "$HOME/" resolves to home itself, which is not accepted; with no Documents folder either, the
  // result is empty, and so it is for a default UserFolders with empty paths.
  UserDirs("XDG_DOCUMENTS_DIR=\"$HOME/\"");
  EXPECT_EQ(BelgelerKlasoru(Folders()), fs::path());
  EXPECT_EQ(BelgelerKlasoru(UserFolders{}), fs::path());
}

TEST_F(UserFoldersTest, TheSettingsFolderIsCreatedWithMissingParents) {
  // .config does not exist yet here, so the missing parents are created along with the zorvatoto
  // folder; an empty settings root gives an empty path.
  const auto folder = AyarKlasoru(Folders());
  EXPECT_EQ(folder, home.path() / ".config" / "zorvatoto");
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(AyarKlasoru(UserFolders{}), fs::path());
}

// Changes the process environment for one test and puts it back.
class EnvironmentVariable {
 public:
  // A null value unsets the variable; the earlier value is kept only if one was set.
  EnvironmentVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // Restores the earlier value, or unsets the variable if there was none before.
  ~EnvironmentVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(UserFoldersTest, ReadFromTheEnvironment) {
  EnvironmentVariable homeVariable("HOME", home.path().c_str());
  {
    // A relative XDG_CONFIG_HOME is ignored and the root falls back to HOME/.config.
    EnvironmentVariable xdg("XDG_CONFIG_HOME", "goreli/yol");  // only an absolute path counts
    EXPECT_EQ(EnvironmentFolders().settingsRoot, home.path() / ".config");
  }
  // An absolute XDG_CONFIG_HOME is taken verbatim as the settings root.
  EnvironmentVariable xdg("XDG_CONFIG_HOME", "/etc/baska");
  EXPECT_EQ(EnvironmentFolders().home, home.path());
  EXPECT_EQ(EnvironmentFolders().settingsRoot, fs::path("/etc/baska"));
}

}  // namespace
}  // namespace zorvat
