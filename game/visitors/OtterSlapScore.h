#pragma once

namespace engine {
class AnimationController;
}

// One slap scored on the otter_controller beside the otter's animation controller: the one
// home of what both otter count hooks do.
void addOtterSlap(engine::AnimationController& otter);
