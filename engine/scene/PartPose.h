#pragma once
#include "engine/render/Color.h"
#include "engine/render/Point.h"

namespace engine {

// How a pose moves one part away from its rest: an offset, a turn (degrees, counter-clockwise)
// and a scale about the part's pivot, a tint that multiplies its colours, and whether it shows.
// A part a pose does not mention keeps these defaults, the rest pose.
struct PartPose {
  render::Point translate;
  float rotate = 0;
  render::Point scale{1, 1};
  render::Color tint{1, 1, 1, 1};
  bool visible = true;

  // Between two poses: every number mixed by `t` (eased, so it may overshoot 0..1); visibility
  // stays the earlier pose's, so a part appears or vanishes exactly at the later key.
  static PartPose blend(const PartPose& a, const PartPose& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    PartPose out;
    out.translate = {mix(a.translate.x, b.translate.x), mix(a.translate.y, b.translate.y)};
    out.rotate = mix(a.rotate, b.rotate);
    out.scale = {mix(a.scale.x, b.scale.x), mix(a.scale.y, b.scale.y)};
    out.tint = {mix(a.tint.r, b.tint.r), mix(a.tint.g, b.tint.g), mix(a.tint.b, b.tint.b), mix(a.tint.a, b.tint.a)};
    out.visible = a.visible;
    return out;
  }
};

}  // namespace engine
