#pragma once

// Where a line may break between two neighbouring characters that are not spaces. Latin words
// break only at spaces (the caller handles those); scripts written without spaces may break
// between any two characters except where Japanese line-breaking custom forbids it: never
// before a small kana, the long-vowel mark, an iteration mark, closing punctuation or a middle
// dot, and never after an opening bracket.
namespace engine::render {

// Scripts written without spaces, where a line may break between two characters.
bool breaksAnywhere(char32_t c);
// Characters that may not begin a line.
bool mayNotStartLine(char32_t c);
// Characters that may not end a line.
bool mayNotEndLine(char32_t c);
// A break between `before` and `after` (neither a space) is allowed.
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace engine::render
