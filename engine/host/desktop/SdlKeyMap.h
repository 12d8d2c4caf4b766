#pragma once
#include <SDL_keycode.h>

#include <optional>

#include "engine/core/KeyCode.h"

namespace engine {

// The engine key for an SDL key, or nothing for keys the game has no use for. Left and right
// shift (and alt) are one engine key each: the game asks "is shift held", not which one.
std::optional<KeyCode> keyCodeFromSdl(SDL_Keycode key);

}  // namespace engine
