#include "content/sound/SoundTemplate.h"
#include "content/ContentDirectory.h"

#include <memory>
#include <utility>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "game/audio/SoundBankTemplate.h"
#include "game/audio/SoundGroups.h"
#include "game/audio/synth/SoundBank.h"

namespace {
// The world's sound bank: read once, shared by every copy of the template.
struct RenderedSounds {
  std::shared_ptr<const synth::SoundBank> bank;
};

// The menus' sounds first (the title screen is the first to play any), then the rest in the
// bank's order, a little each frame while the player looks at the loading and title screens.
void prepareInTurn(engine::World& world, const synth::SoundBank& bank) {
  engine::AudioSystem& audio = engine::AudioSystem::of(world);
  for (bool menus : {true, false})
    for (const auto& entry : bank.entries())
      if ((entry.recipe.group == SoundGroups::kUI) == menus)
        for (const auto& clip : entry.clips) audio.prepareLater(clip);
}

}  // namespace

std::string SoundTemplate::folder() { return contentFile("sound"); }

engine::AudioMixer& SoundTemplate::mixer(engine::World& world) {
  engine::AudioSystem& audio = engine::AudioSystem::of(world);
  if (engine::AudioMixer* existing = audio.findMixer(SoundGroups::kMixer)) return *existing;
  engine::AudioMixer& made = audio.createMixer(std::string(SoundGroups::kMixer));
  engine::AudioMixerGroup& stage = made.createGroup(std::string(SoundGroups::kStage));
  engine::AudioMixerGroup& room = made.createGroup(std::string(SoundGroups::kWorld), &stage);
  made.createGroup(std::string(SoundGroups::kUI));
  engine::AudioMixerGroup& film = made.createGroup(std::string(SoundGroups::kFilm));
  for (auto [name, db] : {std::pair{SoundSnapshots::kPaused, SoundSnapshots::kPausedDb}, std::pair{SoundSnapshots::kPlaying, 0.0f}}) {
    engine::AudioMixerSnapshot& snapshot = made.createSnapshot(std::string(name));
    snapshot.setVolumeDb(room, db);
    snapshot.setVolumeDb(film, db);
  }
  made.createSnapshot(std::string(SoundSnapshots::kVideo)).setVolumeDb(stage, SoundSnapshots::kSilentDb);
  made.createSnapshot(std::string(SoundSnapshots::kWorld)).setVolumeDb(stage, 0);
  return made;
}

engine::Prefab SoundTemplate::prefab(engine::World& world) {
  auto* rendered = world.tryService<RenderedSounds>();
  if (!rendered) {
    rendered = &world.addService<RenderedSounds>(RenderedSounds{synth::SoundBank::load(folder())});
    prepareInTurn(world, *rendered->bank);
  }
  return soundBankTemplate(rendered->bank, &mixer(world));
}
