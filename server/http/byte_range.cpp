/*
 * Reads a single "bytes=" range from a Range header into a RangeChoice. ChooseRange trims the
 * header, matches the unit without regard to case and sends lists to Whole. It passes "-n" to
 * Suffix and "a-b" or "a-" to FromTo, which parse digits with Position.
 */
#include "server/http/byte_range.h"

#include <algorithm>
#include <boost/beast/core/string.hpp>
#include <charconv>
#include <optional>

#include "base/text.h"

namespace zorvat::server::http {

namespace {

// A position of the range: digits alone; none for anything else, an empty text included.
std::optional<std::uint64_t> Position(std::string_view digits) {
  std::uint64_t value = 0;
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A sign, a blank, trailing bytes or a number past 64 bits all give none.
  if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) return std::nullopt;
  return value;
}

constexpr RangeChoice kWhole{};
constexpr RangeChoice kUnsatisfiable{RangeChoice::Unsatisfiable, {}};

// Turns an inclusive last byte into a length: Part(10, 19) has length 10.
RangeChoice Part(std::uint64_t first, std::uint64_t last) { return {RangeChoice::Part, {first, last - first + 1}}; }

// "-n": the last n bytes.
RangeChoice Suffix(std::string_view digits, std::uint64_t size) {
  const auto count = Position(digits);
  if (!count) return kWhole;
  // A zero count or an empty file leaves no byte to send.
  if (*count == 0 || size == 0) return kUnsatisfiable;
  // For size 100, "-30" gives Part(70, 99); "-500" is cut to Part(0, 99).
  return Part(size - std::min(*count, size), size - 1);
}

// "a-b" or "a-": from a to b, or to the end.
RangeChoice FromTo(std::string_view from, std::string_view to, std::uint64_t size) {
  const auto first = Position(from);
  // An open end stands as the largest value, cut to the file's end below: size 100, "90-" gives
  // Part(90, 99).
  const auto last = to.empty() ? std::optional<std::uint64_t>(UINT64_MAX) : Position(to);
  // A reversed range such as "5-3" is not read, so the whole file goes out.
  if (!first || !last || *first > *last) return kWhole;
  if (*first >= size) return kUnsatisfiable;
  return Part(*first, std::min(*last, size - 1));
}

}  // namespace

RangeChoice ChooseRange(std::string_view header, std::uint64_t size) {
  constexpr std::string_view kUnit = "bytes=";
  header = Trim(header);
  if (!boost::beast::iequals(header.substr(0, kUnit.size()), kUnit)) return kWhole;
  const std::string_view positions = Trim(header.substr(kUnit.size()));
  const std::size_t dash = positions.find('-');
  if (dash == std::string_view::npos || positions.find(',') != std::string_view::npos) return kWhole;
  if (dash == 0) return Suffix(positions.substr(1), size);
  return FromTo(positions.substr(0, dash), positions.substr(dash + 1), size);
}

}  // namespace zorvat::server::http
