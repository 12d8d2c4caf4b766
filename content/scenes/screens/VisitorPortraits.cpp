/*
 * Maps each visitor, and the buddha, to a fixed puppet file and clip.
 */
#include "content/scenes/screens/VisitorPortraits.h"

namespace screens {

PortraitPose visitorPortrait(CharacterType character) {
  switch (character) {
    case CharacterType::Mouse: return {"art/game_mouse.puppet.json", "game_mouse_1_loop", 0.25f};
    case CharacterType::Bird: return {"art/game_bird.puppet.json", "bird_1_loop", 0.25f};
    case CharacterType::Dwarf: return {"art/game_dwarf.puppet.json", "dwarf_0_loop", 0.25f};
    case CharacterType::Elephant: return {"art/game_elephant.puppet.json", "elephant_1_stay", 0.25f};
  }
  // Reached only by a value outside the four cases. With no default label, a compiler can warn
  // when a new enumerator has no case.
  return {};
}

PortraitPose buddhaPortrait() { return {"art/game_hotoke.puppet.json", "hover", 0.25f}; }

}  // namespace screens
