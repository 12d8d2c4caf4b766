/*
 * Computes one uniform scale from the card's own rectangle and its parent's, and writes it in
 * lateUpdate. Without both rectangles the scale stays as it was.
 */
#include "game/ui/UIScaleToFitParent.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

void UIScaleToFitParent::lateUpdate() {
  const auto* own = node().getComponent<engine::ui::RectTransform>();
  const auto* parent = node().parent() ? node().parent()->getComponent<engine::ui::RectTransform>() : nullptr;
  if (!own || !parent) return;
  const engine::ui::Rect& r = own->rect();
  const engine::ui::Rect& area = parent->rect();
  // Both sizes are divisors below. The negated tests also turn away NaN.
  if (!(r.width > 0) || !(r.height > 0)) return;
  const float grow = std::max(1.0f, area.height / designHeight);
  // The tightest limit wins: a 600 by 400 card in a 720 by 1440 area has grow 2, maxScale 1.6 and
  // a width limit of 0.94 * 720 / 600 = 1.128, so s is 1.128.
  const float s = std::min({maxScale, grow, fill * area.width / r.width, fill * area.height / r.height});
  node().localScale = {s, s, 1};
}
