#include "tests/protocol/allocation_meter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

}  // namespace

// The plain forms of new and delete; the array and nothrow forms come down to them, and
// the sized delete is replaced as well, since a sanitizer's run-time brings its own.
void* operator new(std::size_t size) {
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) throw std::bad_alloc();
  const std::size_t now = held += malloc_usable_size(memory);
  std::size_t before = peak.load();
  while (now > before && !peak.compare_exchange_weak(before, now)) {
  }
  return memory;
}

void operator delete(void* memory) noexcept {
  if (memory == nullptr) return;
  held -= malloc_usable_size(memory);
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

namespace zorvat::test {

AllocationMeter::AllocationMeter() : start_(held.load()) { peak = start_; }

std::size_t AllocationMeter::PeakBytes() const { return peak.load() - start_; }

}  // namespace zorvat::test
