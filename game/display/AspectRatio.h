#pragma once
#include "engine/core/Component.h"

// The aspect (width / height) the picture on this node is shown at, passed along the node's
// aspect components: from the screen, clamped, applied to a camera or an interface.
class AspectRatio final : public engine::Component {
  CP_COMPONENT(AspectRatio)
 public:
  float aspectRatio = 1;
};

// The aspect ranges shown without bars: one for ordinary screens, one for small ones.
struct AspectRatioClampSettings {
  struct AspectRatioClamp {
    float min = 1.25f;
    float max = 2.2f;
  };
  AspectRatioClamp defaultClamp;
  AspectRatioClamp smallScreenClamp;
};
