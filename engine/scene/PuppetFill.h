#pragma once
#include "engine/render/Color.h"
#include "engine/render/Point.h"

namespace engine {

// What colours a part: one colour, or a gradient between two colours along an axis given in
// puppet space (beyond its ends the end colours continue).
struct PuppetFill {
  render::Color from{1, 1, 1, 1};
  render::Color to{1, 1, 1, 1};
  render::Point start, end;
  bool gradient = false;

  static PuppetFill solid(render::Color color) { return {color, color, {}, {}, false}; }
};

}  // namespace engine
