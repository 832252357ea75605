// Who acts for which account, and what an account owes: shared by the methods of the
// basket, the orders, the customer selection and the statement.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "server/store/database.h"

namespace zorvat::server {

// The refusal of anything of an account the caller may not act for.
inline constexpr const char* kNotHisAccount = "Bu cari hesapta işlem yetkiniz yok !";

struct User {
  std::int64_t sirano = 0;
  std::string adi;
  int kind = 0;
  bool active = false;
  std::int64_t carino = 0;    // a customer user's account; 0 for a representative
  std::int64_t sellerNo = 0;  // a representative's number; 0 for a customer user

  bool Seller() const { return kind == 1 || kind == 2; }
};

std::optional<User> FindUser(Database& db, std::int64_t sirano);

bool AccountExists(Database& db, std::int64_t carino);

// A representative acts for the customers whose representative he is, a customer user
// for his own account; an inactive user for none. Throws MethodError with a message for
// the user (kNotHisAccount) when the account exists but is not his.
void CheckMayActFor(Database& db, const User& user, std::int64_t carino);

// The accounts a user sees: a representative those whose representative he is, a customer
// user his own, an unknown or inactive user none. On a customer row `c` of SQL:
// (c.satici_no = sellerNo OR c.carino = carino).
struct Visibility {
  std::int64_t sellerNo = -1;
  std::int64_t carino = -1;
};
Visibility VisibilityOf(const std::optional<User>& user);

// Now, as a day serial in the server's local time, to the millisecond.
double Now();

struct AccountBalance {
  double debit = 0;
  double credit = 0;
  double bakiye = 0;  // borc - alacak
};
AccountBalance FindBalance(Database& db, std::int64_t carino);

// The debits still unpaid after today's due date, when the account's credits pay its
// debits in the order they fall due.
struct Overdue {
  double amount = 0;
  int oldestDay = 0;  // days since the oldest unpaid debit fell due
};
Overdue FindOverdue(Database& db, std::int64_t carino, double today);

// A debit and the day it falls due.
struct DueDebit {
  double amount = 0;
  double term = 0;
};

// What stays unpaid after its due date on the day `gun` when `paid` pays the debits in the
// order given (the order they fall due).
Overdue OverdueAfterPayments(std::span<const DueDebit> debits, double paid, double gun);

}  // namespace zorvat::server
