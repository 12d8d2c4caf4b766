#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `text` made safe to show on a terminal: control bytes (C0 except newline and tab, DEL, the
// C1 controls) and bytes that are not valid UTF-8 become "\xNN", so a message that quotes a
// file's or a command line's text cannot send escape sequences to whoever reads it. Valid
// UTF-8 letters stay as they are.
std::string printable(std::string_view text);
// Whether printable(text) would be text itself: lines logged every frame are checked without
// building a copy.
bool isPrintable(std::string_view text);

// Length of the valid UTF-8 sequence at `i` (0 for a byte that does not start one: overlong
// forms, surrogates and code points past U+10FFFF are not valid), with its code point.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i, char32_t& code);

}  // namespace engine
