// "Tekrar Sipariş Ver": the lines of an earlier order into the account's basket again, in one
// call, at today's prices and the account's current rates, never the old ones. Parts no
// longer sold or out of stock ("Yok") stay out, and the closing message names them.
#pragma once

#include <cstdint>
#include <string>

namespace zorvat {

class Connection;
class MemTable;
class TSonucBilgisi;

// The closing message for the server's answer (a row per order line, EKLENDI 1 when it went
// in): how many lines went in, and the parts left out.
std::string OrderAgainMessage(const MemTable& answer);

// Asks first, then adds the order's lines to the basket of the session's account (the
// customer a representative acts for) and shows the closing message. True when a line went
// in, so the basket shows it; false when the user declined, the connection test failed or
// nothing could be added.
bool TekrarSiparisVer(Connection& bagc, const TSonucBilgisi& sbilgi, std::int32_t idno);

}  // namespace zorvat
