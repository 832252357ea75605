// How large one answer of a server may grow and how long one call may take, apart from the
// HTTP client itself, so that what carries the limits needs none of it.
#pragma once

#include <chrono>
#include <cstddef>

namespace zorvat {

// How large one answer may grow and how long one call may take from its request's start,
// whatever each single read waits. The largest honest answer, a 100,000-row stock list, is
// 31 MiB with short texts and stays under about 120 MiB with every text at its full width.
struct AnswerLimits {
  std::size_t maxBytes = std::size_t{256} << 20;
  std::chrono::milliseconds deadline = std::chrono::seconds(120);
};

}  // namespace zorvat
