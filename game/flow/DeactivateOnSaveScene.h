#pragma once
#include "engine/core/Component.h"

// Marks nodes that authoring tools switch off before a scene is saved; the running game
// gives it no behaviour.
class DeactivateOnSaveScene : public engine::Component {
  CP_COMPONENT(DeactivateOnSaveScene)
};
