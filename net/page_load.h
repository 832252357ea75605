// The one rule of a page's background load: one load at a time, for the customer of the
// moment it starts. A showing while a load runs is remembered and served when the load has
// ended; the rows a load brings for a customer the representative has left meanwhile are
// never shown under the new one.
//
//   void Page::Show() {
//     if (!load_.Start()) return;
//     ... busy, grid detached ...
//     Async([carino = load_.Customer(), ...] { ... })->Await([this](auto rows) { Loaded(std::move(rows)); });
//   }
//   void Page::Loaded(rows) {
//     const bool current = load_.KeepForCurrentCustomer(rows, shownTable);
//     ... grid attached, busy off ...
//     if (load_.End()) Show();
//   }
#pragma once

#include <cstdint>
#include <memory>

namespace zorvat {

class MemTable;
class TSonucBilgisi;

class PageLoad {
 public:
  // The session record whose customer (CARINO) the loads are for; kept by the caller.
  explicit PageLoad(const TSonucBilgisi& sbilgi) : sbilgi_(sbilgi) {}

  // A showing of the page: true when a load starts now, for the customer of now; false while
  // a load runs, and the showing is remembered.
  bool Start();
  bool Running() const { return running_; }
  // The customer the running load is for.
  std::int32_t Customer() const { return customer_; }
  // The rows the load brought, kept when its customer is still the session's (true); for a
  // customer left meanwhile they are dropped and the page's shown rows, his too, emptied.
  bool KeepForCurrentCustomer(std::unique_ptr<MemTable>& loaded, MemTable& shown) const;
  // The load has ended: true when a showing came meanwhile, which the page serves now.
  bool End();

 private:
  const TSonucBilgisi& sbilgi_;
  std::int32_t customer_ = 0;
  bool running_ = false;
  bool showingWaits_ = false;
};

}  // namespace zorvat
