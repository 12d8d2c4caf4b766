#pragma once
#include "content/scenes/screens/PuppetPortrait.h"
#include "game/records/CharacterType.h"

// How the end screens pose each unlockable visitor and the buddha for a portrait: a calm moment
// of a clip that shows the whole character, the same on every screen.
namespace screens {

PortraitPose visitorPortrait(CharacterType character);
PortraitPose buddhaPortrait();

}  // namespace screens
