#pragma once
#include <optional>
#include <string_view>

#include "engine/core/KeyCode.h"

namespace engine {

// The engine key for a browser keyboard event: by its `code` (the key's place, whatever the
// layout), falling back to its `key` (the character or name) where `code` is empty, as some
// phone keyboards leave it. Null for keys the game has no use for.
std::optional<KeyCode> keyCodeFromDom(std::string_view code, std::string_view key);

}  // namespace engine
