#pragma once
#include "engine/anim/StateHook.h"

// Named by the animation data; it changes nothing any other part reads, so it does nothing.
class ke1_counter : public engine::StateHook {};
