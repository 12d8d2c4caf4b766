#pragma once

namespace engine {
class StateHookRegistry;
}

// Makes the count hooks and the play signal hooks nameable by graph data. Call before any
// graph loads.
void registerPlayHooks(engine::StateHookRegistry& registry);
