// Starting the downloaded setup program and checking who signed it, the way Windows does
// both: the shell's "open" verb (a setup that asks for administrator rights starts too,
// where CreateProcess fails with error 740) and the file's Authenticode signature.
#pragma once

#include <filesystem>
#include <string>

namespace zorvat {

// Asks the shell to "open" the file with the parameter line, shown normally; false when it
// did not start. Windows only: elsewhere nothing starts and the answer is false.
bool ShellOpen(const std::filesystem::path& file, const std::string& parameters);

// What the system says of a file's code signature.
struct CodeSignature {
  bool trusted = false;  // signed, the signature intact and its chain trusted
  std::string signer;    // the signing certificate's name, when the file is signed
  std::string problem;   // why it is not trusted, in the user's words
};

// The Authenticode signature of the file (Windows); elsewhere no signature can be read and
// the answer says so.
CodeSignature ReadCodeSignature(const std::filesystem::path& file);

// Why a downloaded setup may not start: with no signer required, never; otherwise unless the
// signature is trusted and made by exactly that signer. Empty when it may start.
std::string SetupRefusal(const std::string& requiredSigner, const CodeSignature& signature);

}  // namespace zorvat
