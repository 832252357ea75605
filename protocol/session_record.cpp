/*
 * Builds session records that start with kind 1 and version 1, and copies them by plain
 * assignment, with each call getting its own heap copy.
 */
#include "protocol/session_record.h"

namespace zorvat {

TSonucBilgisi::TSonucBilgisi() : FMusteriTipi(1), FVersion(1) {}

void TSonucBilgisi::Kopyala(const TSonucBilgisi& source) { *this = source; }

std::unique_ptr<TSonucBilgisi> FreshCopy(const TSonucBilgisi& source) {
  auto copy = std::make_unique<TSonucBilgisi>();
  copy->Kopyala(source);
  return copy;
}

}  // namespace zorvat
