#pragma once
#include <memory>

#include "engine/core/Prefab.h"
#include "game/audio/synth/SoundBank.h"

namespace engine {
class AudioMixer;
}

// The sound template made from a sound bank: under a root named "SoundTemplate", one source
// node per event with its clip, volume, loop flag and mixer group, plus AudioClipVariations,
// RandomizePitch and RandomizeVolume where its recipe asks for them. `mixer` (may be null:
// straight to the output) must have every group the recipes name.
engine::Prefab soundBankTemplate(std::shared_ptr<const synth::SoundBank> bank, engine::AudioMixer* mixer);
