#pragma once
#include <cstddef>
#include <string_view>

// UTF-8 decoding for text layout. Malformed input never stops text from drawing: each
// maximal invalid sequence reads as one U+FFFD REPLACEMENT CHARACTER.
namespace engine::render::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at pos and moves pos past it (always by at least one byte).
// pos must be < text.size().
char32_t decode(std::string_view text, std::size_t& pos);

}  // namespace engine::render::utf8
