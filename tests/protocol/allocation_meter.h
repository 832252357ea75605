// The most heap memory the program held at once while a meter was running: what shows a
// decoder reserving for rows an answer never carries. Counts what goes through operator new.
#pragma once

#include <cstddef>

namespace zorvat::test {

class AllocationMeter {
 public:
  // Starts counting the peak from what is held now.
  AllocationMeter();
  // Bytes held at the peak beyond what was held when the meter started.
  std::size_t PeakBytes() const;

 private:
  std::size_t start_;
};

}  // namespace zorvat::test
