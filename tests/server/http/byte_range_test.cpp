// A Range header from anyone: one plain range is cut to the file, anything else, however
// odd its numbers, gets the whole file or a refusal, never a part outside the file.
#include "server/http/byte_range.h"

#include <gtest/gtest.h>
#include <vector>

namespace zorvat::server::http {
namespace {

// Feeds each header and file size to ChooseRange and checks the kind it returns, and checks the
// range's first byte and length only for Part, since the Whole and Unsatisfiable rows carry zeros
// there.
TEST(ByteRange, OnePlainRangeIsCutToTheFileAndAnythingElseIsTheWholeFileOrNothing) {
  struct Case {
    const char* header;
    std::uint64_t size;
    RangeChoice::Kind kind;
    std::uint64_t first;
    std::uint64_t length;
  };
  // Of 100 bytes, "bytes=-10" is the last ten (first 90, length 10) and "bytes=90-1000" is cut to
  // the same. A start at or past the size, a suffix of zero, or any range of an empty file is
  // Unsatisfiable. A blank before "=" gives Whole. A start too large for 64 bits gives Whole,
  // while the largest 64-bit end is cut to the file.
  const std::vector<Case> cases = {
      {"", 100, RangeChoice::Whole, 0, 0},
      {"bytes=10-19", 100, RangeChoice::Part, 10, 10},
      {"Bytes = 10-19", 100, RangeChoice::Whole, 0, 0},
      {"BYTES= 10-19 ", 100, RangeChoice::Part, 10, 10},
      {"bytes=90-", 100, RangeChoice::Part, 90, 10},
      {"bytes=90-1000", 100, RangeChoice::Part, 90, 10},
      {"bytes=-10", 100, RangeChoice::Part, 90, 10},
      {"bytes=-1000", 100, RangeChoice::Part, 0, 100},
      {"bytes=99-99", 100, RangeChoice::Part, 99, 1},
      {"bytes=100-", 100, RangeChoice::Unsatisfiable, 0, 0},
      {"bytes=-0", 100, RangeChoice::Unsatisfiable, 0, 0},
      {"bytes=0-", 0, RangeChoice::Unsatisfiable, 0, 0},
      {"bytes=-5", 0, RangeChoice::Unsatisfiable, 0, 0},
      {"bytes=19-10", 100, RangeChoice::Whole, 0, 0},
      {"bytes=0-1,5-9", 100, RangeChoice::Whole, 0, 0},
      {"bytes=-", 100, RangeChoice::Whole, 0, 0},
      {"bytes=a-b", 100, RangeChoice::Whole, 0, 0},
      {"bytes=+5-9", 100, RangeChoice::Whole, 0, 0},
      {"bytes=99999999999999999999-", 100, RangeChoice::Whole, 0, 0},
      {"bytes=0-18446744073709551615", 100, RangeChoice::Part, 0, 100},
      {"items=0-9", 100, RangeChoice::Whole, 0, 0},
  };
  for (const Case& c : cases) {
    const RangeChoice choice = ChooseRange(c.header, c.size);
    EXPECT_EQ(choice.kind, c.kind) << c.header << " of " << c.size;
    if (c.kind == RangeChoice::Part) {
      EXPECT_EQ(choice.range.first, c.first) << c.header << " of " << c.size;
      EXPECT_EQ(choice.range.length, c.length) << c.header << " of " << c.size;
    }
  }
}

}  // namespace
}  // namespace zorvat::server::http
