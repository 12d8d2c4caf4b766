#pragma once
#include <string_view>

namespace engine {

// What the rules and the state hooks see of a state at one moment.
struct AnimationStateInfo {
  std::string_view name;
  // Unwrapped: below 0 when played backward past the start, above 1 past the end or after
  // each loop of a looping state. Rules compare against this value.
  float normalizedTime = 0;
  // The pose to draw: a looping state wraps into [0, 1), any other is held within [0, 1].
  float displayTime = 0;
  float length = 0;  // seconds of the clip at speed 1
  float speed = 0;   // the state's speed times its speed parameter
  bool loop = false;

  bool isName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine
