// Who may call each method, and what the numbers it carries stand for. The server checks
// them against the session's user before a handler runs, so a handler only ever works on
// what the caller may see and change, and a refused call changes nothing.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "server/methods/method_context.h"

namespace zorvat::server {

// What an input parameter identifies.
enum class Identifies {
  SessionRecord,  // its user is the caller, its account (when not 0) one he may act for
  Account,        // an account he may act for
  AccountOrAll,   // 0 (every account he may act for), or an account he may act for
  Giver,          // the caller's own user number
  Computer,       // the computer ID registered for the caller
  UserKind,       // the caller's own kind of user
  BasketLine,     // a basket line of an account he may act for
  Order,          // an order of such an account
  OrderLine,      // an order line of such an account
  Invoice,        // an invoice of such an account
  Collection,     // a collection (or payment) of such an account
  CardPayment,    // a card payment of such an account
};

struct MethodAccess {
  // Callable before a login; such a method never answers a password.
  bool open = false;
  // Changes data in its own transaction; every other method reads in one snapshot.
  bool changes = false;
  std::vector<std::pair<std::string_view, Identifies>> identifiers;
};

// The access of a method of the catalogue; std::logic_error for a method missing from the
// table, so a new method cannot go unchecked.
const MethodAccess& AccessOf(std::string_view method);

// Checks every identifier of the call against its session's user; throws MethodError with
// a message for the user at the first that is not his.
void CheckIdentifiers(MethodContext& call, const MethodAccess& access);

}  // namespace zorvat::server
