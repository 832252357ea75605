/*
 * Splits and builds the "count=title" captions of pages. The counter is read leniently, so a bad
 * one becomes 0, and the title is cut by characters rather than bytes.
 */
#include "controls/tab_caption.h"

#include <charconv>

#include "base/text.h"
#include "base/unicode.h"

namespace zorvat {

namespace {

constexpr std::size_t kTitleLimit = 100;

// Skips one leading plus sign, which from_chars does not accept. Trailing text, such as ",5" in
// "1250,5", or an overflowing number gives 0.
int WholeNumberOrZero(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace

TSonuc SplitCaption(std::string_view caption) {
  const std::size_t equals = caption.find('=');
  if (equals == std::string_view::npos) return {0, std::string(caption)};
  std::u32string title = Utf32(caption.substr(equals + 1));
  // Cutting the UTF-32 form keeps a multi-byte letter such as "ş" whole at the 100-character
  // limit.
  if (title.size() > kTitleLimit) title.resize(kTitleLimit);
  return {WholeNumberOrZero(caption.substr(0, equals)), Utf8(title)};
}

std::string CountedCaption(long long count, std::string_view title) {
  return std::to_string(count) + "=" + std::string(title);
}

}  // namespace zorvat
