#pragma once

namespace engine {
class World;
}

// Tells the headless host what only the game knows (which device is its one button, the
// count); does nothing in a host without probes.
void registerHeadlessGameProbes(engine::World& world);
