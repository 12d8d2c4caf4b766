/*
 * Connects a world's sound: first the hooks and their links as services, then the node with the
 * sound registry, then the node that keeps the mix. The functions share one mixer, because
 * SoundTemplate makes it on first use and later calls find the same one.
 */
#include "content/sound/GameSound.h"

#include "content/sound/GameSoundHookLinks.h"
#include "content/sound/SoundTemplate.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/audio/AudioMixer.h"
#include "game/audio/AudioSettingsManager.h"
#include "game/audio/AudioVolumeManager.h"
#include "game/audio/SoundGroups.h"
#include "game/audio/SoundSettings.h"
#include "game/audio/Sounds.h"
#include "game/audio/hooks/SoundHooks.h"

void setupGameSound(engine::World& world) {
  registerSoundHooks(engine::AnimationSystem::of(world).hooks());
  // The object is owned under its own type and offered again under the base SoundHookLinks; the
  // check keeps a second call on the same world from adding another.
  if (!world.tryService<GameSoundHookLinks>()) world.provide<SoundHookLinks>(&world.addService<GameSoundHookLinks>());
  SoundTemplate::prefab(world);
}

Sounds& buildSoundsNode(engine::World& world, engine::Scene& scene, engine::Node* parent) {
  auto& sounds = world.createNode("Sounds", parent, &scene).addComponent<Sounds>();
  sounds.audioSourceManagerTemplate = SoundTemplate::prefab(world);
  return sounds;
}

void buildMixNode(engine::World& world, engine::Scene& scene) {
  engine::AudioMixer& mixer = SoundTemplate::mixer(world);
  engine::Node& node = world.createNode("Mix", nullptr, &scene);
  node.addComponent<AudioSettingsManager>();
  auto& volumes = node.addComponent<AudioVolumeManager>();
  volumes.pausedSnapshot = mixer.findSnapshot(SoundSnapshots::kPaused);
  volumes.playingSnapshot = mixer.findSnapshot(SoundSnapshots::kPlaying);
  volumes.videoSnapshot = mixer.findSnapshot(SoundSnapshots::kVideo);
  volumes.worldSnapshot = mixer.findSnapshot(SoundSnapshots::kWorld);
  node.addComponent<SoundSettings>().master = &mixer.master();
}
