#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/audio/SoundEvent.h"
#include "game/audio/synth/SoundRecipe.h"

namespace synth {

// Every event's recipe and its clips, read once at start and shared by every copy of the sound
// template. The clips are deferred: each is synthesized when first heard or prepared, so
// start-up reads the recipes and waits on no synthesis.
class SoundBank {
 public:
  struct Entry {
    SoundRecipe recipe;
    // One clip per take, named after the event ("girl_clap", then "girl_clap#2" ...).
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  };

  // Reads every *.recipe file of `folder` in name order. Throws RecipeError when a file cannot
  // be read, a recipe is wrong, an event has two recipes or none.
  static std::shared_ptr<const SoundBank> load(const std::filesystem::path& folder);
  // The clips of recipes that were read already; every event needs exactly one.
  static std::shared_ptr<const SoundBank> render(std::vector<SoundRecipe> recipes, const std::string& where);

  // Every event in ascending order.
  const std::vector<Entry>& entries() const { return entries_; }
  const Entry& entry(SoundEvent event) const;

 private:
  std::vector<Entry> entries_;
  std::array<int, 101> index_{};  // entry by event number
};

}  // namespace synth
