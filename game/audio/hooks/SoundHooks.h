#pragma once

namespace engine {
class StateHookRegistry;
}

// Makes every sound hook class nameable by graph data. Call before any graph loads.
void registerSoundHooks(engine::StateHookRegistry& registry);
