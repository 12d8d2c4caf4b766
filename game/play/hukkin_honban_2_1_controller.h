#pragma once
#include "engine/anim/StateHook.h"

// Named by the animation data; it changes nothing any other part reads, so it does nothing.
class hukkin_honban_2_1_controller : public engine::StateHook {};
