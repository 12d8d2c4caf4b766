#pragma once
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// The condition an effect follows: the IsActive of `source`, or of `self` when no source is
// set; false when that node has no IsActive.
bool activationOf(const engine::Ref<engine::Node>& source, const engine::Node& self);
