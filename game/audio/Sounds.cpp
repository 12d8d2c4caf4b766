/*
 * Routes static sound calls through the latest Sounds object to its current template copy, and
 * there to the event's source. ResetAll must have built a copy before an event can be played;
 * until then Get throws, while StopAll does nothing. One-shots pass through the optional variation
 * components on the source's node before they are played.
 */
#include "game/audio/Sounds.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/audio/AudioClipVariations.h"
#include "game/audio/AudioSourceExtensions.h"
#include "game/audio/RandomizePitch.h"
#include "game/audio/RandomizeVolume.h"

Sounds* Sounds::instance = nullptr;

Sounds::Sounds() { instance = this; }

Sounds::~Sounds() {
  // A newer Sounds may have taken over already; destroying the older one must not clear its
  // pointer.
  if (instance == this) instance = nullptr;
}

void Sounds::onDestroy() {
  if (instance == this) instance = nullptr;
}

// Null when no Sounds exists, when no copy was built, or when the copy has been destroyed.
AudioSourceManager* Sounds::currentManager() { return instance ? instance->audioSourceManager.get() : nullptr; }

// Before the first ResetAll no event has a source, which reads as every event missing.
engine::AudioSource& Sounds::Get(SoundEvent soundId) {
  AudioSourceManager* manager = currentManager();
  engine::AudioSource* source = manager ? manager->find(soundId) : nullptr;
  if (!source) throw std::runtime_error("Sound " + soundEventLabel(soundId) + " not found");
  return *source;
}

void Sounds::PlayOneShot(SoundEvent soundId, float volumeScale, std::optional<float> pitch) {
  engine::AudioSource& source = Get(soundId);
  engine::Node& node = source.node();
  // Must run before the clip check, as it may give the source its first clip. The chosen clip
  // stays on the source, so a later Play uses it too.
  if (auto* variations = node.getComponent<AudioClipVariations>()) variations->NextClip();
  if (!source.clip) return;
  // The ranges are drawn anew for each one-shot. A scale of 0.5 with a drawn factor of 0.8 plays
  // at 0.4 times the source's own volume.
  engine::Random& random = source.world().random();
  if (auto* range = node.getComponent<RandomizePitch>(); range && !pitch)
    pitch = random.range(range->minPitch, range->maxPitch);
  if (auto* range = node.getComponent<RandomizeVolume>())
    volumeScale *= random.range(range->minVolume, range->maxVolume);
  // With neither a given nor a random pitch, the source keeps the pitch left by an earlier play.
  if (pitch) source.pitch = *pitch;
  AudioSourceExtensions::PlayOneShot(source, volumeScale);
}

void Sounds::Play(SoundEvent soundId) { Get(soundId).play(); }
void Sounds::Stop(SoundEvent soundId) { Get(soundId).stop(); }
void Sounds::Pause(SoundEvent soundId) { Get(soundId).pause(); }

// With no copy there is no registered source to stop.
void Sounds::StopAll() {
  if (AudioSourceManager* manager = currentManager()) manager->StopAll();
}

void Sounds::ResetAll() {
  if (!audioSourceManagerTemplate) throw std::logic_error("Sounds on node \"" + node().name() + "\" has no sound template");
  // The old copy lasts until the end of the frame, but calls reach the new one as soon as the
  // reference below is replaced.
  if (AudioSourceManager* current = audioSourceManager.get()) world().destroy(current->node());
  engine::Node& copy = audioSourceManagerTemplate(node());
  // The manager is looked up on the root itself, so a template must put it there, as
  // buildSoundTemplateCopy does.
  AudioSourceManager* manager = copy.getComponent<AudioSourceManager>();
  (instance ? instance : this)->audioSourceManager = manager;
}
