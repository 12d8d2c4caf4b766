#pragma once
#include "engine/tween/InlineFunction.h"

namespace engine {

// Completion, update and sequence callbacks: room for `this` plus a handful of values.
using TweenCallback = InlineFunction<void(), 48>;
// Getter and setter of a float tween: room for two pointers. Kept small because the setter
// is read for every float tween in every frame.
using FloatGetter = InlineFunction<float(), 16>;
using FloatSetter = InlineFunction<void(float), 16>;

static_assert(sizeof(TweenCallback) == 48 + sizeof(void*), "a callback is 48 bytes of captures and one call pointer");
static_assert(sizeof(FloatGetter) == 16 + sizeof(void*) && sizeof(FloatSetter) == 16 + sizeof(void*));

}  // namespace engine
