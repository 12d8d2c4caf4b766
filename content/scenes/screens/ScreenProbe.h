#pragma once

namespace engine {
class World;
}

// Answers the headless host's "until screen NAME": the name of the screen the start-up
// scene's screen manager shows now ("" while none). Does nothing in a host without probes.
void registerScreenProbe(engine::World& world);
