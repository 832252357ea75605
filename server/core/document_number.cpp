/*
 * Joins a series text with a sequence number zero-padded to six digits, so serial "ZVA" and sira
 * 42 give "ZVA000042".
 */
#include "server/core/document_number.h"

#include <cstdio>

namespace zorvat::server {

std::string DocumentNumber(std::string_view serial, std::int64_t sira) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%06lld", static_cast<long long>(sira));
  return std::string(serial) + digits;
}

}  // namespace zorvat::server
