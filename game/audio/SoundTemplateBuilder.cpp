/*
 * Builds the node tree of a sound template copy and the single source nodes within it. A
 * template's addSources callback calls addSoundSource for each event, and the AudioSourceManager
 * on the root later maps those sources by their SoundEventComp.
 */
#include "game/audio/SoundTemplateBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/audio/AudioSourceManager.h"
#include "game/audio/SoundEventComp.h"
#include "game/audio/SoundEventUse.h"

engine::Node& buildSoundTemplateCopy(engine::Node& parent, std::string rootName,
                                     const std::function<void(engine::Node& root)>& addSources) {
  engine::Node& root = parent.world().createNode(std::move(rootName), &parent);
  // Must come before addSources, so that nothing added below wakes early.
  root.setActive(false);
  addSources(root);
  root.addComponent<AudioSourceManager>();
  root.setActive(true);
  return root;
}

engine::AudioSource& addSoundSource(engine::Node& parent, SoundEvent event) {
  engine::Node& node = parent.world().createNode(soundEventLabel(event), &parent);
  auto& source = node.addComponent<engine::AudioSource>();
  source.loop = soundEventUse(event) == SoundEventUse::Loop;
  // AudioSourceManager throws on a source without this component, so it is added here for every
  // source.
  node.addComponent<SoundEventComp>(event);
  return source;
}
