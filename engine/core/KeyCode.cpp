/*
 * Turns a key's name into its code by trying the fixed names first, then single letters and
 * digits, then function keys; a name that fits none gives nullopt. Fixed names must match in case,
 * while letters may be in either.
 */
#include "engine/core/KeyCode.h"

#include <cctype>

namespace engine {

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
  struct Named {
    std::string_view name;
    KeyCode code;
  };
  static constexpr Named kNames[] = {
      {"Space", KeyCode::Space},       {"Enter", KeyCode::Return},      {"Return", KeyCode::Return},
      {"Escape", KeyCode::Escape},     {"Up", KeyCode::UpArrow},        {"Down", KeyCode::DownArrow},
      {"Left", KeyCode::LeftArrow},    {"Right", KeyCode::RightArrow},  {"Tab", KeyCode::Tab},
      {"Backspace", KeyCode::Backspace}, {"Delete", KeyCode::Delete},   {"Shift", KeyCode::LeftShift},
      {"Alt", KeyCode::LeftAlt},
  };
  for (const Named& n : kNames)
    if (n.name == name) return n.code;
  if (name.size() == 1) {
    auto c = static_cast<unsigned char>(name[0]);
    // The cast relies on KeyCode numbering letters by their lowercase character and digits by
    // their own.
    if (std::isalpha(c)) return static_cast<KeyCode>(std::tolower(c));
    if (std::isdigit(c)) return static_cast<KeyCode>(c);
  }
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int n = 0;
    for (char ch : name.substr(1)) {
      if (!std::isdigit(static_cast<unsigned char>(ch))) return std::nullopt;
      n = n * 10 + (ch - '0');
    }
    // Relies on F1 to F12 being consecutive: "F10" gives n = 10, so F1 + 9. "F0" and "F13" fall
    // through to nullopt.
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
  }
  return std::nullopt;
}

}  // namespace engine
