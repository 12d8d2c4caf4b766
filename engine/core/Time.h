#pragma once
#include <cstdint>

namespace engine {

// Frame time as components see it. Game time is scaled by timeScale; unscaled time is not.
struct Time {
  float deltaTime = 0;          // scaled time of this frame
  float unscaledDeltaTime = 0;  // wall time of this frame as the host measured it
  float time = 0;               // scaled time since start
  float unscaledTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float fixedTime = 0;          // scaled time of the last fixed step
  float maximumDeltaTime = 1.0f / 3.0f;  // a frame never advances time by more than this
  std::int64_t frameCount = 0;
  bool inFixedStep = false;

  // How far scaled time has moved past the last fixed step, as a fraction of the step.
  float fixedInterpolation() const {
    return fixedDeltaTime > 0 ? (time - fixedTime) / fixedDeltaTime : 0;
  }
};

}  // namespace engine
