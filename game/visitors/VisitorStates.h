#pragma once
#include <algorithm>
#include <span>
#include <string_view>

#include "engine/anim/AnimationController.h"

// The visitors test the dog's state against groups of names (base, ke1 and ke2 forms and the
// girl's and automatic variants mixed as each visitor needs them); a group is a plain list.
namespace visitor_states {

using Names = std::span<const std::string_view>;

constexpr bool isIn(Names group, std::string_view state) {
  return std::find(group.begin(), group.end(), state) != group.end();
}

// The controller's current state, "" without a controller.
inline std::string_view stateOf(const engine::AnimationController* controller) {
  return controller ? controller->currentStateName() : std::string_view{};
}

inline float timeOf(const engine::AnimationController* controller) {
  return controller ? controller->normalizedTime() : 0.0f;
}

}  // namespace visitor_states
