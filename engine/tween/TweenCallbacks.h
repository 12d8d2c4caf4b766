#pragma once
#include "engine/tween/InlineFunction.h"

namespace engine {

// Completion, update and sequence callbacks: room for `this` plus a handful of values.
using TweenCallback = InlineFunction<void(), 48>;
// Getter and setter of a float tween: room for a reference and a member-function pointer.
using FloatGetter = InlineFunction<float(), 24>;
using FloatSetter = InlineFunction<void(float), 24>;

static_assert(sizeof(TweenCallback) == 56, "a callback is 48 bytes of captures and one call pointer");
static_assert(sizeof(FloatGetter) == 32 && sizeof(FloatSetter) == 32);

}  // namespace engine
