/*
 * Binds four hook classes to the strings by which graph data names them. Each string is a key
 * shared with that data, so it must stay the same even if its class is renamed.
 */
#include "game/visitors/VisitorHooks.h"

#include "engine/anim/StateHookRegistry.h"
#include "game/visitors/hukkin_auto_activeBear.h"
#include "game/visitors/otter_04_count.h"
#include "game/visitors/otter_06_count.h"
#include "game/visitors/visibleCount_auto.h"

void registerVisitorHooks(engine::StateHookRegistry& registry) {
  // Counting hooks.
  registry.add<visibleCount_auto>("visibleCount_auto");
  registry.add<otter_04_count>("otter_04_count");
  registry.add<otter_06_count>("otter_06_count");
  // Signal hooks.
  registry.add<hukkin_auto_activeBear>("hukkin_auto_activeBear");
}
