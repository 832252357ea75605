/*
 * Opens a connection afresh with up to eleven tries, showing each failure's own text to the user
 * before the next try and, when asked, one final error message.
 */
#include "net/connection_check.h"

#include <chrono>

#include "net/connection.h"
#include "protocol/errors.h"
#include "services/message.h"
#include "services/services.h"

namespace zorvat {

namespace {

constexpr int kAttempts = 11;
constexpr std::chrono::milliseconds kBetweenAttempts{500};

}  // namespace

bool BaglantiDene(Connection& connection, int show) {
  // Closing first makes each check a real Open round trip, even on a connection that was already
  // open.
  connection.Close();
  bool isOpen = false;
  for (int attempt = 0; attempt < kAttempts && !isOpen; ++attempt) {
    try {
      connection.Open();
      isOpen = true;
    } catch (const RemoteError& hata) {
      const std::string text = hata.what();
      TheDispatcher().RunOnUiAndWait([&] { TheDialogs().ShowPlainMessage(text); });
      connection.Close();
      Wait(kBetweenAttempts);
    }
  }
  if (!isOpen && show == 1) MesajGoster(kConnectionFailed, kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
  return isOpen;
}

}  // namespace zorvat
