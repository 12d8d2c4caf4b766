#include "content/scenes/visitors/Dwarf.h"

#include <string>
#include <string_view>

#include "content/scenes/visitors/VisitorArt.h"
#include "content/sound/SoundTemplate.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Node.h"
#include "game/audio/hooks/dwarf_StepSoundController.h"
#include "game/visitors/dwarf_controller.h"

namespace {

// Beside the mat's end, in front of the room, behind nothing.
constexpr int kDwarfOrder = 6;

// The room has no music for the dwarf to shape, so its three mixes name no group yet: they
// exist, and are blended to at the dwarf's moments, for a mix that gives the dwarf a voice of
// its own. The mixer outlives the scene, so they are made once.
engine::AudioMixerSnapshot& snapshot(engine::AudioMixer& mixer, std::string_view name) {
  if (engine::AudioMixerSnapshot* found = mixer.findSnapshot(name)) return *found;
  return mixer.createSnapshot(std::string(name));
}

}  // namespace

void buildDwarf(engine::World& world, dwarf_controller& dwarf) {
  engine::Node& node = dwarf.node();
  animateNode(world, node, "anim/game_dwarf.json");
  drawNode(world, node, "art/game_dwarf.puppet.json", kDwarfOrder);
  node.addComponent<dwarf_StepSoundController>();
  engine::AudioMixer& mixer = SoundTemplate::mixer(world);
  dwarf.audio_all_max = &snapshot(mixer, "audio_all_max");
  dwarf.audio_all_min = &snapshot(mixer, "audio_all_min");
  dwarf.audio_all_end = &snapshot(mixer, "audio_all_end");
}
