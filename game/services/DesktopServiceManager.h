#pragma once
#include "engine/core/Component.h"

// Marks the node where a desktop service integration would live. The local backend needs no
// per-frame work, so this has no behaviour.
class DesktopServiceManager : public engine::Component {
  CP_COMPONENT(DesktopServiceManager)
};
