#pragma once
#include <string>

#include "engine/core/Prefab.h"

namespace engine {
class AudioMixer;
class World;
}  // namespace engine

// The game's sound template: the recipes of this folder, rendered once per world, each on a
// source node routed into the mixer "Game".
struct SoundTemplate {
  // The folder the recipes are read from.
  static std::string folder();
  // The prefab to give Sounds::audioSourceManagerTemplate. The first call in a world renders
  // the recipes (throwing synth::RecipeError when one is wrong) and makes the mixer.
  static engine::Prefab prefab(engine::World& world);
  // The mixer the sources play into, with its groups (Stage > World, UI, Film) and the pause
  // and film snapshots; made on first use.
  static engine::AudioMixer& mixer(engine::World& world);
};
