#pragma once

namespace engine {
class StateHookRegistry;
}

// Makes nameable by graph data the dog's hooks that reach a visitor (the otter's slap counts,
// the automatic sit-ups' count that wakes the monkey, the bear's start). The dog's graph names
// these beside the play hooks, so a world that loads it calls registerPlayHooks as well. Call
// before any graph loads.
void registerVisitorHooks(engine::StateHookRegistry& registry);
