#include "engine/render/LineBreakRules.h"

#include <algorithm>
#include <iterator>

namespace engine::render {

bool breaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, kana, CJK symbols, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x2FFFF);  // ideograph extensions
}

namespace {
template <std::size_t N>
bool contains(const char32_t (&set)[N], char32_t c) {
  return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

// Small kana, prolonged sound and iteration marks, closing brackets and punctuation (also the
// Latin ones, which follow Japanese text as often as Latin), the middle dot.
constexpr char32_t kNoStart[] = {
    U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ゕ', U'ゖ',
    U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ', U'ヵ', U'ヶ',
    U'ー', U'ゝ', U'ゞ', U'ヽ', U'ヾ', U'々', U'〻', U'゛', U'゜',
    U'、', U'。', U'，', U'．', U'・', U'：', U'；', U'！', U'？', U'‼', U'⁇', U'…', U'‥',
    U'」', U'』', U'）', U'】', U'〕', U'〉', U'》', U'｝', U'］', U'〙', U'〗', U'〟', U'’', U'”', U'｠', U'»',
    U'〜', U'～', U'%', U'％', U')', U']', U'}', U',', U'.', U'!', U'?', U':', U';',
};
constexpr char32_t kNoEnd[] = {
    U'「', U'『', U'（', U'【', U'〔', U'〈', U'《', U'｛', U'［', U'〘', U'〖', U'〝', U'‘', U'“', U'｟', U'«',
    U'(', U'[', U'{',
};
}  // namespace

bool mayNotStartLine(char32_t c) {
  return (c >= 0x31F0 && c <= 0x31FF) || contains(kNoStart, c);  // 0x31F0: small katakana for Ainu
}

bool mayNotEndLine(char32_t c) { return contains(kNoEnd, c); }

bool mayBreakBetween(char32_t before, char32_t after) {
  if (!breaksAnywhere(before) && !breaksAnywhere(after)) return false;
  return !mayNotStartLine(after) && !mayNotEndLine(before);
}

}  // namespace engine::render
