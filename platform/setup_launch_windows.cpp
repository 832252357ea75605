// The shell's "open" verb and WinVerifyTrust's Authenticode check.
// Windows wants its headers in this order.
// clang-format off
#include <windows.h>
#include <shellapi.h>
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>
// clang-format on

#include <cstdio>

#include "platform/setup_launch.h"
#include "platform/system_text.h"

namespace zorvat {

namespace {

// Maps a WinVerifyTrust status to the user's text: a missing signature, a changed file and a
// distrusted certificate get fixed wording, and any other status is shown as its hex code.
std::string ProblemText(LONG status) {
  switch (status) {
    case TRUST_E_NOSIGNATURE:
    case TRUST_E_SUBJECT_FORM_UNKNOWN:
    case TRUST_E_PROVIDER_UNKNOWN:
      return "Dosya imzalı değil";
    case TRUST_E_BAD_DIGEST:
      return "Dosya imzalandıktan sonra değiştirilmiş";
    case TRUST_E_EXPLICIT_DISTRUST:
    case TRUST_E_SUBJECT_NOT_TRUSTED:
    case CERT_E_UNTRUSTEDROOT:
    case CERT_E_CHAINING:
    case CERT_E_EXPIRED:
    case CERT_E_REVOKED:
      return "İmzanın sertifikasına güvenilmiyor";
    default: {
      char code[16];
      // The cast to unsigned shows the status's bits as eight hex digits instead of a signed
      // number.
      std::snprintf(code, sizeof code, "%08lX", static_cast<unsigned long>(status));
      return std::string("İmza doğrulanamadı (0x") + code + ")";
    }
  }
}

// The name of the certificate that signed, from the verification's own state.
std::string SignerName(HANDLE state) {
  if (state == nullptr) return {};
  CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(state);
  if (provider == nullptr) return {};
  // Takes the first signer of the verified signature; element 0 of its chain is the signing
  // certificate itself.
  CRYPT_PROVIDER_SGNR* signer = WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0);
  if (signer == nullptr || signer->csCertChain == 0 || signer->pasCertChain == nullptr) return {};
  const CERT_CONTEXT* certificate = signer->pasCertChain[0].pCert;
  if (certificate == nullptr) return {};
  wchar_t name[512];
  // CertGetNameStringW counts the terminating null in its result, so a length of 1 means an empty
  // name and length - 1 drops the terminator.
  const DWORD length = CertGetNameStringW(certificate, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name, 512);
  return length > 1 ? platform::Utf8(std::wstring_view(name, length - 1)) : std::string();
}

}  // namespace

bool ShellOpen(const std::filesystem::path& file, const std::string& parameters) {
  const std::wstring wideFile = file.wstring();
  const std::wstring wideParameters = platform::Wide(parameters);
  // The structure points into wideFile and wideParameters, which must stay alive until
  // ShellExecuteExW returns.
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // The program ends right after; the start must be over before this returns.
  info.fMask = SEE_MASK_NOASYNC;
  info.lpVerb = L"open";
  info.lpFile = wideFile.c_str();
  info.lpParameters = wideParameters.c_str();
  info.nShow = SW_SHOWNORMAL;
  return ShellExecuteExW(&info) != FALSE;
}

CodeSignature ReadCodeSignature(const std::filesystem::path& file) {
  const std::wstring path = file.wstring();
  WINTRUST_FILE_INFO fileInfo{};
  fileInfo.cbStruct = sizeof fileInfo;
  fileInfo.pcwszFilePath = path.c_str();
  WINTRUST_DATA data{};
  data.cbStruct = sizeof data;
  data.dwUIChoice = WTD_UI_NONE;
  data.fdwRevocationChecks = WTD_REVOKE_NONE;
  data.dwUnionChoice = WTD_CHOICE_FILE;
  data.pFile = &fileInfo;
  // VERIFY leaves the verification state open in hWVTStateData so SignerName can read the signer;
  // the CLOSE call below must follow to release it.
  data.dwStateAction = WTD_STATEACTION_VERIFY;
  GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
  // INVALID_HANDLE_VALUE as the window, together with WTD_UI_NONE, keeps the check from showing
  // any window.
  const LONG status = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);

  CodeSignature signature;
  signature.trusted = status == ERROR_SUCCESS;
  if (!signature.trusted) signature.problem = ProblemText(status);
  // The signer is read even when the check failed, so a refusal for a different signer or an
  // untrusted chain can still name who signed.
  signature.signer = SignerName(data.hWVTStateData);
  data.dwStateAction = WTD_STATEACTION_CLOSE;
  WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
  return signature;
}

}  // namespace zorvat
