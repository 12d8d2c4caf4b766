#include "engine/core/PrintableText.h"

#include <cstdio>

namespace engine {
namespace {

void appendEscaped(std::string& out, unsigned char byte) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\x%02X", byte);
  out += buf;
}

}  // namespace

std::size_t utf8SequenceLength(std::string_view s, std::size_t i, char32_t& code) {
  const auto lead = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  char32_t min = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2, code = lead & 0x1Fu, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3, code = lead & 0x0Fu, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4, code = lead & 0x07u, min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (c & 0x3Fu);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

namespace {

// How many bytes at `i` are shown as they are: a plain character, or a whole UTF-8 letter
// that is not a C1 control. 0 when the bytes must be escaped; `escapedBytes` says how many.
std::size_t verbatimLength(std::string_view text, std::size_t i, std::size_t& escapedBytes) {
  const auto c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) {
    if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
      escapedBytes = 1;
      return 0;
    }
    return 1;
  }
  char32_t code = 0;
  const std::size_t n = utf8SequenceLength(text, i, code);
  if (n == 0 || (code >= 0x80 && code <= 0x9F)) {
    // A C1 control is escaped byte by byte, like any byte that is not UTF-8.
    escapedBytes = n == 0 ? 1 : n;
    return 0;
  }
  return n;
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t escapedBytes = 0;
    if (const std::size_t n = verbatimLength(text, i, escapedBytes)) {
      out.append(text.substr(i, n));
      i += n;
      continue;
    }
    for (std::size_t k = 0; k < escapedBytes; ++k) appendEscaped(out, static_cast<unsigned char>(text[i + k]));
    i += escapedBytes;
  }
  return out;
}

bool isPrintable(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t escapedBytes = 0;
    const std::size_t n = verbatimLength(text, i, escapedBytes);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace engine
