// The setup's start through the shell's open verb, and the signature check that decides
// whether a downloaded setup may start at all.
#include <chrono>
#include <thread>

#include "platform/folders.h"
#include "platform/setup_launch.h"
#include "tests/windows/checks.h"

namespace zorvat::windows_checks {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRequiredSigner = "Zorvat Oto Yedek Parça";

// What the started program recorded; empty when it did not write within the time.
std::string RecordedArguments(const fs::path& program) {
  fs::path record = program;
  record += ".args";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::error_code error;
  while (!fs::exists(record, error) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return FileBytes(record);
}

// The download lands in the user's folders, whose names may hold blanks and Turkish letters.
void CheckShellOpen(const fs::path& setup, const fs::path& folder) {
  Check("shell open of the setup with /silent", ShellOpen(setup, "/silent"), "the shell did not start it");
  Equal("the setup received /silent", RecordedArguments(setup), "/silent\n");
  Check("shell open of a missing file fails", !ShellOpen(folder / "yok.exe", "/silent"), "reported a start");
}

struct SignatureCase {
  const char* name;
  fs::path file;
};

// Every file that is not trustworthily signed: refused when a signer is required, allowed when none is.
void CheckUnsigned(const SignatureCase& file) {
  const CodeSignature signature = ReadCodeSignature(file.file);
  const std::string refusal = SetupRefusal(kRequiredSigner, signature);
  Check(std::string(file.name) + ": refused when a signer is required", !signature.trusted && !refusal.empty(),
        signature.trusted ? "trusted, signer \"" + signature.signer + "\"" : "no reason given");
  Equal(std::string(file.name) + ": allowed when no signer is required", SetupRefusal("", signature), "");
}

// A copy with one byte of its code changed, as a download spoilt on the way would be.
fs::path Tampered(const fs::path& signedSetup, const fs::path& folder) {
  std::string bytes = FileBytes(signedSetup);
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
  const fs::path copy = folder / "bozuk_kurulum.exe";
  WriteBytes(copy, bytes);
  return copy;
}

// The setup signed with a test certificate named as the required signer (made by the calling
// script). Wine trusts a self-signed root, where Windows refuses it unless the root is installed.
void CheckSigned(const fs::path& signedSetup, const fs::path& folder) {
  std::error_code error;
  if (!fs::is_regular_file(signedSetup, error)) {
    return Skip("signed setup", "no " + Utf8Text(signedSetup.filename()) + " next to the program");
  }
  const CodeSignature signature = ReadCodeSignature(signedSetup);
  Equal("signed setup: the signer's name", signature.signer, kRequiredSigner);
  if (signature.trusted) {
    Skip("signed setup: a root that is not installed is refused",
         "the test root is trusted here (Wine trusts any self-signed root)");
    Equal("signed setup: allowed when its signer is required", SetupRefusal(kRequiredSigner, signature), "");
    Equal("signed setup: refused when another signer is required", SetupRefusal("Başka Firma", signature),
          "İmzalayan: \"Zorvat Oto Yedek Parça\", beklenen: \"Başka Firma\"");
  } else {
    Equal("signed setup: a root that is not installed is refused", SetupRefusal(kRequiredSigner, signature),
          "İmzanın sertifikasına güvenilmiyor");
  }
  const CodeSignature tampered = ReadCodeSignature(Tampered(signedSetup, folder));
  Check("setup changed after signing: refused", !tampered.trusted && !SetupRefusal(kRequiredSigner, tampered).empty(),
        "trusted");
  Equal("setup changed after signing: the reason", tampered.problem, "Dosya imzalandıktan sonra değiştirilmiş");
}

}  // namespace

void CheckSetupLaunch(const fs::path& recorder, const fs::path& signedSetup, const fs::path& folder) {
  const fs::path setup = folder / Utf8Path("Kurulum Dosyası") / Utf8Path("zorvat kurulum ş.exe");
  std::error_code error;
  fs::create_directories(setup.parent_path(), error);
  if (!fs::copy_file(recorder, setup, error)) {
    return Check("setup program in place", false, Utf8Text(recorder) + ": " + error.message());
  }
  CheckShellOpen(setup, folder);

  const fs::path text = folder / "metin.exe";
  WriteBytes(text, "bu bir program değil\r\n");
  const SignatureCase cases[] = {
      {"unsigned setup", setup},
      {"a file that is no program", text},
      {"a missing setup", folder / "yok.exe"},
  };
  for (const SignatureCase& file : cases) CheckUnsigned(file);
  Equal("unsigned setup: the reason", ReadCodeSignature(setup).problem, "Dosya imzalı değil");
  CheckSigned(signedSetup, folder);
}

}  // namespace zorvat::windows_checks
