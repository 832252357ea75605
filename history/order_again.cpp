/*
 * Runs a repeat order. TekrarSiparisVer asks the user, sends the order in a single server call and
 * loads the answer table. OrderAgainMessage then turns that table into the closing text. Both
 * count the added lines through AddedLines.
 */
#include "history/order_again.h"

#include "catalogue/list_columns.h"
#include "history/table_load.h"
#include "net/server_call.h"
#include "protocol/memtable.h"
#include "protocol/session_record.h"
#include "services/message.h"

namespace zorvat {

namespace {

// A long order's left-out parts are named up to this many; the rest are counted.
constexpr std::size_t kMostNamed = 12;

std::size_t AddedLines(const MemTable& answer) {
  std::size_t added = 0;
  // Only an EKLENDI of exactly 1 counts; the comparison adds 1 or 0 for each row.
  for (std::size_t row = 0; row < answer.RecordCount(); ++row) added += FieldNumber(answer, row, "EKLENDI") == 1;
  return added;
}

}  // namespace

std::string OrderAgainMessage(const MemTable& answer) {
  const std::size_t added = AddedLines(answer);
  std::string message = added > 0 ? std::to_string(added) + " satır bugünkü fiyatlarla sepete eklendi."
                                  : "Siparişin hiçbir satırı sepete eklenemedi.";
  // Every row without EKLENDI 1 is a left-out part, so the two counts add up to the row count.
  const std::size_t left = answer.RecordCount() - added;
  if (left == 0) return message;
  message += "\n\nSatışta olmayan ya da stokta bulunmayan (Yok) parçalar eklenmedi:";
  std::size_t named = 0;
  // Naming stops at kMostNamed. For example, 15 left-out rows name 12 parts and end with "ve 3
  // parça daha."
  for (std::size_t row = 0; row < answer.RecordCount() && named < kMostNamed; ++row) {
    if (FieldNumber(answer, row, "EKLENDI") == 1) continue;
    message += "\n" + FieldText(answer, row, "BARKOD") + " – " + FieldText(answer, row, "STOKADI");
    ++named;
  }
  if (left > named) message += "\nve " + std::to_string(left - named) + " parça daha.";
  return message;
}

bool TekrarSiparisVer(Connection& bagc, const TSonucBilgisi& sbilgi, std::int32_t idno) {
  if (MesajGoster("Bu siparişin satırları bugünkü fiyatlarla sepete eklensin mi?", kQuestion,
                  {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::Yes) != mrYes) {
    return false;
  }
  MemTable answer;
  {
    ServerCall call(bagc, 1);
    if (!call.Open()) return false;
    LoadResult(call.Proxy().TekrarSiparisVer(FreshCopy(sbilgi), sbilgi.CARINO(), sbilgi.Sirano(), idno), answer,
               "eklenen satırları");
  }
  // The message kind follows the same count: information when a line went in, a warning when none
  // did.
  const bool added = AddedLines(answer) > 0;
  MesajGoster(OrderAgainMessage(answer), added ? kInformation : kWarning, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
  return added;
}

}  // namespace zorvat
