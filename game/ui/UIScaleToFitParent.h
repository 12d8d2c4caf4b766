#pragma once
#include "engine/core/Component.h"

// Scales a card laid out for an area `designHeight` units tall with the area it sits in (its
// parent): it grows as far as the area is taller than that (up to maxScale) and the card still
// fits `fill` of the area's width and height, and shrinks when the area cannot hold it. A menu
// made for a landscape screen so grows on a phone held upright, where the picture band is tall
// and the same card would otherwise stay small in the middle of it; on a landscape screen it
// keeps its size.
class UIScaleToFitParent : public engine::Component {
  CP_COMPONENT(UIScaleToFitParent)
 public:
  float designHeight = 720;
  float fill = 0.94f;
  float maxScale = 1.6f;

  void lateUpdate() override;
};
