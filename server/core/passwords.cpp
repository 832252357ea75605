/*
 * Hashes passwords with OpenSSL's scrypt and checks them against a stored form of six
 * '$'-separated fields. HashPassword draws a random salt, derives a key with the fixed parameters
 * below and writes scheme, log2 N, r, p, salt and key in that order. PasswordMatches and
 * IsPasswordHash both go through Parse, which reads the parameters back out of the text and
 * refuses any form outside the allowed bounds. A check derives a key of the stored key's length
 * with the stored parameters and compares the two in constant time.
 */
#include "server/core/passwords.h"

#include <charconv>
#include <cstdint>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <optional>
#include <stdexcept>
#include <vector>

#include "protocol/base64.h"

namespace zorvat::server {

namespace {

constexpr std::string_view kScheme = "scrypt";
// 32 MiB and about a tenth of a second per check: slow for a guesser, quick for a login.
constexpr int kLog2N = 15;
constexpr int kR = 8;
constexpr int kP = 1;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kKeyBytes = 32;

struct Parameters {
  int log2N = 0;
  int r = 0;
  int p = 0;
  std::vector<std::uint8_t> salt;
  std::vector<std::uint8_t> key;
};

std::vector<std::uint8_t> DeriveKey(std::string_view password, const Parameters& parameters, std::size_t length) {
  std::vector<std::uint8_t> key(length);
  // N is a power of two: log2N 15 gives N = 32768.
  const std::uint64_t n = std::uint64_t{1} << parameters.log2N;
  // scrypt needs 128 * N * r bytes; allow that and a little more.
  const std::uint64_t memory = 128 * n * static_cast<std::uint64_t>(parameters.r) + (1u << 20);
  // With N 32768 and r 8 the bound is 128 * 32768 * 8 = 32 MiB plus 1 MiB; any result of
  // EVP_PBE_scrypt other than 1 is thrown as an error.
  if (EVP_PBE_scrypt(password.data(), password.size(), parameters.salt.data(), parameters.salt.size(), n,
                     static_cast<std::uint64_t>(parameters.r), static_cast<std::uint64_t>(parameters.p), memory,
                     key.data(), key.size()) != 1) {
    throw std::runtime_error("Parola özeti hesaplanamadı");
  }
  return key;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Each separator closes one part, and the text after the last one is the final part, so "a$$b"
  // gives "a", "", "b" and an empty text gives one empty part.
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

bool ReadNumber(std::string_view text, int low, int high, int& value) {
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  // Only a text that is wholly a number within [low, high] passes: "15x" fails on ptr, while ""
  // fails on ec.
  return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size() && value >= low && value <= high;
}

// The parameters of a stored form; none when it is not one, or asks for more work than a
// login may cost.
std::optional<Parameters> Parse(std::string_view stored) {
  const std::vector<std::string_view> parts = Split(stored, '$');
  // Exactly six fields, the first "scrypt"; a password kept in plain text without five '$' is
  // refused here.
  if (parts.size() != 6 || parts[0] != kScheme) return std::nullopt;
  Parameters parameters;
  // These bounds cap the work a stored form can demand of a check: log2N 10 to 20, r 1 to 32, p 1
  // to 16.
  if (!ReadNumber(parts[1], 10, 20, parameters.log2N) || !ReadNumber(parts[2], 1, 32, parameters.r) ||
      !ReadNumber(parts[3], 1, 16, parameters.p)) {
    return std::nullopt;
  }
  auto salt = Base64Decode(parts[4]);
  auto key = Base64Decode(parts[5]);
  // An empty salt or a key of fewer than 16 bytes is refused; the key's length decides how many
  // bytes a check derives.
  if (!salt || !key || salt->empty() || key->size() < 16) return std::nullopt;
  parameters.salt = std::move(*salt);
  parameters.key = std::move(*key);
  return parameters;
}

}  // namespace

std::string HashPassword(std::string_view password) {
  Parameters parameters{kLog2N, kR, kP, std::vector<std::uint8_t>(kSaltBytes), {}};
  // RAND_bytes returns 1 only when it filled the salt.
  if (RAND_bytes(parameters.salt.data(), static_cast<int>(parameters.salt.size())) != 1) {
    throw std::runtime_error("Rastgele tuz üretilemedi");
  }
  const std::vector<std::uint8_t> key = DeriveKey(password, parameters, kKeyBytes);
  return std::string(kScheme) + "$" + std::to_string(parameters.log2N) + "$" + std::to_string(parameters.r) + "$" +
         std::to_string(parameters.p) + "$" + Base64Encode(parameters.salt) + "$" + Base64Encode(key);
}

bool PasswordMatches(std::string_view password, std::string_view stored) {
  const std::optional<Parameters> parameters = Parse(stored);
  if (!parameters) return false;
  // Deriving as many bytes as the stored key holds lets stored forms with keys of other lengths
  // still be checked.
  const std::vector<std::uint8_t> key = DeriveKey(password, *parameters, parameters->key.size());
  // CRYPTO_memcmp takes the same time wherever the bytes differ; both keys have the same size by
  // construction.
  return CRYPTO_memcmp(key.data(), parameters->key.data(), key.size()) == 0;
}

bool IsPasswordHash(std::string_view stored) { return Parse(stored).has_value(); }

}  // namespace zorvat::server
