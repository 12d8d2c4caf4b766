#pragma once
#include <string>
#include <string_view>

namespace engine {

// `text` made safe to show on a terminal: control bytes (C0 except newline and tab, DEL, the
// C1 controls) and bytes that are not valid UTF-8 become "\xNN", so a message that quotes a
// file's or a command line's text cannot send escape sequences to whoever reads it. Valid
// UTF-8 letters stay as they are.
std::string printable(std::string_view text);

}  // namespace engine
