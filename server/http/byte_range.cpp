#include "server/http/byte_range.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace zorvat::server::http {

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// A position of the range: digits alone; none for anything else, an empty text included.
std::optional<std::uint64_t> Position(std::string_view digits) {
  std::uint64_t value = 0;
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) return std::nullopt;
  return value;
}

constexpr RangeChoice kWhole{};
constexpr RangeChoice kUnsatisfiable{RangeChoice::Unsatisfiable, {}};

RangeChoice Part(std::uint64_t first, std::uint64_t last) { return {RangeChoice::Part, {first, last - first + 1}}; }

// "-n": the last n bytes.
RangeChoice Suffix(std::string_view digits, std::uint64_t size) {
  const auto count = Position(digits);
  if (!count) return kWhole;
  if (*count == 0 || size == 0) return kUnsatisfiable;
  return Part(size - std::min(*count, size), size - 1);
}

// "a-b" or "a-": from a to b, or to the end.
RangeChoice FromTo(std::string_view from, std::string_view to, std::uint64_t size) {
  const auto first = Position(from);
  const auto last = to.empty() ? std::optional<std::uint64_t>(UINT64_MAX) : Position(to);
  if (!first || !last || *first > *last) return kWhole;
  if (*first >= size) return kUnsatisfiable;
  return Part(*first, std::min(*last, size - 1));
}

}  // namespace

RangeChoice ChooseRange(std::string_view header, std::uint64_t size) {
  constexpr std::string_view kUnit = "bytes=";
  header = Trimmed(header);
  if (!StartsWithNoCase(header, kUnit)) return kWhole;
  const std::string_view spec = Trimmed(header.substr(kUnit.size()));
  const std::size_t dash = spec.find('-');
  if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos) return kWhole;
  if (dash == 0) return Suffix(spec.substr(1), size);
  return FromTo(spec.substr(0, dash), spec.substr(dash + 1), size);
}

}  // namespace zorvat::server::http
