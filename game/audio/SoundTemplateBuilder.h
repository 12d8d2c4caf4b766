#pragma once
#include <functional>
#include <string>

#include "game/audio/SoundEvent.h"

namespace engine {
class AudioSource;
class Node;
}  // namespace engine

// The two steps every sound template prefab takes, so that its manager sees the whole copy:
// the root is built inactive, the sources are added beneath it, then the manager, and only
// then the root is activated, which is when the manager maps the sources.
engine::Node& buildSoundTemplateCopy(engine::Node& parent, std::string rootName,
                                     const std::function<void(engine::Node& root)>& addSources);

// A source node for `event` under `parent`: named after the event, with an AudioSource (loop
// set for the events used as loops) and the SoundEventComp naming the event.
engine::AudioSource& addSoundSource(engine::Node& parent, SoundEvent event);
