#include "net/page_load.h"

#include <utility>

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

bool PageLoad::ForCurrentCustomer() const { return customer_ == sbilgi_.CARINO(); }

bool PageLoad::End() {
  running_ = false;
  return std::exchange(showingWaits_, false);
}

}  // namespace zorvat
