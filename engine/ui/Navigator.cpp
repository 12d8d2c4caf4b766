/*
 * Scores each eligible candidate by its centre's direction and distance from the edge point of the
 * current element, and keeps the best; on a tie the earlier candidate wins, and null means none
 * qualified.
 */
#include "engine/ui/Navigator.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

// The point on the rectangle's edge that a ray from its centre along `dir` reaches.
Vec2 edgePoint(const Rect& r, Vec2 dir) {
  const Vec2 c = r.center();
  const float hx = r.width * 0.5f, hy = r.height * 0.5f;
  // The nearer edge gives the smaller t; an axis without movement sets no limit, and a zero
  // direction falls back to the centre.
  float t = INFINITY;
  if (dir.x != 0) t = std::fmin(t, hx / std::fabs(dir.x));
  if (dir.y != 0) t = std::fmin(t, hy / std::fabs(dir.y));
  if (!std::isfinite(t)) return c;
  return {c.x + dir.x * t, c.y + dir.y * t};
}

}  // namespace

Selectable* Navigator::find(const Selectable& from, Vec2 direction, const std::vector<Selectable*>& candidates) {
  const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  if (len == 0) return nullptr;
  const Vec2 dir{direction.x / len, direction.y / len};
  const Rect own = from.node().getComponent<RectTransform>()->screenRect();
  const Vec2 origin = edgePoint(own, dir);
  const float minCos = std::cos(kConeHalfAngleDegrees * kDegToRad);
  Selectable* best = nullptr;
  float bestScore = 0;
  for (Selectable* s : candidates) {
    if (s == &from || !s->isInteractable() || s->navigation.mode == NavigationMode::None) continue;
    const Vec2 to = s->node().getComponent<RectTransform>()->screenRect().center() - origin;
    const float dot = to.x * dir.x + to.y * dir.y;
    const float sq = to.x * to.x + to.y * to.y;
    // Comparing squares avoids a root but loses the sign, so dot <= 0 is rejected first, which
    // also keeps sq from being zero below.
    if (dot <= 0 || dot * dot < minCos * minCos * sq) continue;
    // Equals cos / distance: a centre 100 straight ahead scores 0.01.
    const float score = dot / sq;
    if (score > bestScore) {
      bestScore = score;
      best = s;
    }
  }
  return best;
}

}  // namespace engine::ui
