/*
 * Tests the INI-style settings file. WriteSettingsFile and ReadSettingsFile handle the [kullanici]
 * section with name, sifre and hatırla, while WriteSettings and ReadSetting handle any other
 * section. The reader accepts UTF-8 with a BOM or Windows-1254, and matches section and key names
 * regardless of case. The writer rewrites the file as UTF-8 and keeps foreign sections and keys.
 * It sets owner-only permissions and leaves no temporary file behind.
 */
#include "platform/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/temp_folder.h"

namespace zorvat {
namespace {

class SettingsFileTest : public testing::Test {
 protected:
  // Writes the content and returns the same path the `file` member holds.
  std::filesystem::path File(std::string_view content) { return folder.Write("ayar.ini", content); }
  std::string Content() const { return test::TemporaryFolder::Read(file); }

  test::TemporaryFolder folder;
  // Declared after `folder` so it is initialized once the folder exists.
  std::filesystem::path file = folder.path() / "ayar.ini";
};

// The exact layout: the section, then the name, sifre and hatırla as 1 or 0, with LF line ends.
TEST_F(SettingsFileTest, ANewFileIsExactlyThisForm) {
  ASSERT_TRUE(WriteSettingsFile({"AHMET", "GİZLİ", true}, file));
  EXPECT_EQ(Content(), "[kullanici]\nisim=AHMET\nsifre=GİZLİ\nhatırla=1\n");
}

// A missing file reads as nothing and is not created.
TEST_F(SettingsFileTest, NoFileReadsNothing) {
  EXPECT_FALSE(ReadSettingsFile(file).has_value());
  EXPECT_FALSE(std::filesystem::exists(file));
}

struct RoundTrip {
  const char* name;
  UserSetting setting;
  UserSetting expected;
};

class SettingsRoundTripTest : public SettingsFileTest, public testing::WithParamInterface<RoundTrip> {};

TEST_P(SettingsRoundTripTest, ReadsBackWhatWasWritten) {
  ASSERT_TRUE(WriteSettingsFile(GetParam().setting, file));
  const auto read = ReadSettingsFile(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->name, GetParam().expected.name);
  EXPECT_EQ(read->sifre, GetParam().expected.sifre);
  EXPECT_EQ(read->remember, GetParam().expected.remember);
}

// Values come back unchanged, including Turkish letters, '=', ';', edge spaces and quotes. Line
// breaks are dropped on write, so "AHMET\n[kullanici]\nisim=X" comes back as
// "AHMET[kullanici]isim=X" and cannot open a new section or key.
INSTANTIATE_TEST_SUITE_P(
    States, SettingsRoundTripTest,
    testing::Values(RoundTrip{"TurkceHarfler", {"ŞÜKRÜ ÇAĞLAR", "İĞÖ=1;ı", false}, {"ŞÜKRÜ ÇAĞLAR", "İĞÖ=1;ı", false}},
                    RoundTrip{"BosDegerler", {"", "", true}, {"", "", true}},
                    RoundTrip{"KenarBosluklariKorunur", {" AHMET", "  A B  ", true}, {" AHMET", "  A B  ", true}},
                    RoundTrip{"TirnaklarKorunur", {"\"AHMET\"", "'X'", true}, {"\"AHMET\"", "'X'", true}},
                    RoundTrip{"SatirSonuYeniAnahtarAcamaz",
                              {"AHMET\n[kullanici]\nisim=X", "S", true},
                              {"AHMET[kullanici]isim=X", "S", true}}),
    [](const auto& bilgi) { return std::string(bilgi.param.name); });

TEST_F(SettingsFileTest, ReadsAWindows1254File) {
  // A Windows-1254 file with CRLF line ends; the expected UTF-8 values show that the bytes are
  // converted on read, not passed through.
  File("[kullanici]\r\nisim=\xDE\xDCKR\xDC \xC7\x41\xD0LAR\r\nsifre=\xDD\xD0\xFD\xFE\r\nhat\xFDrla=0\r\n");
  const auto read = ReadSettingsFile(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->name, "ŞÜKRÜ ÇAĞLAR");
  EXPECT_EQ(read->sifre, "İĞış");
  EXPECT_FALSE(read->remember);
}

TEST_F(SettingsFileTest, AUtf8FileWithBomAndCapitalNames) {
  // The BOM is skipped, and upper-case section and key names still match; the expected name is
  // AHMET without the spaces around it.
  File("\xEF\xBB\xBF[KULLANICI]\nISIM = AHMET \nhatırla=0\n");
  const auto read = ReadSettingsFile(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->name, "AHMET");
  EXPECT_FALSE(read->remember);
}

struct RememberCase {
  const char* name;
  const char* file;
  bool expected;
};

class RememberTest : public SettingsFileTest, public testing::WithParamInterface<RememberCase> {};

// hatırla is false only for exactly 0; any other number, text, an empty value, a missing key, a
// missing section or an empty file all give true.
TEST_P(RememberTest, AMissingOrUnreadableValueCountsAsTrue) {
  File(GetParam().file);
  const auto read = ReadSettingsFile(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->remember, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(States, RememberTest,
                         testing::Values(RememberCase{"Sifir", "[kullanici]\nhatırla=0\n", false},
                                         RememberCase{"Bir", "[kullanici]\nhatırla=1\n", true},
                                         RememberCase{"BaskaSayi", "[kullanici]\nhatırla=2\n", true},
                                         RememberCase{"Yazi", "[kullanici]\nhatırla=evet\n", true},
                                         RememberCase{"Bos", "[kullanici]\nhatırla=\n", true},
                                         RememberCase{"AnahtarYok", "[kullanici]\nisim=AHMET\n", true},
                                         RememberCase{"BolumYok", "[baska]\nhatırla=0\n", true},
                                         RememberCase{"BosDosya", "", true}),
                         [](const auto& bilgi) { return std::string(bilgi.param.name); });

// A missing sifre reads as an empty string while the setting is still returned.
TEST_F(SettingsFileTest, MissingKeysStayEmpty) {
  File("[kullanici]\nisim=AHMET\n");
  const auto read = ReadSettingsFile(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->name, "AHMET");
  EXPECT_EQ(read->sifre, "");
}

TEST_F(SettingsFileTest, OtherSectionsAndKeysAreKept) {
  // The comment, the foreign key ek and the other sections stay, including a sifre under
  // [pencere]. isim and hatırla change in place, the missing sifre is added at the end of
  // [kullanici] before its blank line, and the file gains a final newline.
  File("; not\n[pencere]\nen=800\nsifre=DOKUNMA\n\n[kullanici]\nisim=ESKI\nek=5\nhatırla=0\n\n[son]\na=b");
  ASSERT_TRUE(WriteSettingsFile({"YENI", "S", true}, file));
  EXPECT_EQ(Content(),
            "; not\n[pencere]\nen=800\nsifre=DOKUNMA\n\n[kullanici]\nisim=YENI\nek=5\nhatırla=1\n"
            "sifre=S\n\n[son]\na=b\n");
}

TEST_F(SettingsFileTest, AFileWithoutTheSectionGetsIt) {
  // A file without the section gets it appended at the end.
  File("[pencere]\nen=800\n");
  ASSERT_TRUE(WriteSettingsFile({"AHMET", "X", false}, file));
  EXPECT_EQ(Content(), "[pencere]\nen=800\n[kullanici]\nisim=AHMET\nsifre=X\nhatırla=0\n");
}

TEST_F(SettingsFileTest, AWindows1254FileIsRewrittenAsUtf8) {
  // The whole file, foreign sections included, is rewritten as UTF-8.
  File("[eski]\nad=\xDE\x45\x4B\x45R\n[kullanici]\nisim=A\n");
  ASSERT_TRUE(WriteSettingsFile({"B", "", true}, file));
  EXPECT_EQ(Content(), "[eski]\nad=ŞEKER\n[kullanici]\nisim=B\nsifre=\nhatırla=1\n");
}

TEST_F(SettingsFileTest, OnlyTheOwnerReadsAndNoTemporaryFileStays) {
  ASSERT_TRUE(WriteSettingsFile({"AHMET", "GIZLI", true}, file));
  struct stat bilgi {};
  ASSERT_EQ(stat(file.c_str(), &bilgi), 0);
  // Only the owner may read or write the file, and the folder holds just that one entry
  // afterwards.
  EXPECT_EQ(bilgi.st_mode & 0777, 0600u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
            1);
}

// A remembered choice lives in its own section beside the login's, and the two writers
// keep each other's keys.
TEST_F(SettingsFileTest, AChoiceIsWrittenIntoItsSectionAndReadBack) {
  File("[kullanici]\nisim=AHMET\n");
  // Before the section exists, the key reads as nothing. The second write replaces the value, and
  // the login writer keeps [gorunum]. Lookups ignore case and stay within the named section.
  EXPECT_EQ(ReadSetting("gorunum", "hesapgrafigi", file), std::nullopt);
  ASSERT_TRUE(WriteSettings("gorunum", {{"hesapgrafigi", "1"}}, file));
  ASSERT_TRUE(WriteSettings("gorunum", {{"hesapgrafigi", "0"}}, file));
  ASSERT_TRUE(WriteSettingsFile({"MURAT", "", true}, file));
  EXPECT_EQ(Content(), "[kullanici]\nisim=MURAT\nsifre=\nhatırla=1\n[gorunum]\nhesapgrafigi=0\n");
  EXPECT_EQ(ReadSetting("Gorunum", "HESAPGRAFIGI", file), "0");
  EXPECT_EQ(ReadSetting("gorunum", "isim", file), std::nullopt);
  EXPECT_EQ(ReadSetting("kullanici", "isim", file), "MURAT");
}

TEST_F(SettingsFileTest, AChoiceWithoutAFileIsNothingAndAnUnwritablePlaceFails) {
  // A missing file or an empty path reads as nothing; a missing folder or an empty path makes the
  // write fail.
  EXPECT_EQ(ReadSetting("gorunum", "hesapgrafigi", file), std::nullopt);
  EXPECT_EQ(ReadSetting("gorunum", "hesapgrafigi", {}), std::nullopt);
  EXPECT_FALSE(WriteSettings("gorunum", {{"hesapgrafigi", "1"}}, folder.path() / "yok" / "ayar.ini"));
  EXPECT_FALSE(WriteSettings("gorunum", {{"hesapgrafigi", "1"}}, {}));
}

TEST_F(SettingsFileTest, AnUnwritablePlaceFails) {
  EXPECT_FALSE(WriteSettingsFile({"AHMET", "X", true}, folder.path() / "yok" / "ayar.ini"));
  EXPECT_FALSE(WriteSettingsFile({"AHMET", "X", true}, {}));
  EXPECT_FALSE(ReadSettingsFile({}).has_value());
  // A failed write leaves nothing behind in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace zorvat
