/*
 * Counts open connections per address key and in all, under one mutex. Admit takes a count and
 * hands back a Place that owns it; destroying that Place calls Release, which gives the count
 * back.
 */
#include "server/http/admission.h"

#include <utility>

namespace zorvat::server::http {

Place::Place(Admission& admission, std::string address) : admission_(&admission), address_(std::move(address)) {}

// The moved-from Place keeps a null owner, so only the last holder releases the count.
Place::Place(Place&& other) noexcept
    : admission_(std::exchange(other.admission_, nullptr)), address_(std::move(other.address_)) {}

Place::~Place() {
  if (admission_ != nullptr) admission_->Release(address_);
}

Admission::Admission(std::size_t perAddress, std::size_t total) : perAddress_(perAddress), total_(total) {}

std::optional<Place> Admission::Admit(const std::string& address) {
  std::lock_guard lock(guard_);
  std::size_t& open = open_[address];
  if (open >= perAddress_ || openInAll_ >= total_) {
    // operator[] inserted the key, so a refused address with nothing open is erased again. The map
    // then holds only addresses with open connections.
    if (open == 0) open_.erase(address);
    return std::nullopt;
  }
  ++open;
  ++openInAll_;
  return Place(*this, address);
}

void Admission::Release(const std::string& address) {
  std::lock_guard lock(guard_);
  --openInAll_;
  const auto entry = open_.find(address);
  if (--entry->second == 0) open_.erase(entry);
}

}  // namespace zorvat::server::http
