#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Key codes the game's data uses. Printable keys carry their lower-case ASCII value, so the
// Space key is 32 as scene data expects.
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha9 = 57,
  A = 97,
  Z = 122,
  Delete = 127,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  F1 = 282,
  F11 = 292,
  F12 = 293,
  LeftShift = 304,
  LeftAlt = 308,
  Max = 512,
};

// Names accepted by input scripts: "Space", "Enter"/"Return", "Escape", "Up", "Down", "Left",
// "Right", "Tab", "Backspace", "F1".."F12", single letters and digits.
std::optional<KeyCode> keyCodeFromName(std::string_view name);

}  // namespace engine
