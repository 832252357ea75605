/*
 * Decides from a read code signature whether a downloaded setup may start, giving the refusal
 * text, or empty when it may.
 */
#include "platform/setup_launch.h"

namespace zorvat {

std::string SetupRefusal(const std::string& requiredSigner, const CodeSignature& signature) {
  if (requiredSigner.empty()) return {};
  if (!signature.trusted) return signature.problem.empty() ? "İmza doğrulanamadı" : signature.problem;
  if (signature.signer != requiredSigner) {
    return "İmzalayan: \"" + signature.signer + "\", beklenen: \"" + requiredSigner + "\"";
  }
  return {};
}

}  // namespace zorvat
