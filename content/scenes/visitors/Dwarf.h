#pragma once

class dwarf_controller;

namespace engine {
class World;
}  // namespace engine

// The dwarf on its node "game_dwarf": its graph, its puppet (faded by the dwarf itself), its
// footsteps and the three mixes its arrival and departure blend to.
void buildDwarf(engine::World& world, dwarf_controller& dwarf);
