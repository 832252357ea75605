// A refusal raised on purpose wherever a call's data is checked (a method, an account's
// rights, a search text, a document's day); its text goes to the client as it is.
#pragma once

#include <stdexcept>

namespace zorvat::server {

class MethodError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zorvat::server
