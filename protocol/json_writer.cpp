#include "protocol/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace zorvat {

namespace {

constexpr std::array<bool, 256> EscapedBytes() {
  std::array<bool, 256> escaped{};
  for (int c = 0; c < 0x20; ++c) escaped[c] = true;
  escaped['"'] = true;
  escaped['\\'] = true;
  return escaped;
}

constexpr std::array<bool, 256> kEscaped = EscapedBytes();

bool NeedsEscape(char c) { return kEscaped[static_cast<unsigned char>(c)]; }

void AppendEscape(std::string& out, char c) {
  switch (c) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  static constexpr char hex[] = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(c);
  const char unicode[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0x0F]};
  out.append(unicode, sizeof unicode);
}

// U+FFFD, which stands in for a byte that begins no UTF-8 character.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 character at the start of the text (no overlong
// form, no surrogate, nothing past U+10FFFF); 0 when it starts with none.
std::size_t Utf8CharacterLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0U; };
  const unsigned lead = byte(0);
  // The lead byte fixes the length and narrows the second byte's range.
  std::size_t length = 0;
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

template <typename Number>
void AppendNumber(std::string& out, Number value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out.append(text, end);
}

}  // namespace

void JsonWriter::BeginValue() {
  if (needsComma_) text_.push_back(',');
  needsComma_ = true;
}

JsonWriter& JsonWriter::BeginObject() {
  BeginValue();
  text_.push_back('{');
  needsComma_ = false;
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  text_.push_back('}');
  needsComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeginValue();
  text_.push_back('[');
  needsComma_ = false;
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  text_.push_back(']');
  needsComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  BeginValue();
  AppendQuoted(name);
  text_.push_back(':');
  needsComma_ = false;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  BeginValue();
  AppendQuoted(text);
  return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
  BeginValue();
  AppendNumber(text_, value);
  return *this;
}

JsonWriter& JsonWriter::Double(double value) {
  if (!std::isfinite(value)) {
    throw std::domain_error("JSON metnine sayı olmayan bir değer (NaN ya da sonsuz) yazılamaz.");
  }
  BeginValue();
  AppendNumber(text_, value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeginValue();
  text_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeginValue();
  text_ += "null";
  return *this;
}

JsonWriter& JsonWriter::Raw(std::string_view json) {
  BeginValue();
  text_ += json;
  return *this;
}

std::string JsonWriter::Take() {
  std::string text = std::move(text_);
  text_.clear();
  needsComma_ = false;
  return text;
}

// Appends runs of plain bytes and whole UTF-8 characters at once; only the bytes that must
// be escaped are handled one by one. A byte that is no part of a UTF-8 character (a text
// cut inside one, bytes of another encoding) becomes U+FFFD, so the text stays JSON.
void JsonWriter::AppendQuoted(std::string_view text) {
  text_.push_back('"');
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool ascii = static_cast<unsigned char>(text[i]) < 0x80;
    if (ascii && !NeedsEscape(text[i])) continue;
    const std::size_t length = ascii ? 0 : Utf8CharacterLength(text.substr(i));
    if (length > 0) {
      i += length - 1;
      continue;
    }
    text_.append(text, runStart, i - runStart);
    if (ascii) {
      AppendEscape(text_, text[i]);
    } else {
      text_ += kReplacementCharacter;
    }
    runStart = i + 1;
  }
  text_.append(text, runStart);
  text_.push_back('"');
}

}  // namespace zorvat
