#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/KeyCode.h"

namespace engine {

// Which device is the game's one button right now.
struct ButtonBinding {
  bool pointer = false;              // the primary pointer button
  KeyCode key = KeyCode::Space;      // otherwise this key
};

// Questions only the game can answer, asked by the headless host's input scripts. The host
// adds this as a world service before the game sets itself up; the game fills in what it
// knows (world.tryService<HeadlessProbes>() is null in other hosts). An empty probe means
// the game has no such thing yet, and a script step that needs it fails with a message.
struct HeadlessProbes {
  std::function<ButtonBinding()> button;       // down / up
  std::function<std::int64_t()> count;         // until count >= N
  // The normalized time of NODE's animation controller when it is in STATE, else nothing.
  std::function<std::optional<float>(std::string_view node, std::string_view state)> state;
  std::function<std::string_view()> screen;    // until screen NAME: the current screen's name
};

}  // namespace engine
