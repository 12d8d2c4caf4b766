#pragma once
// The otter's states in which it is being pulled: the weak pull (waiting, tugging, at full
// stretch) and the strong pull. The gauge widget shows only in these, and the conditional
// widgets that follow the pull test the same list, so it has one home.
#include <array>
#include <string_view>

#include "engine/anim/AnimationController.h"

namespace otter_states {

inline constexpr std::array<std::string_view, 6> kPull = {"game_otter_06_00",       "game_otter_06_00_2",
                                                          "game_otter_07",          "game_otter_07_end_boil",
                                                          "game_otter_09",          "game_otter_10"};

inline bool isPulling(const engine::AnimationController& otter) {
  const std::string_view current = otter.currentStateName();
  for (std::string_view s : kPull)
    if (s == current) return true;
  return false;
}

}  // namespace otter_states
