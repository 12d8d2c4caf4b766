/*
 * Checks how a browser key event, given as its code and key strings, turns into an engine KeyCode.
 * One table-driven test passes each pair to keyCodeFromDom and compares the optional result. Rows
 * with a code come first, then rows with an empty code, where the key string has to supply the
 * answer.
 */
#include "engine/host/webcore/DomKeyMap.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::KeyCode;
using engine::keyCodeFromDom;

TEST(DomKeyMap, MapsByCodeThenByKey) {
  const struct {
    const char* code;
    const char* key;
    // nullopt is a required result, not a gap in the table. Code "KeyAB" with key "a" must give
    // nothing, so an unknown code does not fall back to the key.
    std::optional<KeyCode> expected;
  } cases[] = {
      {"Space", " ", KeyCode::Space},
      {"KeyA", "q", KeyCode::A},              // the place decides, not the layout's letter
      {"KeyZ", "Z", KeyCode::Z},
      {"Digit7", "&", static_cast<KeyCode>('7')},
      {"Enter", "Enter", KeyCode::Return},
      {"NumpadEnter", "Enter", KeyCode::Return},
      {"Escape", "Escape", KeyCode::Escape},
      {"ArrowUp", "ArrowUp", KeyCode::UpArrow},
      {"ArrowLeft", "ArrowLeft", KeyCode::LeftArrow},
      {"ShiftRight", "Shift", KeyCode::LeftShift},
      {"AltLeft", "Alt", KeyCode::LeftAlt},
      {"F1", "F1", KeyCode::F1},
      {"F11", "F11", KeyCode::F11},
      {"F12", "F12", KeyCode::F12},
      {"F13", "F13", std::nullopt},
      {"Fn", "Fn", std::nullopt},
      {"Quote", "'", std::nullopt},
      {"KeyAB", "a", std::nullopt},
      // Phone keyboards may leave the code empty: the key decides.
      {"", " ", KeyCode::Space},
      {"", "Spacebar", KeyCode::Space},
      {"", "G", static_cast<KeyCode>('g')},
      {"", "g", static_cast<KeyCode>('g')},
      {"", "5", static_cast<KeyCode>('5')},
      {"", "Enter", KeyCode::Return},
      {"", "Escape", KeyCode::Escape},
      {"", "F2", static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + 1)},
      {"", "Unidentified", std::nullopt},
      {"", "", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(keyCodeFromDom(c.code, c.key), c.expected) << "code '" << c.code << "' key '" << c.key << "'";
}

}  // namespace
