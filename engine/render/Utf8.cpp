#include "engine/render/Utf8.h"

namespace engine::render::utf8 {

char32_t decode(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(pos++);
  if (lead < 0x80) return lead;
  int extra;
  char32_t cp;
  unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, cp = lead & 0x0F;
    if (lead == 0xE0) lo = 0xA0;  // overlong
    if (lead == 0xED) hi = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, cp = lead & 0x07;
    if (lead == 0xF0) lo = 0x90;  // overlong
    if (lead == 0xF4) hi = 0x8F;  // beyond U+10FFFF
  } else {
    return kReplacement;  // stray continuation byte, overlong lead or no lead at all
  }
  for (int i = 0; i < extra; ++i, lo = 0x80, hi = 0xBF) {
    if (pos >= text.size()) return kReplacement;
    const unsigned b = byte(pos);
    if (b < lo || b > hi) return kReplacement;  // the bad byte starts the next character
    cp = (cp << 6) | (b & 0x3F);
    ++pos;
  }
  return cp;
}

}  // namespace engine::render::utf8
