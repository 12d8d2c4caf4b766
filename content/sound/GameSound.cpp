#include "content/sound/GameSound.h"

#include "content/sound/GameSoundHookLinks.h"
#include "content/sound/SoundTemplate.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "game/audio/Sounds.h"
#include "game/audio/hooks/SoundHooks.h"

void setupGameSound(engine::World& world) {
  registerSoundHooks(engine::AnimationSystem::of(world).hooks());
  if (!world.tryService<GameSoundHookLinks>()) world.provide<SoundHookLinks>(&world.addService<GameSoundHookLinks>());
  SoundTemplate::prefab(world);
}

Sounds& buildSoundsNode(engine::World& world, engine::Scene& scene, engine::Node* parent) {
  auto& sounds = world.createNode("Sounds", parent, &scene).addComponent<Sounds>();
  sounds.audioSourceManagerTemplate = SoundTemplate::prefab(world);
  return sounds;
}
