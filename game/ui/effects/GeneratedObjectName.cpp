/*
 * The name is a snapshot: after changing prefix or count, call UpdateName again.
 */
#include "game/ui/effects/GeneratedObjectName.h"

#include "engine/core/Node.h"

void GeneratedObjectName::UpdateName() { node().setName(prefix + std::to_string(count)); }
