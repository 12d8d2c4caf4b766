/*
 * Turns the entries of a sound bank into a prefab that builds one configured source node per
 * entry. Nothing is built when the prefab is made: each call of it walks the bank again, so every
 * copy starts from the recipes' values. A group missing from the mixer therefore shows up as an
 * exception when a copy is built.
 */
#include "game/audio/SoundBankTemplate.h"

#include <stdexcept>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "game/audio/AudioClipVariations.h"
#include "game/audio/RandomizePitch.h"
#include "game/audio/RandomizeVolume.h"
#include "game/audio/SoundTemplateBuilder.h"

namespace {

// A null mixer gives a null group, but a mixer without the named group throws, so a misspelt
// recipe is not quietly played past the mixer.
engine::AudioMixerGroup* groupOf(engine::AudioMixer* mixer, const synth::SoundRecipe& recipe) {
  if (!mixer) return nullptr;
  engine::AudioMixerGroup* group = mixer->findGroup(recipe.group);
  if (!group)
    throw std::logic_error("The mixer \"" + mixer->name() + "\" has no group \"" + recipe.group + "\" for " +
                           std::string(soundEventName(recipe.event)));
  return group;
}

void addSource(engine::Node& root, const synth::SoundBank::Entry& entry, engine::AudioMixer* mixer) {
  const synth::SoundRecipe& recipe = entry.recipe;
  engine::AudioSource& source = addSoundSource(root, recipe.event);
  // Needs at least one clip in the entry, as front() on an empty vector is undefined.
  source.clip = entry.clips.front();
  source.volume = recipe.volume;
  source.outputAudioMixerGroup = groupOf(mixer, recipe);
  engine::Node& node = source.node();
  // A single clip is already on the source, so only entries with two or more get a cycle to draw
  // from.
  if (entry.clips.size() > 1) node.addComponent<AudioClipVariations>().clips = entry.clips;
  if (recipe.pitchRange) node.addComponent<RandomizePitch>(recipe.pitchRange->first, recipe.pitchRange->second);
  // This range multiplies the scale of each one-shot and leaves the source's own volume, set
  // above, alone.
  if (recipe.volumeRange) node.addComponent<RandomizeVolume>(recipe.volumeRange->first, recipe.volumeRange->second);
}

}  // namespace

engine::Prefab soundBankTemplate(std::shared_ptr<const synth::SoundBank> bank, engine::AudioMixer* mixer) {
  // The prefab shares ownership of the bank, so the caller may drop its pointer. The mixer is held
  // as a plain pointer and must outlive the prefab and its copies.
  return [bank = std::move(bank), mixer](engine::Node& parent) -> engine::Node& {
    // Capturing by reference works because buildSoundTemplateCopy calls the function before it
    // returns.
    return buildSoundTemplateCopy(parent, "SoundTemplate", [&](engine::Node& root) {
      for (const auto& entry : bank->entries()) addSource(root, entry, mixer);
    });
  };
}
