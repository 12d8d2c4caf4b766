#pragma once
#include <algorithm>

#include "engine/core/Math.h"

// A framing of the game's camera: the centre in world units and the magnification (1 is the
// base view, larger is closer).
struct CameraState {
  engine::Vec2 position{};
  float zoom = 1;

  CameraState() = default;
  CameraState(engine::Vec2 p, float z) : position(p), zoom(z) {}

  // s1 + (s2 - s1) * lerp for both, with lerp clamped to [0, 1].
  static CameraState Lerp(const CameraState& s1, const CameraState& s2, float lerp) {
    const float t = std::clamp(lerp, 0.0f, 1.0f);
    return {s1.position + (s2.position - s1.position) * t, s1.zoom + (s2.zoom - s1.zoom) * t};
  }
};
