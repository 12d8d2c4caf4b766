#pragma once
#include "engine/core/Component.h"

// Marks a screen over which the dog's face is shown (UIShowDogFaceIfUIStateIsTagged).
class UIMenuShowDogfaceTag : public engine::Component {
  CP_COMPONENT(UIMenuShowDogfaceTag)
};
