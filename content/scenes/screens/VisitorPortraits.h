#pragma once
#include "content/scenes/screens/PuppetPortrait.h"
#include "game/records/CharacterType.h"

// How the end screens pose each unlockable visitor and the buddha for a portrait: a moment of
// a clip where the whole character faces the player, so every screen shows it the same way.
namespace screens {

PortraitPose visitorPortrait(CharacterType character);
PortraitPose buddhaPortrait();

}  // namespace screens
