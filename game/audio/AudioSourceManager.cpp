/*
 * Builds and serves the table from event number to audio source. On awake it gathers the sources
 * beneath its node, reads each one's event from the SoundEventComp beside it and stores the source
 * in that slot; later lookups are plain array reads. A wrongly set up source stops the build with
 * an exception, while an event without a source is only logged.
 */
#include "game/audio/AudioSourceManager.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/PlatformLog.h"
#include "game/audio/SoundEventComp.h"

namespace {
int slotOf(SoundEvent event) { return static_cast<int>(event); }
// With 101 slots, 0 and 100 pass while -1 and 101 do not.
bool inRange(int slot) { return slot >= 0 && slot < AudioSourceManager::kSlots; }
}  // namespace

engine::AudioSource* AudioSourceManager::find(SoundEvent event) const {
  const int slot = slotOf(event);
  // The range check comes before the cast, since a negative slot would turn into a huge index.
  return inRange(slot) ? sounds[static_cast<std::size_t>(slot)].get() : nullptr;
}

void AudioSourceManager::StopAll() {
  for (const auto& source : sounds)
    if (engine::AudioSource* s = source.get()) s->stop();
}

void AudioSourceManager::awake() {
  std::vector<engine::AudioSource*> sources;
  node().getComponentsInChildren(sources);  // active nodes only, depth first, parents first
  for (engine::AudioSource* source : sources) registerSource(*source);
  // Runs after all sources are registered, since any of them could still fill a slot.
  for (SoundEvent event : allSoundEvents())
    if (!find(event)) engine::PlatformLog::info("No audio source found for " + soundEventLabel(event));
}

// Later sources overwrite earlier ones, so the last in depth-first order wins.
void AudioSourceManager::registerSource(engine::AudioSource& source) {
  // The component must sit on the source's own node; one on a parent or child does not count.
  const auto* comp = source.node().getComponent<SoundEventComp>();
  if (!comp)
    throw std::logic_error("The audio source on node \"" + source.node().name() +
                           "\" has no SoundEventComp: every source of the sound template needs one");
  const int slot = slotOf(comp->eventId);
  if (!inRange(slot))
    throw std::out_of_range("Node \"" + source.node().name() + "\" names sound event " + std::to_string(slot) +
                            ", which is outside 0 to 100");
  sounds[static_cast<std::size_t>(slot)] = &source;
}
