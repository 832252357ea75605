// The one plain byte range a request may ask of a file: "bytes=a-b", "bytes=a-" or
// "bytes=-n". Several ranges in one request are answered with the whole file: no answer is
// ever made of many parts, so a Range header cannot multiply an answer's size.
#pragma once

#include <cstdint>
#include <string_view>

namespace zorvat::server::http {

struct ByteRange {
  std::uint64_t first = 0;
  std::uint64_t length = 0;
};

struct RangeChoice {
  enum Kind { Whole, Part, Unsatisfiable };
  Kind kind = Whole;
  ByteRange range;
};

// What to send of a file of `size` bytes for the Range header: the part it names, cut at
// the file's end; nothing when that part starts past the end; otherwise the whole file (no
// header, several ranges, another unit, or one it cannot read).
RangeChoice ChooseRange(std::string_view header, std::uint64_t size);

}  // namespace zorvat::server::http
