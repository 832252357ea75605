/*
 * Replaces the global allocation and deallocation operators so that each heap block taken through
 * them is added, by its usable size, to a running total, and a high-water mark is kept beside it.
 * AllocationMeter reads both counters: its constructor resets the peak to what is held at that
 * moment, and PeakBytes subtracts that starting amount from the peak reached since.
 */
#include "tests/protocol/allocation_meter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

// Atomic because operator new and delete can run on any thread at once.
std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

void* Allocate(std::size_t size) noexcept {
  // A zero-byte request still gets a real block, since operator new must return a unique non-null
  // pointer.
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) return nullptr;
  // Counting malloc_usable_size rather than the requested size keeps Release, which only sees the
  // pointer, subtracting exactly what was added here.
  const std::size_t now = held += malloc_usable_size(memory);
  std::size_t before = peak.load();
  // Raises the peak only while this total is higher. A failed exchange reloads before and retries,
  // so a larger peak stored by another thread is never lowered.
  while (now > before && !peak.compare_exchange_weak(before, now)) {
  }
  return memory;
}

void Release(void* memory) noexcept {
  if (memory == nullptr) return;
  held -= malloc_usable_size(memory);
  std::free(memory);
}

void* AllocateOrThrow(std::size_t size) {
  void* memory = Allocate(size);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

}  // namespace

// Every form that is not over-aligned: a sanitizer's run-time brings its own of each, and a
// form left to it would free what these allocated.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Release(memory); }

namespace zorvat::test {

// Setting peak to the current total discards any higher mark from before, so PeakBytes measures
// only what happens after construction.
AllocationMeter::AllocationMeter() : start_(held.load()) { peak = start_; }

std::size_t AllocationMeter::PeakBytes() const { return peak.load() - start_; }

}  // namespace zorvat::test
