/*
 * Opens and checks login sessions. OpenSession stores only the SHA-256 of a fresh random token,
 * with the user and times, and hands the token back. SessionUser hashes the presented token and
 * returns the active user of a row that is still within both the idle and lifetime limits.
 */
#include "server/methods/sessions.h"

#include <array>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace zorvat::server {

namespace {

// 32 random bytes, sent as 64 hex digits.
constexpr std::size_t kTokenBytes = 32;
// A call writes its session's last use at most this often, so reading is not a write each time.
constexpr std::int64_t kTouchSeconds = 60;

std::string Hex(const unsigned char* bytes, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    // High half first: the byte 0xA5 gives "a5".
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

std::string TokenHash(std::string_view token) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(token.data(), token.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("Oturum özeti hesaplanamadı");
  }
  return Hex(digest.data(), size);
}

std::int64_t UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

constexpr std::int64_t IdleSeconds() { return std::chrono::seconds(kSessionIdleLimit).count(); }
constexpr std::int64_t LifetimeSeconds() { return std::chrono::seconds(kSessionLifetime).count(); }

}  // namespace

std::string OpenSession(Database& db, std::int64_t sirano, std::string_view address) {
  std::array<unsigned char, kTokenBytes> random{};
  if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
    throw std::runtime_error("Oturum anahtarı üretilemedi");
  }
  const std::string token = Hex(random.data(), random.size());
  const std::int64_t now = UnixSeconds();
  Transaction transaction(db);
  // Each login first deletes sessions past either limit, so expired rows do not pile up.
  db.Prepare("DELETE FROM oturum WHERE son_kullanim < ?1 OR acilis < ?2")
      .BindAll(now - IdleSeconds(), now - LifetimeSeconds())
      .Run();
  // Opening and last use both start at now.
  db.Prepare("INSERT INTO oturum(ozet, sirano, adres, acilis, son_kullanim) VALUES(?1, ?2, ?3, ?4, ?4)")
      .BindAll(TokenHash(token), sirano, address, now)
      .Run();
  transaction.Commit();
  return token;
}

std::optional<User> SessionUser(Database& db, std::string_view token) {
  if (token.empty()) return std::nullopt;
  const std::string hash = TokenHash(token);
  const std::int64_t now = UnixSeconds();
  Statement& query =
      db.Prepare("SELECT sirano, son_kullanim FROM oturum WHERE ozet = ?1 AND son_kullanim >= ?2 AND acilis >= ?3");
  query.BindAll(hash, now - IdleSeconds(), now - LifetimeSeconds());
  // Idle, too old and unknown tokens all end here, because the query itself applies both limits.
  if (!query.Step()) {
    query.Reset();
    return std::nullopt;
  }
  const std::int64_t sirano = query.Int(0);
  const std::int64_t lastUse = query.Int(1);
  query.Reset();
  std::optional<User> user = FindUser(db, sirano);
  // An inactive or missing user ends the session even within both limits.
  if (!user || !user->active) return std::nullopt;
  // A last use 59 s ago writes nothing, and one 60 s ago writes now; a minute's lag is small
  // beside a day's idle limit.
  if (now - lastUse >= kTouchSeconds) {
    db.Prepare("UPDATE oturum SET son_kullanim = ?2 WHERE ozet = ?1").BindAll(hash, now).Run();
  }
  return user;
}

}  // namespace zorvat::server
