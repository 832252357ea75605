/*
 * Keeps one background load per page for the customer current at its start, and remembers any
 * showing that arrives meanwhile.
 */
#include "net/page_load.h"

#include <utility>

#include "protocol/memtable.h"
#include "protocol/session_record.h"

namespace zorvat {

bool PageLoad::Start() {
  if (running_) {
    showingWaits_ = true;
    return false;
  }
  running_ = true;
  customer_ = sbilgi_.CARINO();
  return true;
}

bool PageLoad::KeepForCurrentCustomer(std::unique_ptr<MemTable>& loaded, MemTable& shown) const {
  if (customer_ == sbilgi_.CARINO()) return true;
  loaded.reset();
  if (shown.Active()) shown.EmptyDataSet();
  return false;
}

bool PageLoad::End() {
  running_ = false;
  // Clearing the flag means a remembered showing is served once.
  return std::exchange(showingWaits_, false);
}

}  // namespace zorvat
