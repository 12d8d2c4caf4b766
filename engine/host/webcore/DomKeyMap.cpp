/*
 * Maps a browser key event to an engine key through two lookups, one by `code` and one by `key`.
 * Letters, digits and function keys are computed from the text, and the other keys come from one
 * table that both lookups share.
 */
#include "engine/host/webcore/DomKeyMap.h"

namespace engine {
namespace {

struct KeyRow {
  std::string_view code;
  std::string_view key;
  KeyCode engine;
};

// Where two codes give the same engine key, only the first row carries the `key` name; the empty
// one is skipped by fromKey().
constexpr KeyRow kKeys[] = {
    {"Space", " ", KeyCode::Space},
    {"Enter", "Enter", KeyCode::Return},
    {"NumpadEnter", "", KeyCode::Return},
    {"Escape", "Escape", KeyCode::Escape},
    {"Tab", "Tab", KeyCode::Tab},
    {"Backspace", "Backspace", KeyCode::Backspace},
    {"Delete", "Delete", KeyCode::Delete},
    {"ArrowUp", "ArrowUp", KeyCode::UpArrow},
    {"ArrowDown", "ArrowDown", KeyCode::DownArrow},
    {"ArrowLeft", "ArrowLeft", KeyCode::LeftArrow},
    {"ArrowRight", "ArrowRight", KeyCode::RightArrow},
    {"ShiftLeft", "Shift", KeyCode::LeftShift},
    {"ShiftRight", "", KeyCode::LeftShift},
    {"AltLeft", "Alt", KeyCode::LeftAlt},
    {"AltRight", "", KeyCode::LeftAlt},
};

std::optional<KeyCode> fromCode(std::string_view code) {
  // "KeyA".."KeyZ", "Digit0".."Digit9", "F1".."F12".
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<KeyCode>(code[3] - 'A' + 'a');
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
    return static_cast<KeyCode>(code[5]);
  if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
    // "F12" gives n = 12, which is F1 + 11; "F0" and "F13" fall outside the range and give null.
    int n = 0;
    for (char c : code.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    return std::nullopt;
  }
  for (const KeyRow& row : kKeys)
    if (row.code == code) return row.engine;
  return std::nullopt;
}

std::optional<KeyCode> fromKey(std::string_view key) {
  if (key.size() == 1) {
    // Both cases of a letter give the same key, so "A" typed with Shift is still 'a'.
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(c);
    if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(c - 'A' + 'a');
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(c);
  }
  if (key == "Spacebar") return KeyCode::Space;  // older browsers' name
  for (const KeyRow& row : kKeys)
    if (!row.key.empty() && row.key == key) return row.engine;
  // Function keys have the same names as their codes.
  if (!key.empty() && key[0] == 'F') return fromCode(key);
  return std::nullopt;
}

}  // namespace

std::optional<KeyCode> keyCodeFromDom(std::string_view code, std::string_view key) {
  // A code that is present but unknown gives null without trying `key`, so the layout's character
  // never overrides the key's place.
  if (!code.empty()) return fromCode(code);
  return fromKey(key);
}

}  // namespace engine
